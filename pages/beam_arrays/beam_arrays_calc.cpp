/*
 * Implements the pure design functions. lpdaDesign applies the log-periodic formulas in order and
 * stops after the dipole count when that count exceeds the limit. lpdaElementsTooThick tests the
 * condition under which Za is zero or negative. fishboneArm rescales an arm through two
 * shortening-factor curves.
 */
#include "pages/beam_arrays/beam_arrays_calc.h"

#include "lib/module1.h"
#include "platform/numbers.h"

#include <cmath>

namespace beam_arrays {

LpdaDesign lpdaDesign(const LpdaInput &in)
{
    LpdaDesign r;
    const double tau = in.tau, sigma = in.sigma;
    r.alpha = std::atan((1 - tau) / (4 * sigma));
    r.Bar = 1.1 + 7.7 * (1 - tau) * (1 - tau) / std::tan(r.alpha);
    r.Bs = in.fmax / in.fmin * r.Bar;
    r.lambdaMax = 300 / in.fmin;
    r.hnDn = (r.lambdaMax / 4) / (in.d1 / 1000);
    double bs = r.Bs, inverseTau = 1 / tau;
    // For example, with Bs 3 and τ 0.9: 0.4771 / 0.04576 ≈ 10.43, plus 1 gives 11.43, the floor is
    // 11, and n becomes 12.
    r.n = rf::cint(std::floor(Log10V(bs) / Log10V(inverseTau) + 1) + 1);
    // On this early return complete stays false and Za, Z0, h, g, total, d2 and d3 stay zero.
    if (r.n > kLpdaMaxDipoles)
        return r;

    r.sigmaMean = sigma / std::sqrt(tau);
    r.Za = 120 * (std::log(r.lambdaMax * 1000 / 2 / in.d1) - 2.25);
    const double q = in.R0 / (8 * r.sigmaMean * r.Za);
    r.Z0 = in.R0 * in.R0 / (8 * r.sigmaMean * r.Za) + in.R0 * std::sqrt(q * q + 1);
    r.D = 1.18 * in.s * Cosh(r.Z0 / 120);
    r.gap = r.D - in.s;
    r.SWR = r.Z0 > in.R0 ? r.Z0 / in.R0 : in.R0 / r.Z0;

    r.h[1] = r.lambdaMax / 4;
    for (int k = 2; k <= kLpdaMaxDipoles; ++k)
        r.h[k] = r.h[1] * std::pow(tau, k - 1);
    r.g[1] = sigma * 4 * r.h[1];
    // Stops at g[24], the last slot of the 25-entry array.
    for (int k = 2; k < kLpdaMaxDipoles; ++k)
        r.g[k] = r.g[1] * std::pow(tau, k - 1);
    r.total = r.lambdaMax / 8;
    for (int k = 1; k <= r.n - 1; ++k)
        r.total += r.g[k];
    // For n = 12, d2 uses h[4] and d3 uses h[8].
    r.d2 = 1000 * r.h[int(std::floor(r.n / 3.0))] / r.hnDn;
    r.d3 = 1000 * r.h[int(std::floor(2 * r.n / 3.0))] / r.hnDn;
    r.alphaDegrees = r.alpha * 180 / (4 * std::atan(1.0));
    r.complete = true;
    return r;
}

bool lpdaElementsTooThick(double fmin, double d1)
{
    return (300 / fmin) * 1000 / 2 / d1 <= std::exp(2.25);
}

double fishboneArm(double lambda, double d, double k, double rho)
{
    const double K1 = ShorteningFactorByLengthRatio(k / rho);
    const double u = lambda * k * 1000 / (K1 * d);
    const double K2 = ShorteningFactorByHalfWaveRatio(u);
    return K2 * k * lambda / K1;
}

} // namespace beam_arrays
