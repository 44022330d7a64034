#pragma once
// The response of an LC ladder between equal source and load resistances,
// worked out here on its own (chain matrices of the arms), so that the
// filter pages' element values can be checked by what the filter they
// draw actually does, not by the formulas that made them.
//
// Units as the pages show them: MHz, µH, pF, Ω.

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

namespace laddertest {

using Z = std::complex<double>;
using Impedance = std::function<Z(double f)>;   // arm impedance at f MHz

inline double omega(double f) { return 2 * std::acos(-1.0) * f * 1e6; }

inline Impedance coil(double L)
{
    return [L](double f) { return Z(0, omega(f) * L * 1e-6); };
}
inline Impedance capacitor(double C)
{
    return [C](double f) { return Z(0, -1 / (omega(f) * C * 1e-12)); };
}
inline Impedance inSeries(Impedance a, Impedance b)
{
    return [a, b](double f) { return a(f) + b(f); };
}
inline Impedance inParallel(Impedance a, Impedance b)
{
    return [a, b](double f) { return a(f) * b(f) / (a(f) + b(f)); };
}

struct Arm {
    bool shunt;   // across the line; otherwise in series with it
    Impedance z;
};
inline Arm shunt(Impedance z) { return {true, std::move(z)}; }
inline Arm series(Impedance z) { return {false, std::move(z)}; }

// Insertion loss in dB of the ladder between two resistances R:
// 20·log10 |A·R + B + C·R² + D·R| / (2R) of its chain matrix.
inline double lossDb(const std::vector<Arm> &ladder, double R, double f)
{
    Z A = 1, B = 0, C = 0, D = 1;
    for (const Arm &arm : ladder) {
        const Z z = arm.z(f);
        if (arm.shunt) {
            A += B / z;
            C += D / z;
        } else {
            B += A * z;
            D += C * z;
        }
    }
    return 20 * std::log10(std::abs(A * R + B + C * R * R + D * R) / (2 * R));
}

} // namespace laddertest
