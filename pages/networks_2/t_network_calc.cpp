/*
 * Evaluates the T arms as reactances. The phase designs go through normalised, and each arm is −Ro
 * divided by one normalised value. The Q designs go through qMagnitudes, whose three magnitudes
 * the high-pass and low-pass forms sign oppositely. Both kinds subtract Xk from arm 2 only.
 */
#include "pages/networks_2/t_network_calc.h"

#include <cmath>

namespace t_network {

Normalised normalised(double N, double phi)
{
    const double s = std::sin(phi), k = std::cos(phi);
    return {-s / (1 - k * std::sqrt(1 / N)), s, -s / (1 - k * std::sqrt(N))};
}

Arms TStepUp(double N, double phi, double Ro, double Xk)
{
    const Normalised n = normalised(N, phi);
    // With N = Rk/Rπ, Ro/√N equals Rπ, so −Ro/a reduces to (Ro − Rπ·cos φ)/sin φ.
    return {-Ro / n.a, -Ro / n.c - Xk, -Ro / n.b};
}

Arms TStepDown(double N, double phi, double Ro, double Xk)
{
    const Normalised n = normalised(N, phi);
    return {-Ro / n.c, -Ro / n.a - Xk, -Ro / n.b};
}

double minimumQ(double Rp, double Rk) { return std::sqrt(Rp / Rk - 1); }

namespace detail {
// The magnitudes of arms 1 and 3 and the sign-free part of arm 2.
struct QMagnitudes {
    double X1, X2, X3;
};
QMagnitudes qMagnitudes(double Rp, double Rk, double Q)
{
    const double m = std::sqrt(Rk * (Q * Q + 1) / Rp - 1);
    const double X1 = Rp * m;
    // The divisor 1 + X1/(Q·Rp) is 1 + m/Q; e.g. Rp = 50, Rk = 25, Q = 2: m = √1.5 ≈ 1.225, X1 ≈
    // 61.2, X2 = 50, X3 = 125/3.225 ≈ 38.8.
    return {X1, Q * Rk, ((Q * Q + 1) * Rk / Q) / (1 + X1 / (Q * Rp))};
}
} // namespace detail

Arms HighPassT(double Rp, double Rk, double Xk, double Q)
{
    const detail::QMagnitudes x = detail::qMagnitudes(Rp, Rk, Q);
    return {-x.X1, -x.X2 - Xk, x.X3};
}

Arms LowPassT(double Rp, double Rk, double Xk, double Q)
{
    const detail::QMagnitudes x = detail::qMagnitudes(Rp, Rk, Q);
    return {x.X1, x.X2 - Xk, -x.X3};
}

} // namespace t_network
