// Shortening-factor curves, the Hentenna factor and the resonant length of a
// half-wave element.
//
// The curves are digitised from published graphs of the factor against the
// conductor's slenderness (a wavelength or length over the diameter). Inside
// a graph a value is read on the straight line between the two neighbouring
// points, a point belonging to the interval that starts there; outside it
// every curve has its own end rule, kept as the graphs were used, including
// the steps at the ends of the length-ratio curves and of curve E.

#include "lib/module1.h"
#include "lib/checked_math.h"
#include "lib/curve_reader.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

using namespace module1_detail;

namespace {

using curve::Point;

// The curve's segment around x; the callers apply the end rules first, and
// what no segment holds (only a NaN gets here) reads as the last point.
double interpolate(std::span<const Point> points, double x)
{
    return curve::segment(points, x).value_or(points.back().y);
}

// K against (λ/2)/d.
constexpr std::array<Point, 32> kDipoleCurve{{
    {10, 0.925}, {15, 0.935}, {20, 0.942}, {30, 0.951}, {40, 0.955},
    {50, 0.957}, {60, 0.9575}, {70, 0.958}, {80, 0.9605}, {90, 0.961},
    {100, 0.962}, {200, 0.967}, {300, 0.968}, {400, 0.969}, {500, 0.97},
    {600, 0.9703}, {700, 0.9706}, {800, 0.9713}, {900, 0.9716}, {1000, 0.972},
    {2000, 0.975}, {3000, 0.976}, {4000, 0.977}, {5000, 0.978}, {6000, 0.9782},
    {7000, 0.9784}, {8000, 0.9786}, {9000, 0.9788}, {10000, 0.979},
    {100000, 0.98}, {1000000, 0.983}, {10000000, 0.985},
}};

// K against element length / diameter.
constexpr std::array<Point, 28> kLengthRatioCurve{{
    {20, 0.83}, {25, 0.855}, {30, 0.87}, {40, 0.885}, {50, 0.895},
    {60, 0.9025}, {70, 0.90725}, {80, 0.912}, {90, 0.916}, {100, 0.918},
    {150, 0.928}, {200, 0.935}, {300, 0.9425}, {400, 0.948}, {500, 0.952},
    {600, 0.954}, {700, 0.956}, {800, 0.958}, {900, 0.959}, {1000, 0.96},
    {1500, 0.963}, {2000, 0.964}, {3000, 0.966}, {4000, 0.967}, {5000, 0.9675},
    {6000, 0.968}, {8000, 0.969}, {10000, 0.97},
}};

// The same factors against half wavelength / diameter.
constexpr std::array<Point, 28> kHalfWaveRatioCurve{{
    {24.1, 0.83}, {29.4, 0.855}, {34.5, 0.87}, {45.2, 0.885}, {55.9, 0.895},
    {66.5, 0.9025}, {77.2, 0.90725}, {87.7, 0.912}, {98.3, 0.916}, {108.9, 0.918},
    {161.6, 0.928}, {213.9, 0.935}, {318.3, 0.9425}, {421, 0.948}, {525.2, 0.952},
    {628.9, 0.954}, {732.2, 0.956}, {835, 0.958}, {938.5, 0.959}, {1041.7, 0.96},
    {1557.6, 0.963}, {2074.7, 0.964}, {3105.6, 0.966}, {4136.5, 0.967}, {5167.9, 0.9675},
    {6198.3, 0.968}, {8255.9, 0.969}, {10309.2, 0.97},
}};

// Curve C: K against λ/d.
constexpr std::array<Point, 13> kCurveC{{
    {20, 0.925}, {40, 0.945}, {60, 0.95}, {100, 0.956}, {200, 0.962},
    {400, 0.967}, {600, 0.969}, {1000, 0.971}, {2000, 0.974}, {4000, 0.976},
    {6000, 0.977}, {10000, 0.978}, {20000, 0.979},
}};

// Curve E: K against λ/d.
constexpr std::array<Point, 7> kCurveE{{
    {50, 0.913}, {100, 0.93}, {200, 0.943}, {600, 0.957}, {2000, 0.964},
    {6000, 0.968}, {20000, 0.972},
}};

// Hentenna dimension factor against λ/d (decreasing).
constexpr std::array<Point, 22> kHentennaCurve{{
    {16.6, 0.455}, {20, 0.433}, {25, 0.425}, {33.3, 0.42}, {50, 0.412},
    {71.43, 0.406}, {100, 0.398}, {166.6, 0.391}, {333.3, 0.381}, {500, 0.377},
    {714.3, 0.3745}, {1000, 0.371}, {3333.3, 0.363}, {5000, 0.361}, {7143, 0.3605},
    {10000, 0.358}, {12500, 0.3578}, {20000, 0.356}, {33333, 0.3546}, {50000, 0.353},
    {71428, 0.3525}, {100000, 0.3515},
}};

// The two length-ratio curves share their ends: 0.83 at and below the first
// point, 0.97 exactly at the last, 0.98 beyond it.
double lengthRatioLookup(std::span<const Point> curve, double x)
{
    if (x <= curve.front().x)
        return 0.83;
    if (x == curve.back().x)
        return 0.97;
    if (x > curve.back().x)
        return 0.98;
    return interpolate(curve, x);
}

} // namespace

