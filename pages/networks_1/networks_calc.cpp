/*
 * Turns a source resistance and an antenna or stage impedance into the signed reactances, in ohms,
 * of each matching network, with negative values capacitive. Every function is a pure calculation
 * on doubles with no shared state. For the T and Π networks the square roots stay real only for a
 * Q that tQAccepted or piQAccepted accepts.
 */
#include "pages/networks_1/networks_calc.h"

#include <cmath>

namespace networks {

LReactances lNetwork(double Rp, double Rk, double Xk, bool highPass)
{
    // Example Rp = 200, Rk = 50: k = 4, q = √3, low-pass X1 ≈ −115.5 Ω and X2 ≈ 86.6 − Xk; Rp/k
    // equals Rk, so q·Rp/k is Rk·q.
    if (Rp > Rk) {
        const double k = Rp / Rk;
        const double q = std::sqrt(k - 1);
        if (highPass)
            return {LArrangement::SourceSide, Rp / q, -Xk - q * Rp / k};
        return {LArrangement::SourceSide, -Rp / q, q * Rp / k - Xk};
    }
    if (Rp == Rk)
        return {LArrangement::SeriesOnly, 0, 0.0 - Xk};   // +0 for Xk = 0
    const double a = Rp - Rk;
    const double b = 2 * Rp * Xk;
    const double c = Rp * (Xk * Xk + Rk * Rk);
    const double D = b * b - 4 * a * c;
    // Here a = Rp − Rk is negative, so subtracting √D/(2a) adds to the result and the high-pass
    // branch takes the larger root; with positive Rp, c ≥ 0 keeps D non-negative.
    const double X1 = highPass ? -b / (2 * a) - std::sqrt(D) / (2 * a) : -b / (2 * a) + std::sqrt(D) / (2 * a);
    const double X2 = -(Rk * Rk * X1 + Xk * X1 * (Xk + X1)) / ((Xk + X1) * (Xk + X1) + Rk * Rk);
    return {LArrangement::AntennaSide, X1, X2};
}

// At k = 1 both branches give 0.
double tMinimumQ(double k) { return k < 1 ? std::sqrt((1 - k) / k) : std::sqrt(k - 1); }

bool tQAccepted(double Rp, double Rk, double Q)
{
    const double q2 = Q * Q + 1;
    return Rk * q2 > Rp && Rp * q2 > Rk;
}

// Example Rp = 50, Rk = 10, Xk = 0, Q = 3: X3 = 30, A = 100, B = 1, X1 = −25, X2 = 50.
TReactances tNetwork(double Rp, double Rk, double Xk, double Q, bool negativeRoot)
{
    const double X3 = Rk * Q - Xk;
    const double A = Rk * (Q * Q + 1);
    const double root = std::sqrt(A / Rp - 1);
    const double B = negativeRoot ? -root : root;
    return {-A / (B + Q), B * Rp, X3};
}

PiAntenna piAntenna(double Rpi, double Rk, double Xk)
{
    // The Xk = 0 branch avoids dividing by Xk, and its Xpar of 0 makes piNetwork take X3 = S;
    // example Rk = Xk = 10: Rpar = 20, Xpar = 20, Qk = 1.
    if (Xk != 0) {
        const double Rpar = Rk * (1 + (Xk / Rk) * (Xk / Rk));
        return {Rpar, Rpar * Rk / Xk, Rpi / Rpar, std::abs(Xk / Rk)};
    }
    return {Rk, 0, Rpi / Rk, 0};
}

double piMinimumQ(double k) { return std::sqrt((1 - k) / k); }

bool piQAccepted(double Q, double Qc, double Qk, double Xk)
{
    if (Xk != 0)
        return std::abs(Q - Qk) > 0.000001 && Q > Qc;
    return std::abs(Q) > 0 && Q > Qc;
}

PiSigns piSigns(PiVariant v)
{
    switch (v) {
    case PiVariant::Pi1: return {-1, true, -1};
    case PiVariant::Pi2: return {+1, false, +1};
    case PiVariant::Pi3: return {-1, false, +1};
    case PiVariant::Pi4: return {+1, true, -1};
    }
    // Reached only for a value outside the four enumerators, which gets Pi1's signs.
    return {-1, true, -1};
}

PiReactances piNetwork(PiVariant v, double Rpi, const PiAntenna &a, double Q)
{
    // Example Pi1, Rπ = 50, Rpar = 200, Xpar = 0, Q = 2: k = 0.25, Q1 = 0.5, X1 = −100, X2 = 100,
    // X3 = S = −100.
    const PiSigns s = piSigns(v);
    const double q2 = Q * Q + 1;
    const double Q1 = std::sqrt(q2 * a.k - 1);
    const double X1 = s.s1 * Rpi / Q1;
    const double X2 = s.x2Plus ? a.Rpar * Q / q2 * (1 - Rpi / (Q * X1)) : -a.Rpar * Q / q2 * (1 + Rpi / (Q * X1));
    const double S = s.s3 * a.Rpar / Q;
    const double X3 = a.Xpar != 0 ? S * a.Xpar / (a.Xpar - S) : S;
    return {Q1, X1, X2, X3};
}

double minimumQ(double k) { return std::sqrt((1 - k) / k); }

StageReactances t1Network(double Rs, double Xs, double Rk, double Q)
{
    // Example Rs = 10, Xs = 0, Rk = 50, Q = 3: Rv = 100, Q2 = 1, X1 = −50, X2 = 30, X3 = −50;
    // t2Network gives X1 = −25, X3 = 50.
    const double Rv = Rs * (Q * Q + 1);
    const double Q2 = std::sqrt(Rv / Rk - 1);
    return {-Rv / (Q - Q2), Rs * Q - Xs, -Q2 * Rk};
}

StageReactances t2Network(double Rs, double Xs, double Rk, double Q)
{
    const double Rv = Rs * (1 + Q * Q);
    const double Q2 = std::sqrt(Rv / Rk - 1);
    return {-Rv / (Q2 + Q), Rs * Q - Xs, Rk * Q2};
}

StageReactances l1Network(double Rs, double Xs, double Rk, double Q)
{
    // X3 does not depend on Q; example Rs = 10, Xs = 0, Rk = 50, Q = 2: X1 = −20, X3 = −25, X2 =
    // 40.
    const double X1 = -Q * Rs;
    const double X3 = -Rk / std::sqrt(Rk / Rs - 1);
    return {X1, -X1 - Rs * Rk / X3 - Xs, X3};
}

StageReactances pi1Network(double Rp, double Rk, double Q)
{
    const double r = Rp / Rk;
    const double X1 = -Rp / Q;
    const double X3 = -Rk * std::sqrt(r / (Q * Q + 1 - r));
    return {X1, (Rp * Q - Rp * Rk / X3) / (Q * Q + 1), X3};
}

StageReactances pi2Network(double Rp, double Rk, double Q)
{
    const double X1 = -Q * Rp;
    const double X3 = -Rk / std::sqrt(Rk / Rp - 1);
    return {X1, -X1 - Rp * Rk / X3, X3};
}

} // namespace networks

