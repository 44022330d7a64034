/*
 * Stateless formulas of the balun pages. Only cupLength combines others: it passes the frequency
 * and the cup diameter, derived from the cable, to DipoleShorteningFactor.
 */
#include "pages/baluns_filters/coax_balun_calc.h"

#include "lib/module1.h"

#include <cmath>

namespace coax_balun {

double layeredPermittivity(double d1, double d2, double d3, double eps1, double eps2)
{
    return std::log(d3 / d1) / (std::log(d2 / d1) / eps1 + std::log(d3 / d2) / eps2);
}

double velocityFactor(double eps) { return 1 / std::sqrt(eps); }

double cupInnerDiameter(double cableDiameter) { return 5 * cableDiameter; }

double cupLength(double f, double cableDiameter)
{
    const double k = DipoleShorteningFactor(f, cupInnerDiameter(cableDiameter));
    // 75/f is a quarter wave in metres at f MHz, and ×1000 gives mm: at 150 MHz that is 500 mm
    // before k.
    return 75 / f * 1000 * k;
}

double foldedDipoleLengthRatio(double x)
{
    return 0.51793 - 0.4327718 * std::pow(x, 0.2078146) +
           (0.1793871 * std::pow(x, 0.1996231) + 0.0073443) * std::exp(-0.075857);
}

double foldedDipoleSpacing(double lambdaCm)
{
    const double s = 0.08169 * lambdaCm;
    return s > 6 ? 6 : s;
}

} // namespace coax_balun
