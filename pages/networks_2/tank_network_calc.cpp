/*
 * Computes the component values of the tank and matching networks from frequency, Q and the two
 * resistances. Each function turns reactances in Ω into µH with X/(2πf) and into pF with
 * 10⁶/(2πf·X), f being in MHz. The two tapped tanks stop early, with the value that failed, when a
 * square root or a divisor would go non-positive, and leave the components at zero.
 */
#include "pages/networks_2/tank_network_calc.h"

#include <cmath>

namespace tank_network {

// Gives NaN when R2 < R1.
double dividerMinimumQ(double R1, double R2) { return std::sqrt(R2 / R1 - 1); }

DividerDesign dividerMainDesign(double f, double Q, double R1, double R2)
{
    DividerDesign d;
    const double XL = R2 / Q;
    // Divided by 2π and then by f, which equals X/(2πf) µH.
    d.L = XL / 2 / kPi / f;
    // Example: with f 7, Q 10, R1 50 and R2 5000, XL is 500 Ω (L ≈ 11.37 µH). XC2 = 50/√(101·0.01
    // − 1) = 500 Ω, giving C2 ≈ 45.47 pF. XC1 ≈ 495.05 · 0.99 ≈ 490.1 Ω, giving C1 ≈ 46.39 pF.
    const double XC2 = R1 / std::sqrt((Q * Q + 1) * (R1 / R2) - 1);
    d.C2 = 1000000 / 2 / kPi / f / XC2;
    const double XC1 = (R2 * Q) / (Q * Q + 1) * (1 - R1 / Q / XC2);
    d.C1 = 1000000 / 2 / kPi / f / XC1;
    return d;
}

DividerDesign dividerOtherDesign(double f, double Q, double R1, double R2)
{
    DividerDesign d;
    // This is the capacitance in pF whose reactance is (R2/2)/Q. The next two lines give the coil
    // that resonates with it at f.
    const double Ct = Q * 1000000 / ((R2 / 2) * (f * kTwoPi));
    const double XCt = 1000000 / 2 / kPi / f / Ct;
    d.L = XCt / 2 / kPi / f;
    // When R2 equals R1, a is zero and the division for C1 has no finite result.
    const double a = std::sqrt(R2 / R1) - 1;
    d.C2 = (a + 1) * Ct;
    d.C1 = d.C2 / a;
    return d;
}

EvolvedGamma evolvedGamma(double f, double R1, double R2, double Q)
{
    const double w = kTwoPi * f;
    const double Xc = Q * R2;
    // Needs R1 > R2 for a real, finite Xp.
    const double Xp = R1 * std::sqrt(R2 / (R1 - R2));
    const double XL = R1 * R2 / Xp + Xc;
    EvolvedGamma g;
    g.C1 = 1e6 / (w * Xp);
    g.C2 = 1e6 / (w * Xc);
    g.L = XL / w;
    g.L1 = Xp / w;
    g.L2 = Xc / w;
    g.C = 1e6 / (w * XL);
    return g;
}

TappedCoilTank tappedCoilTank(double f, double Q, double R1, double R2, double k)
{
    TappedCoilTank t;
    // The tap ratio steps R1 up by k². For example, R1 50 and k 4 give Rp 800.
    const double Rp = k * k * R1;
    const double XL = Rp / Q;
    t.k1 = std::sqrt(R2 / R1);
    // When k ≤ k1, Rp ≤ R2 and the root for X2 would not be real.
    if (k <= t.k1) {
        t.stop = TankStop::FirstLimit;
        return t;
    }
    // Continuing the example with R2 200: X2 = 200·√3 ≈ 346.4 and Q1 ≈ 1.732.
    const double X2 = R2 * std::sqrt(Rp / R2 - 1);
    t.Q1 = X2 / R2;
    // When Q ≤ Q1, the divisor of X1 is zero or negative. With Q 10, XL is 80 and X1 = 80/(1 −
    // 0.1732) ≈ 96.76.
    if (Q <= t.Q1) {
        t.stop = TankStop::SecondLimit;
        return t;
    }
    const double X1 = XL / (1 - X2 / (Q * R2));
    t.C1 = 1e6 / (kTwoPi * f * X1);
    t.C2 = 1e6 / (kTwoPi * f * X2);
    t.L = XL / (kTwoPi * f);
    return t;
}

TappedDividerTank tappedDividerTank(double f, double Q, double kappa, double R1, double R2)
{
    TappedDividerTank t;
    const double Rp = kappa * kappa * R1;
    const double XL = Rp / Q;
    t.g2 = (Q * Q + 1) * R2 / Rp - 1;
    // g2 is the square of R2/X2, so it must be positive for the root below.
    if (t.g2 <= 0) {
        t.stop = TankStop::FirstLimit;
        return t;
    }
    const double X2 = R2 / std::sqrt(t.g2);
    t.g1 = 1 - R2 / (Q * X2);
    // A non-positive g1 would make X1, and with it C1, zero or negative.
    if (t.g1 <= 0) {
        t.stop = TankStop::SecondLimit;
        return t;
    }
    const double X1 = Rp * Q * t.g1 / (Q * Q + 1);
    t.L = XL / (kTwoPi * f);
    t.C2 = 1e6 / (kTwoPi * f * X2);
    t.C1 = 1e6 / (kTwoPi * f * X1);
    return t;
}

} // namespace tank_network
