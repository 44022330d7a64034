#include "pages/networks_1/networks_calc.h"

#include <cmath>

namespace networks {

LReactances lNetwork(double Rp, double Rk, double Xk, bool highPass)
{
    if (Rp > Rk) {
        const double k = Rp / Rk;
        const double q = std::sqrt(k - 1);
        if (highPass)
            return {LArrangement::SourceSide, Rp / q, -Xk - q * Rp / k};
        return {LArrangement::SourceSide, -Rp / q, q * Rp / k - Xk};
    }
    if (Rp == Rk)
        return {LArrangement::SeriesOnly, 0, 0.0 - Xk};   // +0 for Xk = 0
    const double a = Rp - Rk;
    const double b = 2 * Rp * Xk;
    const double c = Rp * (Xk * Xk + Rk * Rk);
    const double D = b * b - 4 * a * c;
    const double X1 = highPass ? -b / (2 * a) - std::sqrt(D) / (2 * a) : -b / (2 * a) + std::sqrt(D) / (2 * a);
    const double X2 = -(Rk * Rk * X1 + Xk * X1 * (Xk + X1)) / ((Xk + X1) * (Xk + X1) + Rk * Rk);
    return {LArrangement::AntennaSide, X1, X2};
}

} // namespace networks
