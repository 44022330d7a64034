/*
 * Evaluates the amplifier-load and line-section formulas directly from their arguments, with no
 * state between calls.
 */
#include "pages/networks_2/load_and_section_calc.h"

#include "lib/module1.h"

#include <algorithm>
#include <cmath>

namespace load_section {

double collectorLoad(double vcc, double pout) { return vcc * vcc / 2 / pout; }

double anodeLoad(double va, double iaMilliamps, double k) { return va * 1000 / (k * iaMilliamps); }

TwoSections twoSections(double f, double vf1, double vf2)
{
    TwoSections s{};
    // For example, f = 14 gives λ = 21.41 and then each section length is λ/2·vf·0.163.
    s.lambda = 299.7925 / f;
    s.l50 = (s.lambda / 2) * vf1 * (29.34 / 180);
    s.l75 = (s.lambda / 2) * vf2 * (29.34 / 180);
    return s;
}

bool alreadyWithin(double z0, double rk, double vswr1) { return vswr1 >= std::max(rk / z0, z0 / rk); }

QuarterWave quarterWave(double f0, double z0, double vf, double rk, double vswr1)
{
    const double pi = 4 * std::atan(1.0);
    QuarterWave q{};
    // 75/f0 is a quarter of 300/f0, so the length is a quarter wavelength scaled by vf.
    q.length = vf * 75 / f0;
    q.z1 = std::sqrt(z0 * rk);
    q.rho = (vswr1 - 1) / (vswr1 + 1);
    // Arccos is the library routine from lib/module1, not std::acos.
    q.theta = Arccos(2 * q.rho * q.z1 / (std::fabs(rk - z0) * std::sqrt(1 - q.rho * q.rho)));
    q.delta = 2 - (4 / pi) * q.theta;
    // The ratio is taken the way round that gives a value of at least 1.
    q.vswr2 = rk >= q.z1 ? rk / q.z1 : q.z1 / rk;
    q.f1 = (1 - q.delta / 2) * f0;
    q.f2 = (1 + q.delta / 2) * f0;
    return q;
}

} // namespace load_section
