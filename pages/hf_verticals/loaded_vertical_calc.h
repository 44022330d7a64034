#pragma once
// The closed formulas of electrically short verticals brought to resonance
// by a loading coil, a capacitive top hat or both. Four pages use them: the
// mobile whip with a coil along it (Form3202New), the base-loaded whip
// (Form3202NewBaseLoading), the short vertical with a top hat (Form3202Hat1)
// and the one with a top hat and a loading coil (Form3202Hat2). Each page
// offers the formulas it uses as operations of its own under these names and
// calls them here.
//
// The model: a mast section is a transmission line of characteristic
// impedance Zk = 60·(ln(4000·h/d) − 1); a section seen from its end has the
// reactance Z·tan θ (shorted end) or Z/tan θ (open end) for its electrical
// length θ = 2π·h/λ; the loading coil supplies what cancels the sum. The
// radiation resistance follows the sinusoidal current of the resonant
// monopole, 36.6 Ω for a quarter wave, scaled by the part of the current
// distribution that the short antenna keeps.
//
// Units: f in MHz, λ = 300/f in m, heights and lengths in m, conductor
// diameters in mm, angles in radians, Ω, µH, pF. No formula checks its
// arguments: a division by zero, the logarithm or root of a number out of
// range or an overflow stops the formula with rf::ArithmeticFault, which the
// calling handler reports. The decimals of π and 2π are those the published
// worked examples were computed with.

#include <optional>

namespace loaded_vertical {

inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kHalfPi = kPi / 2;   // 1.570796326794895
inline constexpr double kRadiationFactor = 36.6;   // Ω, quarter-wave monopole

// ---- arithmetic that stops where the classic run time stopped ---------------------------
// A non-finite value is an overflow (or an undefined result): fault.
double finite(double value);
// num / den; a zero divisor or an overflowing quotient is a fault.
double ratio(double num, double den);

// ---- impedance of a conductor -------------------------------------------------------------
// Mast section of length h (m) and diameter d (mm): 60·(ln(4000·h/d) − 1).
// Zero where 4000·h/d = e and negative below it, returned as is.
double Zkat(double h, double d);
// The same without the −1: 60·ln(4000·h/d).
double Zh(double h, double d);
// Upper section of length b (m) and diameter c (mm) standing on a lower one
// of height a (m): 60·ln(2000·(b/c)·√((4a + b)/(4a + 3b))), evaluated as
// (60000/18) / ((1000/18) / ln(…)).
double Zvnew(double a, double b, double c);

// ---- reactance of a section and the loading inductance ------------------------------------
// θ = 2π·h/λ. The section below a coil, seen from the coil: Z·tan θ.
double FX1(double Z, double h, double lamda);
// The section above a coil (open at its top): Z/tan θ.
double FX2(double Z, double h, double lamda);
// The base-loading page's FX1: the whole whip above its base coil, Z/tan θ.
double FX1OpenEnd(double Z, double h, double lamda);

// Coil between a lower section (H1 m, d1 mm) and an upper one (H2, d2): it
// supplies X2 − X1 = Z2/tan θ2 − Z1·tan θ1, L = (X2 − X1)/(2π·f) µH, negative
// when the lower section's reactance wins. Writes 300/f into Lamda first.
double LTwoSections(double f, double H1, double d1, double H2, double d2);
// Coil at the base of a whip h (m), d (mm): L = (Z/tan θ)/(2π·f) µH. Writes
// 300/f into Lamda first.
double LOneSection(double f, double h, double d);

// ---- radiation resistance (Ω) ---------------------------------------------------------------
// Coil at the base of a whip of height h: 36.6·tan²(π·h/λ).
double RradKatwL(double lamda, double h);
// Coil between H1 and H2, from the heights:
// 36.6·(1 − sin(π/2 − 2π·H2/λ) + sin(2π·H1/λ))².
double RradMesiLHeights(double lamda, double H1, double H2);
// Coil between the sections, from their electrical lengths:
// 36.6·(sin θ1 + 1 − cos θ2)².
double RradMesiLAngles(double theta1, double theta2);
// Coil at the base, x = 2π·h/λ: 36.6·((1 − cos x)/sin x)², the same value as
// RradKatwL for 0 < h < λ/2.
double RradLBasi(double lamda, double h);
// Mast h under a top hat: 36.6·sin²(2π·h/λ) with its own λ = 300/f (Lamda
// untouched).
double RradHat(double f, double h);
// Coil at the top under the hat: 36.6·sin²θ.
double RradHatAnwL(double theta);
// Coil in the middle, hat on top: 36.6·(sin θ1 + 1 − cos(θ2 + θ3))².
double RradHatMesiL(double theta1, double theta2, double theta3);

// ---- capacitance of a hat conductor ---------------------------------------------------------
// Conductor of length a (m), diameter b (mm) at the height c + d (m): with
// H = c + d and r = √((4H)² + a²),
// C = (1000/18)·a / ln(2000·a·((r − a)/(r + a))/b) pF.
double ChatAgwgou(double a, double b, double c, double d);

// ---- matching the base of a loaded whip to the feed line ------------------------------------
// The whip presents Rs − jX at its base once its loading coil (reactance X,
// loss X/Q) is made x instead: R = x/Q + Rs and a reactance Xr is left over.
// A shunt element across the base turns R ∓ jXr into Z0 when x is the root of
// a quadratic:
//  - shunt coil: the loading coil is made smaller, Xr = X − x capacitive is
//    left, and x is the smaller root of
//      (Q + 1/Q)·G·x² + (2·Rs·G − 2·Q·G·X)·x + G·Q·(Rs² + X²) − Q·Rs − X, G = 1/Z0;
//  - shunt capacitor: the loading coil is made larger, Xr = x − X inductive,
//    and x is the larger root of
//      (1 + 1/Q²)·x² + (2·Rs/Q − 2·X − Z0/Q)·x + Rs² + X² − Z0·Rs.
// The shunt element cancels the susceptance of R ∓ jXr: Xshunt = (R² + Xr²)/Xr.
enum class BaseMatch { ShuntCoil, ShuntCapacitor };
struct BaseMatching {
    double x;        // Ω, reactance of the re-sized loading coil
    double Xr;       // Ω, reactance left at the base
    double R;        // Ω, x/Q + Rs
    double Xshunt;   // Ω, reactance of the shunt element
};
// No value when the discriminant is negative: no such match exists (Rs too
// large against Z0 for the coil's Q). Other faults throw as above.
std::optional<BaseMatching> baseMatching(BaseMatch kind, double Rs, double X, double Q, double Z0);

} // namespace loaded_vertical
