/*
 * Closed-form line measurements: SWR and reflected power each from the other, the frequency for a
 * wanted electrical length, velocity factor and quarter-wave impedance from a measured line, and a
 * two-point cable loss law that at() then evaluates.
 */
#include "pages/line_calculators/line_measure.h"

#include <cmath>

namespace line_measure {

double powerRatioFromSwr(double swr)
{
    const double gamma = (swr - 1) / (swr + 1);
    return gamma * gamma;
}

double swrFromPowers(double forward, double reflected)
{
    const double rho = std::sqrt(reflected / forward);
    // For 100 W forward and 25 W reflected, ρ is 0.5 and the SWR is 1.5/0.5 = 3.
    return (1 + rho) / (1 - rho);
}

double frequencyForLength(double f1, double M1, double M2) { return f1 * M2 / M1; }

double quarterWaveVelocityFactor(double length, double f) { return length * f / 75; }
double halfWaveVelocityFactor(double length, double f) { return length * f / 150; }

double quarterWaveLineImpedance(double R) { return std::sqrt(50 * R); }

double AttenuationLaw::at(double f) const { return std::sqrt(f) * k1 + k2 * f; }

AttenuationLaw fitAttenuation(double f1, double a1, double f2, double a2)
{
    // The two equations a = k1·√f + k2·f, solved for k1 first.
    AttenuationLaw law;
    law.k1 = (f1 * a2 - a1 * f2) / (f1 * std::sqrt(f2) - f2 * std::sqrt(f1));
    law.k2 = (a1 - std::sqrt(f1) * law.k1) / f1;
    return law;
}

} // namespace line_measure