namespace networks {

FourReactances lycxcylxNetwork(double Rp, double Rk)
{
    // Example Rp = 200, Rk = 50: n = 4, s = 2, q = 1, giving X1 = X3 = −100, X2 = 50, X4 = 200.
    const double n = Rp / Rk;
    const double s = std::sqrt(n);
    const double q = std::sqrt(s - 1);
    FourReactances x{};
    x.X1 = -Rp * std::sqrt((s - 1) / n);
    x.X3 = -Rp / std::sqrt((s - 1) * n);
    x.X2 = (Rp / n) * q;
    x.X4 = Rp / q;
    return x;
}

} // namespace networks

namespace networks {

ResistanceReactance seriesToParallel(double Rs, double Xs)
{
    // Example Rs = 10, Xs = 20: Rp = 50, Xp = 25; parallelToSeries(50, 25) returns 10 and 20.
    const double Rp = Rs * ((Xs / Rs) * (Xs / Rs) + 1);
    return {Rp, Rp * Rs / Xs};
}

ResistanceReactance parallelToSeries(double Rp, double Xp)
{
    const double Rs = Rp / ((Rp / Xp) * (Rp / Xp) + 1);
    return {Rs, Rs * Rp / Xp};
}

} // namespace networks

namespace networks {

double rca2GuideQ(double Rp, double Rk) { return std::sqrt(Rk / Rp) + 1; }

bool rca2QAccepted(double Rp, double Rk, double Q) { return Q * Q + 1 > Rk / Rp; }

FourReactances rca2Network(double Rp, double Rk, double Q)
{
    // Example Rp = 10, Rk = 25, Q = 3 (10 > 2.5, accepted): X1 ≈ −16.7, X2 = 30, X3 ≈ −16.7, X4 ≈
    // 8.3.
    const double a = Q * Q + 1;
    FourReactances x{};
    x.X1 = -(a * Rp / Q) * (1 - std::sqrt(Rk / (a * Rp)));
    x.X2 = Rp * Q;
    x.X3 = -(Rp / Q) * std::sqrt(a * Rk / Rp);
    x.X4 = (Rk / Q) * (std::sqrt(a * Rp / Rk) - 1);
    return x;
}

} // namespace networks
