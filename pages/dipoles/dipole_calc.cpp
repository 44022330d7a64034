/*
 * Closed-form dipole dimensions, all derived from wavelength = 300 / f. Each function returns a
 * plain struct or number and keeps no state.
 */
#include "pages/dipoles/dipole_calc.h"

#include <cmath>

namespace dipoles {

double wavelength(double f) { return 300 / f; }

// For λ = 20 this gives 20 · 0.95 / 4 = 4.75.
double wireDipoleHalf(double lambda) { return lambda * 0.95 / 4; }

double selfSupportingFactor(double ratio) { return 0.997 - 0.561 * std::pow(ratio, -0.4); }

WideBandDipole wideBandDipole(double f)
{
    const double lambda = wavelength(f);
    WideBandDipole d{};
    d.overall = 0.45 * lambda;
    d.gap = 0.0114 * lambda;
    d.spacing = 0.0114 * lambda;
    d.minHeight = 0.11 * lambda;
    d.bandwidth = 0.133 * f;
    return d;
}

LowFoldedDipole lowFoldedDipole(double f)
{
    const double lambda = wavelength(f);
    // 142.5 / f equals 0.475 λ, since 300 · 0.475 = 142.5.
    return {142.5 / f, 0.05 * lambda};
}

ReflectorDipole reflectorDipole(double f)
{
    ReflectorDipole r{};
    r.lambda = wavelength(f);
    r.quarter = r.lambda / 4;
    r.dipole = r.lambda * 0.95 / 2;
    r.half = r.dipole / 2;
    r.reflector = r.dipole * 1.05;
    r.spacing = r.lambda * 0.13;
    // The reflector height is a fixed 3, and the dipole height adds spacing on top of it.
    r.reflectorHeight = 3;
    r.dipoleHeight = r.spacing + r.reflectorHeight;
    return r;
}

ShortLoadedDipole shortLoadedDipole(double f, double lengthPercent, double positionPercent, double reactance)
{
    const double pi = 4 * std::atan(1.0);
    ShortLoadedDipole d{};
    d.fullSize = 142.5 / f;
    // At 7.125, fullSize is 20, so 60 % gives a length of 12, and a position of 50 % gives 0.5 ·
    // 12 / 2 = 3.
    d.length = lengthPercent / 100 * d.fullSize;
    d.coilPosition = positionPercent / 100 * d.length / 2;
    d.inductance = reactance / (2 * pi * f);   // XL in Ω, f in MHz: µH
    return d;
}

} // namespace dipoles
