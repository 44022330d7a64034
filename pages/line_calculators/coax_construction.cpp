/*
 * Computes a coaxial line's per-metre capacitance and inductance, its lossless and lossy
 * impedance, the skin depth, and the cross-sections that carry RF current in its conductors.
 * Diameters arrive in mm and resistivities in μΩ·cm, and each is converted to SI inside the
 * function that uses it. The δ that sk returns in metres is the depth that InnerSkinArea and
 * OuterSkinArea expect.
 */
#include "pages/line_calculators/coax_construction.h"

#include <cmath>

namespace coax_construction {

namespace {
const double kPi = 4.0 * std::atan(1.0);
const double kMu0 = 4 * kPi * 1e-7;
} // namespace

double Capacity(double d1, double d2, double er)
{
    return 1e-9 * (1.0 / 18) * er / std::log(d2 / d1);
}

double Inductancy(double d1, double d2)
{
    return 2e-7 * std::log(d2 / d1);
}

double Z0c(double d1, double d2, double er)
{
    return (1 / std::sqrt(er)) * 60 * std::log(d2 / d1);
}

double Z0New(double f, double R, double L, double G, double C)
{
    const double w = 2 * kPi * f * 1e6;
    return std::pow(std::sqrt(R * R + (w * L) * (w * L)) / std::sqrt(G * G + (w * C) * (w * C)), 0.5);
}

double sk(double f, double mur, double rho)
{
    return std::pow(rho * 1e-8 / (f * 1e6 * kPi * kMu0 * mur), 0.5);
}

SkinArea InnerSkinArea(double d1, double delta, double rho)
{
    // mm diameter to metre radius: d1 = 2 mm gives r1 = 0.001 m.
    const double r1 = d1 * 0.001 / 2;
    // When r1 is many times δ the exponential vanishes, leaving A ≈ 2π·δ·(r1 − δ).
    const double A = 2 * kPi * delta * (delta * (std::exp(-r1 / delta) - 1) + r1);
    return {A, rho * 1e-8 / A};
}

SkinArea OuterSkinArea(double d2, double d3, double delta, double rho)
{
    const double r2 = d2 * 0.001 / 2, r3 = d3 * 0.001 / 2;
    // When the wall r3 − r2 is many times δ the exponential vanishes, leaving A ≈ 2π·δ·(r2 + δ).
    const double A = 2 * kPi * delta * (r2 + delta - (r3 + delta) * std::exp((r2 - r3) / delta));
    return {A, rho * 1e-8 / A};
}

} // namespace coax_construction
