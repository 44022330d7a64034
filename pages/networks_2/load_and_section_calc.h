#pragma once
// Formulas of the amplifier-load page (Form521) and of the two line-section
// matching pages (Form20: two 29.34° sections at each end of a 75 Ω line;
// Form24: a quarter-wave transformer). Pure functions; arithmetic faults
// (a division by zero, the arc cosine outside its domain) throw
// rf::ArithmeticFault through the library and the number formatter.

namespace load_section {

// Collector load of a transistor stage: Vcc² / 2 / Pout (V, W → Ω).
double collectorLoad(double vcc, double pout);
// Anode load of a tube stage: Va·1000 / (K·Ia) (V, mA → Ω), K the factor
// of the operating class.
double anodeLoad(double va, double iaMilliamps, double k);
// The class factors K of the options "Ταξη Α", "Β", "ΑΒ", "C", in that order.
inline constexpr double kClassFactor[4] = {1.3, 1.5, 1.8, 2.0};

// Two sections of 29.34 electrical degrees each, cut from a 50 Ω cable of
// velocity factor vf1 and a 75 Ω cable of velocity factor vf2.
struct TwoSections {
    double lambda;   // free-space wavelength 299.7925 / f, m
    double l50;      // (λ/2)·vf1·29.34/180, m
    double l75;      // (λ/2)·vf2·29.34/180, m
};
TwoSections twoSections(double f, double vf1, double vf2);

// The quarter-wave transformer between a feed line Z0 and an antenna Rk.
struct QuarterWave {
    double length;   // L = vf·75 / f0, m
    double z1;       // √(Z0·Rk), Ω
    double rho;      // (VSWR1 − 1) / (VSWR1 + 1)
    double theta;    // Arccos(2ρ·Z1 / (|Rk − Z0|·√(1 − ρ²))), rad
    double delta;    // relative bandwidth 2 − 4θ/π
    double vswr2;    // Rk/Z1 or Z1/Rk, whichever is ≥ 1
    double f1, f2;   // band edges (1 ∓ Δ/2)·f0, MHz
};
// True when the antenna's own standing-wave ratio on the feed line,
// max(Rk/Z0, Z0/Rk), is already at most VSWR1: no band edge exists then
// (Rk = Z0 included), and quarterWave must not be asked.
bool alreadyWithin(double z0, double rk, double vswr1);
QuarterWave quarterWave(double f0, double z0, double vf, double rk, double vswr1);

} // namespace load_section
