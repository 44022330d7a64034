/*
 * Formulas of the matching pages, each built from a few guarded helpers. The helpers throw
 * rf::ArithmeticFault on a zero divisor, a non-finite result, the root of a negative number or a
 * non-positive logarithm, so a formula stops at its first impossible step. wavelength feeds the
 * exact designs and the hairpin. rodBesideDipole's step-up and Zγ must be computed first and
 * passed to exactGamma or exactOmega. hairpin also uses the library's element-length and SWR
 * routines.
 */
#include "pages/matching_methods/matching_calc.h"

#include "lib/module1.h"
#include "platform/numbers.h"

#include <cmath>
#include <numbers>

namespace matching {
namespace {
constexpr double kPi = std::numbers::pi;

double finite(double v)
{
    if (!std::isfinite(v))
        throw rf::ArithmeticFault("overflow");
    return v;
}

// Only an exact zero is caught here. A tiny divisor that overflows to infinity is caught by
// finite.
double ratio(double num, double den)
{
    if (den == 0)
        throw rf::ArithmeticFault("division by zero");
    return finite(num / den);
}

// Written as !(x >= 0) so that a NaN argument throws as well.
double root(double x)
{
    if (!(x >= 0))
        throw rf::ArithmeticFault("square root of a negative number");
    return std::sqrt(x);
}

double ln(double x)
{
    if (!(x > 0))
        throw rf::ArithmeticFault("logarithm of a non-positive number");
    return std::log(x);
}

// acosh written out as the classic code does it.
double arcosh(double x) { return ln(x + root(x * x - 1)); }
} // namespace

double wavelength(double light, double f)
{
    // A negative frequency has no wavelength either: it would only turn
    // every length and capacitance negative.
    if (f < 0)
        throw rf::ArithmeticFault("negative frequency");
    return ratio(light, f);
}

RodBesideDipole rodBesideDipole(double d1, double d2, double S)
{
    // Example: d1 = 10, d2 = 5, S = 20 gives r = 2, u = 8, c1 = 3.8125, c2 = 2.09375, α ≈
    // 2.014/1.369 ≈ 1.471, step-up ≈ 6.10, c3 = 14.75, Zγ ≈ 60·3.383 ≈ 203 Ω.
    if (S <= (d1 + d2) / 2)
        throw rf::ArithmeticFault("rod touches the dipole");
    RodBesideDipole g;
    g.r = ratio(d1, d2);
    g.u = ratio(2 * S, d2);
    g.c1 = ratio(g.u * g.u - g.r * g.r + 1, 2 * g.u);
    g.c2 = ratio(g.r * g.r + g.u * g.u - 1, 2 * g.u * g.r);
    g.alpha = ratio(arcosh(g.c1), arcosh(g.c2));
    g.c3 = ratio(4 * S * S - d1 * d1 - d2 * d2, 2 * d1 * d2);
    g.stepUp = finite((1 + g.alpha) * (1 + g.alpha));
    g.Zgamma = 60 * arcosh(g.c3);
    return g;
}

ExactGamma exactGamma(double f, double lambda, double R, double X, double Z0, const RodBesideDipole &rod)
{
    ExactGamma g;
    // Example with the rod above, R = 20 and X = 0: P ≈ 61.0 and Q = 0, so Rp = P > 50 and the
    // design goes on. R = 0 makes P = 0, and the Q/P below throws.
    g.P = finite(rod.stepUp * R / 2);
    g.Q = finite(rod.stepUp * X / 2);
    const double qp = ratio(g.Q, g.P);
    g.Rp = finite((qp * qp + 1) * g.P);
    if (!(g.Rp > Z0)) {
        g.outcome = GammaOutcome::ResistanceTooLow;
        return g;
    }
    // Past the check only Z0 ≤ 0 is left without a rod: a negative Z0 roots a
    // negative number below, Z0 = 0 gives Xt = Xin = 0 and no capacitor.
    if (!(Z0 > 0))
        throw rf::ArithmeticFault("no line impedance");
    g.K = ratio(Z0 * g.Q, Z0 - g.P);
    const double pq2 = g.P * g.P + g.Q * g.Q;
    // Continuing the example with Z0 = 50 Ω: K = 0, so Xt = √(3726·50/11.04) ≈ 129.9 Ω. Xin =
    // 3726·129.9/(16875 + 3726) ≈ 23.5 Ω, both positive, so the design succeeds.
    g.Xt = root(g.K * g.K - pq2 * ratio(Z0, Z0 - g.P)) - g.K;
    // λ·100 puts the shorted-rod length in cm: arctan(Xt/Zγ)/β with β = 2π/λ.
    g.B = lambda * 100 / 2 / kPi * std::atan(ratio(g.Xt, rod.Zgamma));
    g.Xin = ratio(g.P * g.P * g.Xt + g.Xt * g.Q * (g.Xt + g.Q), (g.Xt + g.Q) * (g.Xt + g.Q) + g.P * g.P);
    if (!(g.Xt > 0) || !(g.Xin > 0)) {
        g.outcome = GammaOutcome::RodCannotMatch;
        return g;
    }
    // With f in MHz and Xin in Ω, 10⁶/(2π·f·Xin) gives the capacitor in pF.
    g.C = ratio(1000000 / 2 / kPi, f * g.Xin);
    g.vswr = SwrFromImpedance(Z0, 50, 0);
    return g;
}

ExactOmega exactOmega(double f, double lambda, double R, double X, double Z0, const RodBesideDipole &rod)
{
    ExactOmega w;
    w.Cw = lambda;
    w.K0 = 2 * kPi * f * lambda * 1e-6;
    if (!(R > 0))
        throw rf::ArithmeticFault("no dipole resistance");
    w.P = finite(rod.stepUp * R / 2);
    w.Q = finite(rod.stepUp * X / 2);
    const double pq2 = finite(w.P * w.P + w.Q * w.Q);
    w.G = ratio(w.P, pq2);
    w.Bs = ratio(-w.Q, pq2);
    // The root throws when G exceeds 1/Z0, and ratio throws when Z0 = 0.
    w.Bm = root(ratio(w.G, Z0) - w.G * w.G);
    w.theta = std::atan(ratio(ratio(-1, rod.Zgamma), -w.Bm - w.Bs - w.K0));
    w.B = lambda * 100 / (2 * kPi) * w.theta;
    const double t = std::tan(2 * kPi * w.B / 100 / lambda);
    const double Br = ratio(-1, t * rod.Zgamma);
    w.Bt = Br + w.Bs + w.K0;
    const double y2 = w.G * w.G + w.Bt * w.Bt;
    w.Rin = ratio(w.G, y2);
    w.Xin = ratio(-w.Bt, y2);
    w.Cs = ratio(1e6, 2 * kPi * f * w.Xin);
    w.vswr = SwrFromImpedance(Z0, w.Rin, 0);
    return w;
}

RuleOfThumbRod ruleOfThumbRod(double lambda, double d1, double bMin, double bMax)
{
    RuleOfThumbRod r;
    r.d2Min = d1 / 4;
    r.d2Max = d1 / 2;
    r.spacing = 0.007 * lambda;
    r.Bmin = bMin * lambda;
    r.Bmax = bMax * lambda;
    return r;
}

FishboneElement fishboneElement(double lambda, double d1, double referenceRatio)
{
    FishboneElement e;
    // With the default reference ratio, r1 = 0.745/0.003866666 ≈ 192.7.
    e.r1 = ratio(0.745, referenceRatio);
    e.k1 = ShorteningFactorByLengthRatio(e.r1);
    e.r2 = ratio(ratio(lambda * 0.745 * 1000, e.k1), d1);
    e.k2 = ShorteningFactorByHalfWaveRatio(e.r2);
    e.A = 2 * e.k2 * 0.745 * lambda / e.k1;
    return e;
}

// Example: S = 20 mm, d = 5 mm gives s = 4, x = 31 and 60·ln(31 + 30.98) ≈ 247.6 Ω, the same as
// 120·acosh(4). S = d/2 gives x = −0.5, and the root of −0.75 throws.
double twoWireImpedance(double S, double d)
{
    const double s = ratio(S, d);
    const double x = finite(2 * s * s - 1);
    return 60 * ln(x + root(x * x - 1));
}

// Example: Z0 = 50 and R = 25 give 50 Ω. R = Z0 divides by a zero root, and R > Z0 roots a
// negative number; both throw.
double shuntReactance(double Z0, double R) { return ratio(Z0, root(ratio(Z0, R) - 1)); }

double shortedStubLength(double lambda, double X, double Zline)
{
    const double beta = ratio(2 * kPi, lambda);
    return std::atan(ratio(X, Zline)) / beta;
}

Hairpin hairpin(double light, double f, double d1, double d2, double S, double R, double Z0)
{
    Hairpin h;
    h.lambda = wavelength(light, f);
    h.beta = 2 * kPi / h.lambda;
    h.Zgamma = twoWireImpedance(S, d2);
    h.XL = shuntReactance(Z0, R);
    // With f in MHz this is µH: XL = 50 Ω at 144 MHz gives about 0.0553 µH.
    h.L = h.XL / 2 / kPi / f;
    h.M = 0.977 * shortedStubLength(h.lambda, h.XL, h.Zgamma);
    h.A = HalfWaveElementLength(f, d1) * 0.978;
    // Example: Z0 = 50 and Rδ = 25 give √(1250 − 625) = 25 Ω.
    h.Xd = root(Z0 * R - R * R);
    h.swr = SwrFromImpedance(Z0, Z0, 0);
    return h;
}

Clemens clemens(double elementLength)
{
    Clemens c;
    // Example: L = 95 cm gives connection points 20 cm apart, a coax path of 25 cm and 3.9 cm
    // bared.
    c.connection = 0.2 / 0.95 * elementLength;
    c.coax = c.connection + 5;
    c.bared = elementLength * 0.039 / 0.95;
    return c;
}

// Example: λ = 29980/144 ≈ 208.2 cm and vf = 0.66 give about 68.7 cm.
double uLoopLength(double lambda, double vf) { return lambda / 2 * vf; }

} // namespace matching
