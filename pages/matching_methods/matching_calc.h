#pragma once
// Formulas of the dipole matching pages: the rod beside a dipole of the
// gamma and omega matches (current division, impedance step-up, the line
// that rod and dipole form), the exact gamma and omega designs built on it,
// the rule-of-thumb rod of the approximate pages and the fishbone's driven
// element.
//
// Units: f in MHz, λ in m, diameters and spacings in mm, impedances in Ω,
// rod lengths in cm, capacitances in pF. A formula that meets a division by
// zero, the root or logarithm of a negative number or an overflow throws
// rf::ArithmeticFault at that point, as the classic run time stopped there;
// no function shows a message of its own, except the library's SWR, which
// speaks for a load it cannot measure.

namespace matching {

// Speed of light for λ in metres: the exact pages use 299.8, the fishbone
// page 300.
inline constexpr double kLightExact = 299.8;
inline constexpr double kLightRounded = 300;

// λ = c / f in metres; f ≤ 0 is a fault.
double wavelength(double light, double f);

// ---- rod beside a dipole ------------------------------------------------------------
// A rod of diameter d2 at centre spacing S from a dipole of diameter d1
// shares the dipole's current in the ratio α of the two conductors'
// self-to-mutual logarithms (the unequal-diameter folded-dipole relation):
//   r = d1/d2, u = 2S/d2,
//   c1 = (u² − r² + 1)/(2u), c2 = (r² + u² − 1)/(2u·r),
//   α = acosh(c1) / acosh(c2),
// which raises the dipole's impedance by (1 + α)² at the rod's end. The two
// conductors also form a line of impedance
//   Zγ = 60·acosh(c3), c3 = (4S² − d1² − d2²)/(2·d1·d2).
// A rod that touches or overlaps the dipole, S ≤ (d1 + d2)/2, has no such
// line: a fault, whatever the rounding of c1, c2 and c3 would give.
struct RodBesideDipole {
    double r = 0, u = 0, c1 = 0, c2 = 0, c3 = 0;
    double alpha = 0;    // current division of rod and dipole
    double stepUp = 0;   // (1 + α)²
    double Zgamma = 0;   // Ω
};
RodBesideDipole rodBesideDipole(double d1, double d2, double S);

// ---- exact gamma match ----------------------------------------------------------
// The dipole's R + jX stepped up to P + jQ = (1 + α)²·(R + jX)/2 is put in
// parallel with the shorted rod line jXt; Xt is the larger root of
//   Xt²·(Z0 − P) + 2·Z0·Q·Xt + Z0·(P² + Q²) = 0,
// the reactance that makes the parallel resistance Z0. The rod is the
// shorted line of impedance Zγ with reactance Xt, and the series capacitor
// cancels the remaining reactance Xin.
enum class GammaOutcome {
    Designed,
    // Rp = P + Q²/P, the parallel resistance, is not above Z0: no parallel
    // reactance brings the resistance down to Z0.
    ResistanceTooLow,
    // Z0 lies between P and Rp: the root found needs a negative rod
    // reactance or leaves a negative Xin, which no shorted rod and series
    // capacitor give.
    RodCannotMatch,
};
struct ExactGamma {
    GammaOutcome outcome = GammaOutcome::Designed;
    double P = 0, Q = 0;   // stepped-up resistance and reactance
    double Rp = 0;         // parallel-equivalent resistance of P + jQ
    double K = 0;          // Z0·Q/(Z0 − P)
    double Xt = 0;         // rod reactance
    double B = 0;          // rod length, cm
    double Xin = 0;        // reactance left at the feed end
    double C = 0;          // series capacitor, pF
    double vswr = 0;       // of a 50 Ω load on the Z0 line, as a 50 Ω set reads it
};
// λ in metres enters the rod length. Z0 ≤ 0 past the resistance check is a
// fault (the rod reactance and the capacitor have no value there); R = 0
// and P = Z0 fault as divisions by zero. The values past a refusal are not
// computed.
ExactGamma exactGamma(double f, double lambda, double R, double X, double Z0, const RodBesideDipole &rod);

// ---- exact omega match ------------------------------------------------------------
// The parallel capacitor Cω of λ pF (its susceptance K0 = 2π·f·λ·10⁻⁶ S)
// and the shorted rod together cancel so much of the stepped-up dipole's
// admittance G + jBs that the conductance seen through them is 1/Z0; the
// series capacitor Cσ cancels what reactance remains.
struct ExactOmega {
    double Cw = 0;             // pF, numerically λ
    double K0 = 0;             // S
    double P = 0, Q = 0;
    double G = 0, Bs = 0;      // stepped-up admittance
    double Bm = 0;             // susceptance that leaves the resistance Z0
    double theta = 0;          // rod angle, rad
    double B = 0;              // rod length, cm
    double Bt = 0;             // total susceptance at the rod's inner end
    double Rin = 0, Xin = 0;   // impedance there
    double Cs = 0;             // series capacitor, pF
    double vswr = 0;
};
// R ≤ 0 is a fault: a dipole without resistance has no conductance to bring
// to 1/Z0 (the rounding of the arithmetic would otherwise show a reactance
// of some 10¹⁸ Ω). G above 1/Z0, Z0 = 0 and zero divisors fault as well.
ExactOmega exactOmega(double f, double lambda, double R, double X, double Z0, const RodBesideDipole &rod);

// ---- approximate gamma and omega --------------------------------------------------
// Rod dimensions as fractions of λ and of the dipole diameter.
struct RuleOfThumbRod {
    double d2Min = 0, d2Max = 0;   // mm: d1/4 to d1/2
    double spacing = 0;            // m: 0.007 λ
    double Bmin = 0, Bmax = 0;     // m
};
// Rod length from bMin·λ to bMax·λ: 0.04 to 0.05 for the gamma rod, 0.02 to
// 0.025 for the omega rod.
RuleOfThumbRod ruleOfThumbRod(double lambda, double d1, double bMin, double bMax);

// ---- the fishbone's driven element ---------------------------------------------------
// The driven element of the fishbone antenna is 0.745 λ long for its
// reference thickness (diameter 3.866666‰ of that length); its shortening
// factor k1 at that thickness is scaled to the element's own thickness by
// the half-wave curve:
//   r1 = 0.745/(3.866666/1000), k1 = curve(r1),
//   r2 = λ·0.745·1000/k1/d1, k2 = half-wave curve(r2),
//   A = 2·k2·0.745·λ/k1 (m), both arms.
struct FishboneElement {
    double r1 = 0, k1 = 0, r2 = 0, k2 = 0;
    double A = 0;   // m
};
inline constexpr double kFishboneReferenceRatio = 3.866666 / 1000;
FishboneElement fishboneElement(double lambda, double d1, double referenceRatio = kFishboneReferenceRatio);

// ---- two-wire lines, hairpin and shunt stubs ---------------------------------------
// Impedance of a line of two round conductors of diameter d at centre spacing
// S (the hairpin, the beta tubes, the line section along the boom):
//   60·ln(x + √(x² − 1)), x = 2(S/d)² − 1, that is 120·acosh(S/d).
// S < d (conductors overlapping) is a fault; S = d gives 0.
double twoWireImpedance(double S, double d);

// The shunt reactance across the feed point that raises a resistance R below
// Z0 to Z0 (the element then made short of resonance supplies the series
// part): Z0 / √(Z0/R − 1).
double shuntReactance(double Z0, double R);

// Length in m of a shorted line of impedance Zline whose input reactance is X
// at the wavelength λ (m): arctan(X/Zline)/β, β = 2π/λ.
double shortedStubLength(double lambda, double X, double Zline);

// The hairpin match: a shorted two-wire line (conductors d2 at spacing S, mm)
// across the feed point of an element shortened to Rδ − jXδ. λ = light/f.
struct Hairpin {
    double lambda = 0, beta = 0;   // m, rad/m
    double Zgamma = 0;             // hairpin line impedance, Ω
    double XL = 0;                 // the hairpin's reactance, Ω
    double L = 0;                  // its equivalent inductance, µH
    double M = 0;                  // hairpin length, m (0.977 of the line length: end effect)
    double A = 0;                  // element length, m: 0.978 of the resonant half wave
    double Xd = 0;                 // the element's capacitive reactance, Ω: √(Z0·Rδ − Rδ²)
    double swr = 0;
};
// Expects f, d1, d2 > 0, S > d2 and 0 < Rδ < Z0 (the pages check them).
Hairpin hairpin(double light, double f, double d1, double d2, double S, double R, double Z0);

// The Clemens arrangement on an element of length L (cm): the coax joins the
// element at two points 0.2/0.95·L apart, its path A–B–Γ–Δ is 5 cm longer,
// and 0.039/0.95·L of its inner conductor is bared of the braid.
struct Clemens {
    double connection = 0, coax = 0, bared = 0;   // cm
};
Clemens clemens(double elementLength);

// Coax length of a U-loop 4:1 balun: half a wavelength in the cable, λ/2·vf
// (in the unit of λ).
double uLoopLength(double lambda, double vf);

} // namespace matching
