#pragma once
// A transmission line between a transmitter and an antenna, with loss:
// reflection magnitudes, the input impedance of a lossy line terminated by
// a complex load, SWR from a reflection magnitude, the matched, total and
// additional loss. Pure functions, no window; the pages of the line-loss
// family (Form402 … Form406) compute with them.
//
// Units: f in MHz, lengths in m, impedances in Ω, catalogue loss in dB per
// 100 m, losses in dB, 2αd in nepers, 2βd in radians. One neper is taken as
// 8.686 dB throughout, so the pages' figures agree with each other.
//
// Nothing here checks its arguments: the pages check f > 0, 0 < vf ≤ 1,
// Zo > 0, R2 > 0 and loss ≥ 0 first. A division by zero or an overflow past
// those checks raises the floating-point flags (or a library fault) and so
// ends the calling handler with the fault message.

namespace lossy_line {

inline constexpr double kDbPerNeper = 8.686;

// R + jX in Ω.
struct Impedance {
    double R = 0, X = 0;
};

// |(Z − Z0)/(Z + Z0)| of the load Z = R + jX against the real impedance Z0.
double ReflectFactor(double Z0, double R, double X);

// Input impedance of a line of real characteristic impedance Z0, two-way
// attenuation 2αd and two-way phase 2βd, terminated by R2 + jX2:
// Z1 = Z0·(1 + Γ1)/(1 − Γ1) with Γ1 = Γ2·e^(−2αd)·e^(−j2βd), which is the
// textbook Z0·(Z2 + Z0·tanh γd)/(Z0 + Z2·tanh γd).
Impedance Z1LossyLine(double R2, double X2, double Z0, double twoAlphaD, double twoBetaD);

// Standing-wave ratio of a reflection magnitude Γ: the ratio of the maximum
// to the minimum of the standing wave |1 + Γ·e^(jθ)|, (1 + Γ)/|1 − Γ|.
// On a lossy line whose impedance is complex a passive load can reflect more
// than it receives (Γ > 1); the ratio stays positive. Γ exactly 1 gives
// 10¹², a standing wave with no minimum.
double StasimaARRL(double gamma);

// |(Z − Zc)/(Z + Zc)| of the load Z = R + jX against the complex impedance
// Zc = R0 − jX0 of a lossy line.
double ReflectFactorARRL(double R0, double X0, double R, double X);

// As Z1LossyLine for the complex characteristic impedance R0 − jX0.
Impedance Z1LossyLineARRL(double R2, double X2, double R0, double X0, double twoAlphaD, double twoBetaD);

// The quantities every line page derives from f, d, vf and the catalogue loss.
struct LineQuantities {
    double lambda = 0;      // free-space wavelength 300/f, m
    double degrees = 0;     // electrical length d/(λ·vf)·360
    double perMetre = 0;    // loss a100/100, dB/m
    double Lm = 0;          // matched loss a·d, dB
    double twoAlphaD = 0;   // 2·Lm/8.686, Np
    double twoBetaD = 0;    // 4π·d/(λ·vf), rad
};
LineQuantities lineQuantities(double f, double d, double vf, double a100);

// The most matched loss the pages accept: 10^(Lm/5) must stay a double.
inline constexpr double kMaxMatchedLoss = 1540;

// X0 of the complex impedance R0 − jX0 of a lossy line of impedance R0:
// R0·α/β with α = a/8.686 Np/m and β = 2π/(λ·vf) rad/m.
double lineReactance(double R0, const LineQuantities &q, double vf);

// Total loss of a mismatched line in dB from its matched-loss power ratio a
// (10^(Lm/10)) and the reflection magnitude Γ2 at its load:
// 10·log10|(a² − Γ2²)/(a·(1 − Γ2²))|. A ratio of 0 reads as 10⁻⁹ (−90 dB).
// Γ2 of exactly 1 divides by zero.
double totalLoss(double a, double gamma2);

// a = 10^(Lm/10).
double powerRatio(double Lm);

} // namespace lossy_line
