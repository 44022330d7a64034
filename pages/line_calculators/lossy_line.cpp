/*
 * Complex line arithmetic written out in real and imaginary parts. The two Z1 functions turn the
 * load into a reflection coefficient against a real or a complex line impedance and pass it to
 * inputRatio. inputRatio attenuates and rotates that coefficient along the line and converts it
 * back into a normalised impedance. lineQuantities derives from f, d, vf and the catalogue loss
 * the 2αd and 2βd that both functions need.
 */
#include "pages/line_calculators/lossy_line.h"

#include "lib/module1.h"

#include <cmath>

namespace lossy_line {

static const double kPi = 4 * std::atan(1.0);

double ReflectFactor(double Z0, double R, double X)
{
    // For Z0 = 50 and a 100 Ω resistive load, N = 7500, M = 0 and D = 22500, which gives 1/3.
    const double N = R * R + X * X - Z0 * Z0;
    const double M = 2 * Z0 * X;
    const double D = (R + Z0) * (R + Z0) + X * X;
    return std::sqrt((N / D) * (N / D) + (M / D) * (M / D));
}

// Γ1 = Γ2·e^(−2αd)·(cos 2βd − j sin 2βd) for the load's Γ2 = gr + j·gi, and
// (1 + Γ1)/(1 − Γ1) = p + jq.
static Impedance inputRatio(double gr, double gi, double twoAlphaD, double twoBetaD)
{
    const double e = std::exp(-twoAlphaD);
    const double c = std::cos(twoBetaD);
    const double s = std::sin(twoBetaD);
    const double g1r = e * (gr * c + gi * s);
    const double g1i = e * (gi * c - gr * s);
    const double Q = (1 - g1r) * (1 - g1r) + g1i * g1i;
    const double p = ((1 + g1r) * (1 - g1r) - g1i * g1i) / Q;
    const double q = ((1 - g1r) * g1i + (1 + g1r) * g1i) / Q;
    return {p, q};
}

Impedance Z1LossyLine(double R2, double X2, double Z0, double twoAlphaD, double twoBetaD)
{
    const double D = (R2 + Z0) * (R2 + Z0) + X2 * X2;
    const double gr = (R2 * R2 + X2 * X2 - Z0 * Z0) / D;
    const double gi = 2 * X2 * Z0 / D;
    const Impedance pq = inputRatio(gr, gi, twoAlphaD, twoBetaD);
    return {Z0 * pq.R, Z0 * pq.X};
}

double StasimaARRL(double gamma)
{
    // The equality test keeps the division below from dividing by zero; Γ = 0.5 gives 3 and Γ =
    // 1.2 gives 2.2/0.2 = 11.
    if (gamma == 1)
        return 1e12;
    return (1 + gamma) / std::fabs(1 - gamma);
}

double ReflectFactorARRL(double R0, double X0, double R, double X)
{
    const double N = R * R + X * X - R0 * R0 - X0 * X0;
    const double M = 2 * R * X0 + 2 * R0 * X;
    const double D = (R + R0) * (R + R0) + (X - X0) * (X - X0);
    return std::sqrt((N / D) * (N / D) + (M / D) * (M / D));
}

Impedance Z1LossyLineARRL(double R2, double X2, double R0, double X0, double twoAlphaD, double twoBetaD)
{
    const double D = (R2 + R0) * (R2 + R0) + (X2 - X0) * (X2 - X0);
    const double gr = (R2 * R2 + X2 * X2 - R0 * R0 - X0 * X0) / D;
    const double gi = (2 * R0 * X2 + 2 * R2 * X0) / D;
    const Impedance pq = inputRatio(gr, gi, twoAlphaD, twoBetaD);
    // (R0 − jX0)·(p + jq)
    return {R0 * pq.R + X0 * pq.X, R0 * pq.X - X0 * pq.R};
}

LineQuantities lineQuantities(double f, double d, double vf, double a100)
{
    LineQuantities q;
    q.lambda = 300 / f;
    // At 14 MHz, 10 m, vf 0.66 and 2 dB/100 m: λ ≈ 21.43 m, 254.5°, Lm = 0.2 dB, 2αd ≈ 0.046 Np
    // and 2βd ≈ 8.885 rad.
    q.degrees = d / (q.lambda * vf) * 360;
    q.perMetre = a100 / 100;
    q.Lm = q.perMetre * d;
    q.twoAlphaD = 2 * q.Lm / kDbPerNeper;
    q.twoBetaD = 4 * kPi * d / (q.lambda * vf);
    return q;
}

double lineReactance(double R0, const LineQuantities &q, double vf)
{
    return R0 * q.perMetre * q.lambda * vf / (2 * kPi * kDbPerNeper);
}

double powerRatio(double Lm) { return std::pow(10.0, Lm / 10); }

double totalLoss(double a, double gamma2)
{
    // fabs keeps the ratio positive when Γ2 exceeds 1. For Lm = 1 dB (a ≈ 1.259) and Γ2 = 0.5 the
    // ratio is about 1.414, which is about 1.50 dB.
    double ratio = std::fabs((a * a - gamma2 * gamma2) / (a * (1 - gamma2 * gamma2)));
    return 10 * Log10V(ratio);
}

} // namespace lossy_line
