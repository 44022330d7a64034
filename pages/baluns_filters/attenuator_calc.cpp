#include "pages/baluns_filters/attenuator_calc.h"

#include <cfenv>
#include <cmath>

namespace attenuator {

double voltageRatio(double a) { return std::pow(10.0, a / 20); }

// Only an attenuation far below 1 dB can leave the ratio at exactly 1; the
// test never raises 10 to a power large enough to overflow, so a design
// that the formulas can make (thousands of dB on the Γ page) passes it.
bool lossTooSmall(double a) { return std::fabs(a) < 1 && (voltageRatio(a) == 1 || voltageRatio(-a) == 1); }

Tee teeFromLoss(double z, double a)
{
    const double k = voltageRatio(a);
    return {z * (k - 1) / (k + 1), 2 * z * k / (k * k - 1)};
}

Pi piFromLoss(double z, double a)
{
    const double k = voltageRatio(a);
    return {z * (k * k - 1) / (2 * k), z * (k + 1) / (k - 1)};
}

Gamma gammaFromLoss(double z, double a)
{
    Gamma g;
    g.k = voltageRatio(-a);
    g.series = z * (1 - g.k);
    // R2 in parallel with the load Z must leave Z − R1, so that the input
    // sees Z again.
    g.shunt = z * (z / g.series - 1);
    g.third = z * (z / g.series + 1);
    return g;
}

double lossRatio(double x) { return x + 1 + std::sqrt(x * (x + 2)); }

double decibels(double w) { return 20 * std::log(w) / std::log(10.0); }

double teeImpedance(double series, double x) { return series * std::sqrt(2 / x + 1); }

double piImpedance(double shunt, double x) { return shunt / std::sqrt(2 / x + 1); }

std::optional<double> attempt(const std::function<double()> &step)
{
    constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
    std::fexcept_t before;
    std::fegetexceptflag(&before, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    const volatile double value = step();
    // A step fails on a non-finite value, and also where a division by zero
    // on the way was absorbed into a finite one (x / ∞ = 0).
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    std::fesetexceptflag(&before, FE_ALL_EXCEPT);
    if ((raised & kFaults) || !std::isfinite(value))
        return std::nullopt;
    std::feraiseexcept(raised);
    return double(value);
}

Three teeToPi(const Three &tee)
{
    const double s = tee.r1 * tee.r2 + tee.r1 * tee.r3 + tee.r2 * tee.r3;
    return {s / tee.r3, s / tee.r2, s / tee.r1};
}

Three piToTee(const Three &pi)
{
    const double sum = pi.r1 + pi.r2 + pi.r3;
    return {pi.r1 * pi.r2 / sum, pi.r1 * pi.r3 / sum, pi.r2 * pi.r3 / sum};
}

} // namespace attenuator
