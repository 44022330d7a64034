#include "pages/coils/aircoil_calc.h"

#include "lib/module1.h"

#include <cmath>

namespace aircoil {

// ---- single-layer solenoid ----------------------------------------------------------

double meanDiameter(double formerD, double wireD) { return formerD + wireD / 10; }

double solenoidInductance(double meanD, double turns, double length)
{
    const double dn = meanD * turns;
    return dn * dn / (kWheelerDiameter * meanD + kWheelerLength * length);
}

double lengthFromPitch(double turns, double pitch, double wireD) { return (turns * pitch + 1) * wireD * 0.1; }

double pitchFromLength(double length, double wireD, double turns) { return (10 * length - wireD) / wireD / turns; }

double solenoidWireLength(double meanD, double turns, double length, double wireD)
{
    // One turn is one step of a helix: circumference 3.14·D (the workshop
    // value of π the winding tables use) and axial advance s.
    const double advance = (length - wireD / 10) / turns;
    const double circumference = 3.14 * meanD;
    return std::sqrt(circumference * circumference + advance * advance) * turns / 100;
}

double turnsForLength(double inductance, double meanD, double length)
{
    return std::sqrt((kWheelerDiameter * meanD + kWheelerLength * length) * inductance) / meanD;
}

double turnsForPitch(double inductance, double meanD, double wireD, double pitch)
{
    const double a = meanD * meanD;
    const double b = -10.16 * pitch * wireD * inductance;   // 10.16 = 101.6 / 10 (dσ in mm)
    const double c = -(kWheelerDiameter * meanD + 10.16 * wireD) * inductance;
    const double h = -b / (2 * a);
    return h + std::sqrt(h * h - c / a);
}

double meanDiameterFor(double inductance, double turns, double length)
{
    // L·(45.72·D + 101.6·l) = D²N² is a quadratic in D; its positive root.
    const double n2 = turns * turns;
    const double h = kWheelerDiameter * inductance / 2 / n2;
    return std::sqrt(kWheelerLength * length * inductance / n2 + h * h) + h;
}

double lengthFor(double inductance, double turns, double meanD)
{
    return (turns * turns * meanD * meanD / inductance - kWheelerDiameter * meanD) / kWheelerLength;
}

// ---- hairpin ------------------------------------------------------------------------------

namespace {
const double kPi = 4 * std::atan(1.0);
double phaseConstant(double f) { return 2 * kPi * f / 300; }   // rad/m, λ = 300/f m
} // namespace

double twoWireImpedance(double spacing, double wireD)
{
    const double ratio = spacing / wireD;
    const double x = 2 * ratio * ratio - 1;
    return 60 * std::log(x + std::sqrt(x * x - 1));
}

double hairpinLength(double f, double inductance, double z0)
{
    // A shorted line of length M has the input reactance Z0·tan(βM); equal
    // to X = 2πfL at M = atan(X/Z0)/β, always under a quarter wavelength.
    const double reactance = 2 * kPi * f * inductance;
    return std::atan(reactance / z0) * 1000 / phaseConstant(f);
}

double hairpinInductance(double f, double length, double z0)
{
    const double reactance = z0 * std::tan(phaseConstant(f) * length / 1000);
    return (reactance / 2) / kPi / f;
}

// ---- single turn ----------------------------------------------------------------------------
// The handbook forms are written with 2.303·log10, kept as printed: 2.303 is
// not exactly ln 10, and the results are the published ones.

double circularTurnInductance(double a, double wireD)
{
    const double r = a / 2;
    return 0.01257 * r * (2.303 * std::log(16 * r / wireD) / std::log(10.0) - 2);
}

double squareTurnInductance(double a, double wireD)
{
    return 0.008 * a * (2.303 * std::log(2 * a / wireD) / std::log(10.0) + wireD / (2 * a) - 0.774);
}

// ---- multilayer coil ---------------------------------------------------------------------------

MultilayerCoil multilayerCoil(double inductance, double formerD, double wireD, int layers)
{
    MultilayerCoil c;
    const double n = layers, L = inductance, d0 = wireD;
    c.thickness = n * d0;
    // A winding of thickness t on a former of diameter d1 spans the
    // diameters d1 to d1 + 2t: its mean turn has the diameter d1 + t.
    const double Dm = formerD + c.thickness;
    c.meanD = Dm;
    // The inductance formula multiplied out, a·N² + b·N + c0 = 0, with
    // w = (N/n + 1)·d0 (85.344 = 0.84 × 101.6, 65.024 = 0.64 × 101.6).
    const double a = Dm * Dm;
    const double b = -101.6 * d0 * L / n - 65.024 * d0 * d0 * L / Dm;
    const double c0 = -45.72 * Dm * L - 101.6 * d0 * L - 85.344 * c.thickness * L -
                      65.024 * c.thickness * d0 * L / Dm;
    c.discriminant = b * b - 4 * a * c0;
    c.turns = (-b + std::sqrt(c.discriminant)) / 2 / a;
    c.length = (c.turns / n + 1) * d0;
    c.ratio = c.meanD / c.length;
    c.wireLength = 3.14159265358979 * c.meanD * c.turns / 100;
    return c;
}

// ---- printed VHF/UHF inductors -------------------------------------------------------------------

double stripInductance(double h, double w, double b)
{
    return 0.00508 * (b / 25.4) * (std::log(2 * b / (h + w)) + 0.5 + 0.2235 * (h + w) / b);
}

double wireOverPlaneInductance(double h, double b, double d)
{
    // The wire and its image in the plane form a rectangular loop 2h high;
    // the mutual terms are the square roots of the loop's diagonal.
    const double r = d / 2;
    const double diagonal = std::sqrt(b * b + 4 * h * h);
    const double alongWire = std::sqrt(b * b + r * r);
    const double x = (2 * h / r) * (b + alongWire) / (b + diagonal);
    return 0.0004606 * b * Log10V(x) + 0.0002 * (diagonal - alongWire + b / 4 - 2 * h + r);
}

} // namespace aircoil
