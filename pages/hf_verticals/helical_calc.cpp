#include "pages/hf_verticals/helical_calc.h"

#include <cmath>

namespace hf_verticals {

namespace {
// π and 2π as the published worked examples carry them.
constexpr double kHelixPi = 3.14159265358979;
constexpr double kHelixTwoPi = 6.28318530717958;
} // namespace

HelicalVertical helicalVertical(double f, double d, double Z0)
{
    // The antenna is taken as 5 Ω at its foot; C1 has three times that.
    constexpr double R = 5, k = 3;
    HelicalVertical h;
    h.lambda = 300 / f;
    h.Lw = h.lambda / 2;
    h.H = 0.05 * h.lambda;
    h.Lr = 1.05 * h.H;
    // The wire climbs H in turns of circumference π·d.
    h.N = std::sqrt(h.Lw * h.Lw - h.H * h.H) * 1000 / (kHelixPi * d);
    h.p = 1000 * h.H / h.N;
    // Single-layer coil in centimetres: diameter d/10, length 100·H.
    h.Lh = std::pow(h.N * d / 10, 2) / (101.6 * 100 * h.H + 45.72 * d / 10);
    h.XL = kHelixTwoPi * f * h.Lh;
    // The top capacitance that resonates the winding, and the disc of it.
    h.Ct = 1e6 / (kHelixTwoPi * f * h.XL);
    h.Dt = h.Ct / 35.368;
    h.XC1 = k * R;
    h.Xp = Z0 * std::sqrt(R / (Z0 - R));
    h.Xs = R * Z0 / h.Xp + h.XC1;
    h.C1 = 1e6 / (kHelixTwoPi * f * h.XC1);
    h.C2 = 1e6 / (kHelixTwoPi * f * h.Xp);
    h.Lm = h.Xs / (kHelixTwoPi * f);
    return h;
}

VariablePitchHelical variablePitchHelical(double f, double d1, double d2)
{
    VariablePitchHelical v;
    v.lambda = 300 / f;
    // Above 14.5 MHz the winding is taller in wavelengths.
    v.H = (f > 14.5 ? 0.08513 : 0.02377) * v.lambda;
    v.s = v.H / 6;
    v.W = v.lambda / 100;
    const double pitch[6] = {1, 3, 6, 12, 24, 48};   // wire diameters per turn
    const double turn = kHelixPi * (d1 + d2) / 1000;       // m of wire in one turn
    for (int i = 0; i < 6; ++i) {
        v.N[i] = 1000 * v.s / (pitch[i] * d1);
        v.wire += std::sqrt(std::pow(v.N[i] * turn, 2) + v.s * v.s);
    }
    return v;
}

} // namespace hf_verticals
