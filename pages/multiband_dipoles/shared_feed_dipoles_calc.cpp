/*
 * Gives the closed-form lengths and spacing for two coupled dipoles and for parallel dipoles. For
 * example, f1 = 7 MHz with d = 2 mm gives λ1 ≈ 42.86 m, x1 ≈ 21 429, K1 ≈ 0.972 and L1 ≈ 20.83 m.
 */
#include "pages/multiband_dipoles/shared_feed_dipoles_calc.h"

#include <cmath>

namespace shared_feed {

CoupledLengths coupledLengths(double f1, double f2, double d)
{
    CoupledLengths c{};
    c.lambda1 = 300 / f1;
    c.lambda2 = 300 / f2;
    const double x1 = c.lambda1 * 1000 / d;
    const double x2 = c.lambda2 * 1000 / d;
    c.K1 = 0.976 - 0.364 / std::pow(x1, 0.45);
    c.K2 = 0.976 - 0.364 / std::pow(x2, 0.45);
    c.L1 = (150 / f1) * c.K1;
    c.L2 = (150 / f2) * c.K2;
    return c;
}

double coupledSpacing(double f1, double f2, double d, double z0)
{
    const double lambda2mm = (300 / f2) * 1000;
    const double A = (z0 + 35.5) / 109;
    // Dividing the natural log by ln 10 ≈ 2.3025851 gives log10, so B = 10^e is (d /
    // (4·λ2mm))^0.54.
    const double e = 0.54 * std::log(d / lambda2mm / 4) / 2.3025851;
    const double B = std::pow(10.0, e);
    const double C = 1 + std::exp(-((f2 / f1 - 1.1) * 11.3 + 0.1));
    return A * B * C * lambda2mm;
}

double parallelDipoleLength(double f) { return 142.5 / f; }

} // namespace shared_feed