double DipoleShorteningFactor(double f, double d)
{
    const double lambda = quotient(300, f);
    const double x = quotient(noOverflow(lambda * 1000) / 2, d);
    if (x < 10)
        return 0.925;
    if (x >= 10000000)
        return 0.985;
    return interpolate(kDipoleCurve, x);
}

double ShorteningFactorByLengthRatio(double x)
{
    return lengthRatioLookup(kLengthRatioCurve, x);
}

double ShorteningFactorByHalfWaveRatio(double x)
{
    return lengthRatioLookup(kHalfWaveRatioCurve, x);
}

double ShorteningFactorCurveC(double f, double d)
{
    const double lambda = quotient(299.8, f);
    const double x = quotient(noOverflow(1000 * lambda), d);
    if (x < 20)
        return 0.925;
    if (x >= 20000)
        return 0.979;
    return interpolate(kCurveC, x);
}

double ShorteningFactorCurveE(double f, double d)
{
    const double lambda = quotient(300, f);
    const double x = quotient(noOverflow(1000 * lambda), d);
    if (x < 50)
        return quotient(1, quotient(1, x / 2) + 1);   // x / (x + 2)
    if (x == 20000)
        return 0.972;
    if (x > 20000)
        return 0.98;
    return interpolate(kCurveE, x);
}

double HentennaFactor(double f, double d)
{
    const double lambda = quotient(300, f);
    const double x = quotient(noOverflow(1000 * lambda), d);
    if (x < 16.6)
        return 0.455;
    if (x >= 100000)
        return 0.3515;
    return interpolate(kHentennaCurve, x);
}

double HalfWaveElementLength(double f, double d)
{
    // Curve fit of the resonant length of a cylindrical half-wave element
    // against its diameter in wavelengths.
    const double lambdaCm = quotient(29980, f);
    const double r = 0.1 * d / lambdaCm;
    const double fit = (-0.4327718 * power(r, 0.2078146)
                        + (0.1793871 * power(r, 0.1996231) + 0.0073443) * std::exp(-0.075857))
                       + 0.51793;
    double length = lambdaCm * fit * 1.0472;
    if (!(lambdaCm / 2 > length))
        length = lambdaCm / 2;   // never longer than half a wavelength
    length /= 100;
    return length < 0 ? 0 : length;
}

double HalfWaveShorteningFactor(double f, double d)
{
    const double lambda = quotient(300, f);
    const double y = quotient(noOverflow(lambda * 1000) / 2, d);
    if (10 <= y && y <= 10000000)
        return DipoleShorteningFactor(f, d);
    return 2 * HalfWaveElementLength(f, d) / lambda;
}

double RatioCorrection(double a, double b)
{
    const double q = quotient(a, b);
    if (q < 1)
        return 0;
    return 1 + 0.022 * (q - 1);
}
