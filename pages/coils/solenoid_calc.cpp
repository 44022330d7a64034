#include "pages/coils/solenoid_calc.h"

#include "app/input_check.h"
#include "lib/curve_reader.h"
#include "lib/module1.h"
#include "platform/numbers.h"

#include <array>
#include <cmath>

namespace solenoid {

namespace {
double finite(double value)
{
    if (!std::isfinite(value))
        throw rf::ArithmeticFault("overflow");
    return value;
}

// ITT reference data: Q factor against length/diameter, each value the
// published figure for inches (30, 48, 60, 69, 79, 85, 90, 94, 99, 102, 122,
// 130, 135, 137, 140) divided by 2.54 and cut to three decimals.
constexpr std::array<curve::Point, 15> kIttCurve{{
    {0.1, 11.811}, {0.2, 18.897}, {0.3, 23.622}, {0.4, 27.165}, {0.5, 31.102},
    {0.6, 33.464}, {0.7, 35.433}, {0.8, 37.008}, {0.9, 38.976}, {1, 40.157},
    {2, 48.031},   {3, 51.181},   {4, 53.149},   {5, 53.937},   {6, 55.118},
}};
} // namespace

double Ratio(double num, double den)
{
    if (den == 0)
        throw rf::ArithmeticFault("division by zero");
    return finite(num / den);
}

double Root(double x)
{
    if (x < 0)
        throw rf::ArithmeticFault("square root of a negative number");
    return finite(std::sqrt(x));
}

double IttFactor(double x)
{
    if (x < kIttCurve.front().x)
        return kIttCurve.front().y;
    return curve::segment(kIttCurve, x).value_or(kIttCurve.back().y);   // from the last point on (and for NaN)
}

bool HolvastFactor(double x, double &factor)
{
    if (x >= 0.2 && x < 1) {
        factor = ((58.64 * x - 171.2) * x + 200.7) * x + 0.08971;
        return true;
    }
    if (x == 1) {
        // The two fits disagree at 1; the tabulated value there is used.
        factor = 94.8147195;
        return true;
    }
    if (x > 1 && x <= 5) {
        factor = ((0.7512 * x - 9.49) * x + 42.51) * x + 68.12;
        return true;
    }
    factor = 0;
    return false;
}

void SkinDepthStep(double f)
{
    // δ = 66.2/√f mm for copper with f in Hz.
    SkinDepth = Ratio(66.2, std::sqrt(finite(f * 1e6)));
    MinWireD = 2.5 * SkinDepth;
}

void IttQ(double f, double meanDiameter, double length)
{
    CoilQ = meanDiameter * IttFactor(Ratio(length, meanDiameter)) * std::sqrt(f);
    SkinDepthStep(f);
}

void PolynomialQ(double f, double meanDiameter, double length, const QString &rangeText)
{
    double factor = 0;
    if (!HolvastFactor(Ratio(meanDiameter, length), factor))
        rf::inputMessage(rangeText, rf::fmt(Ratio(length, meanDiameter), QStringLiteral("####0.00 = μηκος/διαμετρο")));
    CoilQ = factor / 2.54 * meanDiameter * std::sqrt(f);
    SkinDepthStep(f);
}

double SelfResonantFrequency(double length, double meanDiameter, double turns)
{
    const double shape = std::pow(Ratio(length, meanDiameter), 0.2);
    return Ratio(2987.04 * finite(shape), meanDiameter * turns);
}

} // namespace solenoid
