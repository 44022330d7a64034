/*
 * Computes the monopole whips: an impedance read off tabulated curves, a base match worked out
 * from it, and the whip dimensions. `curveX` turns frequency and diameter into a curve abscissa,
 * `readCurve` interpolates or reports out of range, `baseMatch` solves the shunt-then-series
 * match, and `halfWave` and `fiveEighths` combine the lengths with that match.
 */
#include "pages/vhf_verticals/monopole_match.h"

#include "lib/curve_reader.h"
#include "lib/module1.h"

#include <array>
#include <cmath>

namespace monopole_match {

namespace {

// The abscissae must rise, because the range checks in readCurve compare against the first and
// last entries only.
constexpr std::array<double, 15> kX = {4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 30, 50, 100, 200, 1000};
// Rin12, Xin12, Rin58, Xin58 against kX.
constexpr std::array<std::array<double, 15>, 4> kY = {{
    {4, 5, 6, 8, 10, 12, 20, 25, 35, 40, 80, 140, 270, 500, 900},
    {-10, -15, -17, -20, -25, -60, -70, -85, -100, -110, -180, -270, -370, -500, -800},
    {0.25, 0.5, 1, 2, 3, 4, 5, 7, 8, 10, 20, 35, 50, 60, 90},
    {-5, -10, -15, -17, -20, -25, -30, -40, -45, -50, -65, -95, -140, -180, -300},
}};

// The coil and capacitor of a match at f, or none.
void matchInto(Antenna &a, double f, double Z0, double R, double X)
{
    const std::optional<Match> m = baseMatch(Z0, R, X);
    if (!m)
        return;
    // The coil and capacitor stay empty when baseMatch finds no match; magnitudes are stored
    // whatever the reactance signs.
    a.capacitor = std::abs(CapacitiveReactance(f, m->Xs));
    a.coil = std::abs(InductanceFromReactance(f, m->Xp));
}

double radialLength(double f, double d)
{
    // A quarter wavelength in centimetres, shortened by the dipole factor for the mast diameter.
    return 0.25 * DipoleShorteningFactor(f, d) * (300 / f * 100);
}

} // namespace

double curveX(Curve curve, double f, double d)
{
    const double lambda = 300 / f;
    if (curve == Curve::Rin12 || curve == Curve::Xin12)
        return lambda * 1000 / 2 / d;
    return lambda * 0.625 * 1000 / d;
}

CurveReading readCurve(Curve curve, double x)
{
    const auto &y = kY[static_cast<size_t>(curve)];
    // Out-of-range x returns value 0 tagged by side, so the caller can tell "off the curve" from a
    // real zero.
    if (x < kX.front())
        return {0, Reach::TooThick};
    if (x > kX.back())
        return {0, Reach::TooThin};
    return {curve::read(kX, y, x), Reach::OnCurve};   // a NaN reads 0
}

std::optional<Match> baseMatch(double Z0, double R, double X)
{
    // These are the coefficients of A·Xp² + B·Xp + C = 0, whose root makes the real part of the
    // shunted impedance equal Z0.
    const double A = Z0 - R, B = 2 * Z0 * X, C = Z0 * (R * R + X * X);
    double Xp;
    if (A == 0) {
        Xp = -C / B;
    } else {
        const double disc = B * B - 4 * A * C;
        if (disc < 0)
            return std::nullopt;
        // The root −B/(2A) − √disc/(2A); for B < 0 written as 2C/(√disc − B),
        // which stays exact as A goes to 0.
        const double s = std::sqrt(disc);
        Xp = B < 0 ? 2 * C / (s - B) : (-B - s) / (2 * A);
    }
    const double N = (X + Xp) * X * Xp + Xp * R * R;
    // N/D is the imaginary part left after the shunt; Xs is its negative, so the series element
    // cancels it.
    const double D = (X + Xp) * (X + Xp) + R * R;
    return Match{Xp, -N / D};
}

Antenna halfWave(double f, double d, double Z0, double R, double X)
{
    Antenna a;
    a.height = 150 / f * 100;
    a.radial = radialLength(f, d);
    matchInto(a, f, Z0, R, X);
    return a;
}

Antenna fiveEighths(double f, double d, double Z0, double R, double X)
{
    Antenna a;
    a.height = 0.625 * (300 / f * 100);
    a.radial = radialLength(f, d);
    matchInto(a, f, Z0, R, X);
    return a;
}

} // namespace monopole_match
