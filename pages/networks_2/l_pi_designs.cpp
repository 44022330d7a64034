#include "pages/networks_2/l_pi_designs.h"

#include "pages/networks_2/phase_network.h"

#include <cmath>

namespace phase_network {

// Converts series to parallel: Rp = Rk + Xk²/Rk and Xp = Xk + Rk²/Xk. For example, Rk 50 and Xk 50
// give Rp 100 and Xp 100. Xk = 0 returns kAbsent, which also avoids dividing by zero.
ParallelAntenna parallelAntenna(double Rk, double Xk)
{
    if (Xk == 0)
        return {Rk, kAbsent};
    return {Rk + Xk * Xk / Rk, Xk + Rk * Rk / Xk};
}

// Uses parallel reactances, 1/X = 1/Xwanted − 1/Xp. With Xwanted 50 and Xp 100: 1/(0.02 − 0.01) =
// 100 Ω. Equal values are caught first, since they would divide by zero.
double shuntWith(double Xwanted, double Xp)
{
    if (Xp == Xwanted)
        return kAbsent;
    return 1 / (1 / Xwanted - 1 / Xp);
}

Reactances ShuntAtAntenna(double n, double R, int shuntSign, int seriesSign, double Xp)
{
    // Since n = R/Rπ, R·√(n−1)/n equals Rπ·√(n−1). For R 200 and Rπ 50 (n 4): X3 = ±86.6 Ω and the
    // shunt = ±115.5 Ω before Xp is folded in.
    const double X3 = seriesSign * R * std::sqrt(n - 1) / n;
    const double Xsh = shuntSign * R / std::sqrt(n - 1);
    return {kAbsent, shuntWith(Xsh, Xp), X3};
}

Reactances ShuntAtTransmitter(double n, double Rpi, int shuntSign, int seriesSign, double Xk)
{
    const double X1 = shuntSign * Rpi / std::sqrt(n - 1);
    // The antenna's own Xk is subtracted, so the series element placed is only the remaining
    // reactance.
    const double X3 = seriesSign * Rpi * std::sqrt(n - 1) / n - Xk;
    return {X1, kAbsent, X3};
}

namespace l_pi_designs {
// The normalised shunt reactances at the higher (a) and lower (c) resistance
// end and the series one (b).
struct PiNormalised {
    double a, b, c;
};
PiNormalised piNormalised(double N, double phi)
{
    return {-std::sin(phi) / (1 - std::cos(phi) / std::sqrt(N)), std::sin(phi),
            -std::sin(phi) / (1 - std::sqrt(N) * std::cos(phi))};
}
} // namespace l_pi_designs

using l_pi_designs::piNormalised;
using l_pi_designs::PiNormalised;

Reactances PiStepUp(double N, double phi, double R0, double Xp)
{
    const PiNormalised k = piNormalised(N, phi);
    // Step-up puts c, the lower-resistance end, at the transmitter, and folds the antenna's Xp
    // into the higher-resistance shunt a. PiStepDown swaps the two ends.
    return {R0 * k.c, shuntWith(R0 * k.a, Xp), R0 * k.b};
}

Reactances PiStepDown(double N, double phi, double R0, double Xp)
{
    const PiNormalised k = piNormalised(N, phi);
    return {R0 * k.a, shuntWith(R0 * k.c, Xp), R0 * k.b};
}

} // namespace phase_network
