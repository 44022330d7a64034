#pragma once
// The shared engineering function library that every page calls directly:
// its public variables, numeric helpers, shortening-factor curves, line,
// impedance and ground functions, the single-layer coil winding, and (from
// lib/settings.h) the settings-file and page-data-file procedures.
//
// Units unless stated: f in MHz, lengths in m, diameters in mm, C in pF,
// L in µH, R and X in Ω. Arguments passed by value are not changed; a
// non-const reference is changed as its comment says.
//
// Faults: where a formula meets a division by zero, the root or logarithm of
// a negative number, a fractional power of a negative number or an overflow,
// the function throws rf::ArithmeticFault; under the handler dispatcher this
// stops the calling handler with the fault message, as the classic run time
// did. Shared variables written before the fault keep their new values.

#include "lib/module1_vars.h"
#include "lib/settings.h"
#include "lib/variant.h"

#include <QString>
#include <cstdint>

// ---- numeric and utility functions -----------------------------------------

// ⌊10x + 0.5⌋ / 10: one decimal, halves towards +∞ (2.25 → 2.3, −2.25 → −2.2).
double Round1(double x);
// ⌊100x + 0.5⌋ / 100: two decimals, halves towards +∞ (−0.125 → −0.12).
// Applied to the binary value: −2.345 is stored a hair below −2.345 and so
// gives −2.35.
double Round2(double x);

// Decimal logarithm ln x / ln 10. A caller's variable that holds 0 (or an
// empty variant) is first set to 1e-9, so the result is −9 and the variable
// keeps 1e-9. A temporary argument loses the replacement. Negative x: fault.
double Log10V(double &x);
double Log10V(const double &x);
double Log10V(Variant &x);
double Log10V(const Variant &x);

// (eˣ + e⁻ˣ) / 2; fault when the exponential overflows.
double Cosh(double x);
// Arc cosine in radians by arctan(−x / √(1 − x²)) + 2·arctan 1, between 0
// and π for −1 < x < 1; x = ±1 divides by zero, |x| > 1 roots a negative:
// both faults.
double Arccos(double x);
// Arc sine in radians by arctan(x / √(1 − x²)); same faults as Arccos.
double Arcsin(double x);

// 10⁶ / (2π·f·C): the reactance in Ω of C pF, or equally the capacitance in
// pF of a reactance in Ω. No sign applied. f = 0 or C = 0: fault.
double CapacitiveReactance(double f, double C);
// X / (2π·f): the inductance in µH of a reactance X Ω. f = 0: fault.
double InductanceFromReactance(double f, double X);
// 2π·f·L: the reactance in Ω of L µH.
double InductiveReactance(double f, double L);

// The line break CR LF that joins the lines of multi-line result texts.
QString CrLf();

// Opens a document or web address with its associated program, or starts a
// program given by its bare name ("Calc.exe": the desktop's calculator); the
// outcome is not examined and nothing is reported.
void ShellOpen(const QString &path);

// Starts the calculator program "Calc.exe"; when it cannot start, says so in
// a message box (critical icon, title "ΠΡΟΣΟΧΗ") and returns.
void OpenCalculator();

// ---- shortening-factor curves and element lengths ----------------------------
// Each curve is a digitised published graph read by straight lines between
// its points; below and beyond the graph each curve has its own end rule.

