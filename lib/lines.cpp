// Transmission-line, impedance and ground functions of the shared library.

#include "lib/module1.h"
#include "lib/checked_math.h"
#include "platform/messages.h"

#include <array>
#include <cmath>
#include <cstddef>

using namespace module1_detail;

double WireImpedanceAboveGround(double L, double d, double h)
{
    // Average characteristic impedance of a horizontal wire over ground, from
    // the ratio of the wire's length to its height (image-wire model).
    const double ratio = quotient(4 * h, L);
    const double s = squareRoot(noOverflow(ratio * ratio) + 1);
    const double q = (s - 1) / (s + 1);
    return 60 * naturalLog(quotient(2000 * L * squareRoot(q), d));
}

double ShortedStubReactance(double Z0, double l, double lambda)
{
    return noOverflow(Z0 * std::tan(quotient(kTwoPi * l, lambda)));
}

double OpenStubReactance(double Z0, double l1, double l2, double lambda)
{
    return quotient(Z0, std::tan(quotient(kTwoPi * (l1 - l2), lambda)));
}

double SwrFromImpedance(double Z0, double R, double X)
{
    // A and B are the magnitudes of Z + Z0 and Z − Z0; their ratio gives the
    // reflection coefficient |ρ| = B/A and SWR = (1 + |ρ|)/(1 − |ρ|).
    const double A = std::sqrt(noOverflow((Z0 + R) * (Z0 + R) + X * X));
    const double B = std::sqrt(noOverflow((Z0 - R) * (Z0 - R) + X * X));
    if (A - B == 0) {
        rf::msgBox(QStringLiteral(" Aλλαξτε δεδομενα "), rf::Information | rf::OKOnly,
                   QStringLiteral("ΠΡΟΣΟΧΗ "));
        return 0;
    }
    return noOverflow((A + B) / (A - B));
}

void ParallelRcToSeries(double f, double rp, double cp)
{
    if (cp == 0) {
        Rs = rp;
        Xs = 0;
        return;   // Xp and Cs keep the values of the last call with a capacitance
    }
    Xp = -CapacitiveReactance(f, cp);
    const double ratio = rp / Xp;
    Rs = quotient(rp, noOverflow(ratio * ratio) + 1);
    Xs = noOverflow(Rs * rp / Xp);
    Cs = std::fabs(CapacitiveReactance(f, Xs));
}

double RadialGroundLoss(int16_t n)
{
    // Ground-loss resistance of buried quarter-wave radials (published
    // measurements over average soil).
    static constexpr std::array<double, 6> radials{4, 8, 16, 32, 64, 120};
    static constexpr std::array<double, 6> ohms{31.8, 21.4, 14.5, 9.3, 5.9, 4.1};
    // Outside the measured range the curve's end values stand: reading 0 Ω
    // there would make a vertical with a single radial look loss-free.
    if (n < radials.front())
        return ohms.front();
    if (n >= radials.back())
        return ohms.back();
    for (std::size_t i = 1; i < radials.size(); ++i) {
        if (radials[i - 1] <= n && n < radials[i])
            return ohms[i - 1] + (n - radials[i - 1]) * (ohms[i] - ohms[i - 1]) / (radials[i] - radials[i - 1]);
    }
    return ohms.back();   // not reached
}

void ShortMonopoleImpedance(double h, double d, double f)
{
    // Polynomial fits of the radiation resistance and reactance of a thin
    // monopole against its electrical height x (radians); the reactance adds
    // the transmission-line term of the conductor's thickness.
    const double lambda = quotient(300, f);
    const double x = noOverflow(kTwoPi * h / lambda);
    MonopoleR = noOverflow(19.94 * std::pow(x, 2) + 2.83 * std::pow(x, 4) + 0.19 * std::pow(x, 6)
                       + 0.1 * std::pow(x, 8));
    const double T = quotient(120 * (naturalLog(quotient(2000 * h, d)) - 1), std::tan(x));
    MonopoleX = noOverflow((23.96 * std::pow(x, 2) + 7.98 * x - 32.99 * std::pow(x, 3)
                        + 22.73 * std::pow(x, 4) - 4.17 * std::pow(x, 5))
                       - T);
}