// Shortening factor K of a half-wave element against x = (λ/2)/d, λ = 300/f.
// 0.925 below x = 10, 0.985 from x = 10⁷ on.
double DipoleShorteningFactor(double f, double d);
// Shortening factor against x = element length / diameter. 0.83 for x ≤ 20,
// 0.97 at x = 10000 and 0.98 beyond it.
double ShorteningFactorByLengthRatio(double x);
// The same factors against x = half wavelength / diameter. 0.83 for
// x ≤ 24.1, 0.97 at x = 10309.2 and 0.98 beyond it.
double ShorteningFactorByHalfWaveRatio(double x);
// Shortening factor against x = λ/d with λ = 299.8/f. 0.925 below x = 20,
// 0.979 from x = 20000 on.
double ShorteningFactorCurveC(double f, double d);
// Shortening factor against x = λ/d with λ = 300/f. x/(x + 2) below x = 50,
// 0.972 at x = 20000 and 0.98 beyond it.
double ShorteningFactorCurveE(double f, double d);
// Hentenna dimension factor against x = λ/d with λ = 300/f. 0.455 below
// x = 16.6, 0.3515 from x = 100000 on.
double HentennaFactor(double f, double d);
// Resonant length in m of a half-wave element of diameter d, from a curve fit
// in the diameter in wavelengths; never more than 149.9/f, 0 where the fit
// turns negative. f = 0, or a negative f or d: fault.
double HalfWaveElementLength(double f, double d);
// Shortening factor of a half-wave element of diameter d at f: the dipole
// curve (DipoleShorteningFactor) where (λ/2)/d lies in 10 … 10⁷, ends
// included; else the fitted resonant length over the half wavelength,
// 2·HalfWaveElementLength(f, d)/λ, λ = 300/f. f = 0: fault.
double HalfWaveShorteningFactor(double f, double d);
// Element-taper factor of a Yagi element, largest diameter a over smallest
// b: 0 when a/b < 1, else 1 + 0.022·(a/b − 1). b = 0: fault.
double RatioCorrection(double a, double b);

// ---- line, impedance and ground functions -------------------------------------

// Average characteristic impedance in Ω of a wire of length L (m) and
// diameter d (mm) at height h (m) above ground.
double WireImpedanceAboveGround(double L, double d, double h);
// Z0·tan(2π·l/λ): reactance of a shorted line section (l and λ in one unit).
double ShortedStubReactance(double Z0, double l, double lambda);
// Z0 / tan(2π·(l1 − l2)/λ): reactance of an open line section of length
// l1 − l2. l1 = l2 or λ = 0: fault.
double OpenStubReactance(double Z0, double l1, double l2, double lambda);
// SWR of the load R + jX on a line of impedance Z0 (Z0 and R interchangeable).
// When R = 0 or Z0 = 0 it shows " Aλλαξτε δεδομενα " (title "ΠΡΟΣΟΧΗ ",
// information icon) and returns 0. A negative R gives a negative result.
double SwrFromImpedance(double Z0, double R, double X);
// Series equivalent of resistance rp (Ω) in parallel with capacitance cp (pF)
// at f: sets Xp, Rs, Xs, Cs in that order. With cp = 0 it sets only Rs = rp
// and Xs = 0. f = 0, or rp = 0 with cp ≠ 0: fault.
void ParallelRcToSeries(double f, double rp, double cp);
// Ground-loss resistance in Ω of a system of n buried λ/4 radials, from the
// published curve between 4 (31.8 Ω) and 120 (4.1 Ω) radials. Fewer than 4
// radials read as 31.8 Ω and more than 120 as 4.1 Ω: the curve's ends.
double RadialGroundLoss(int16_t n);
// Radiation resistance and reactance of a short monopole of height h (m) and
// diameter d (mm) at f: sets MonopoleR, then MonopoleX. f, h or d = 0: fault
// (h = 0 after MonopoleR was set to 0).
void ShortMonopoleImpedance(double h, double d, double f);

// ---- single-layer coil winding --------------------------------------------------

// Winding of a single-layer air coil of L µH on a former of diameter D cm with
// wire of dw mm at pitch p (turn spacing in wire diameters), by Wheeler's
// formula: sets CoilN (turns), CoilLength (cm) and CoilWireLength (m). D is
// first replaced by the mean turn diameter D + dw/10 (callers pass a copy or
// a temporary). For a negative L the quadratic has no root: it shows "Μη
// αποδεκτο αποτελεσμα , Αλλαξε την τελευταια εισαγωγη" (title "ΠΡΟΣΟΧΗ Δ<0",
// information icon) and leaves the three results as they were.
// D + dw/10 = 0: fault.
void CoilTurnsWheeler(double L, double &D, double dw, int16_t p);
void CoilTurnsWheeler(double L, double &&D, double dw, int16_t p);
