/*
 * Designs the L network that matches the antenna resistance R to the line Z0 and shows it on a
 * page section. `network` gives the reactances X1 and X2, and `elements` converts them into µH and
 * pF for the chosen low-pass or high-pass form. `design` sets which frames and pictures are
 * visible and where, writes the captions, and returns the inductance only when a pass has been
 * chosen.
 */
#include "pages/hf_verticals/tophat_matching.h"

#include "pages/hf_verticals/loaded_vertical_calc.h"
#include "platform/numbers.h"

#include <cmath>

namespace tophat {

using loaded_vertical::finite;
using loaded_vertical::kPi;
using loaded_vertical::kTwoPi;
using loaded_vertical::ratio;

std::optional<Network> network(double Z0, double R, double Q)
{
    // Equal resistances would make the divisor 2·Q·(Rh − Rl) zero, so no network is returned.
    if (Z0 == R)
        return std::nullopt;
    const double Rh = std::max(Z0, R), Rl = std::min(Z0, R);
    const double S = finite(std::sqrt(finite(std::pow(Rh, 2) + 4 * std::pow(Q, 2) * Rl * (Rh - Rl))));
    Network n{};
    // For example, Z0 = 50, R = 12.5 and Q = 1 give S = √4375 ≈ 66.14, X1 ≈ 807.2/75 ≈ 10.76 Ω and
    // X2 = 625/(50 + 10.76) ≈ 10.29 Ω.
    n.X1 = ratio(finite(Rh * S - std::pow(Rh, 2)), 2 * Q * (Rh - Rl));
    n.X2 = ratio(Rh * Rl, ratio(Rh, Q) + n.X1);
    return n;
}

bool closeToTheLine(double Z0, double R)
{
    const double r = ratio(Z0, R);
    // For example, Z0 = 50 and R = 47 give a ratio of 1.064, which is close. A zero R faults
    // inside `ratio`.
    return r >= 0.9 && r <= 1.1;
}

Elements elements(const Network &n, Pass pass, double f)
{
    // The low-pass form puts the coil on X2 and the capacitor on X1, and the high-pass form swaps
    // them. For example, |X| = 10.76 Ω at 7 MHz gives 10.76/43.98 ≈ 0.245 µH.
    const double coil = pass == Pass::Low ? n.X2 : n.X1, capacitor = pass == Pass::Low ? n.X1 : n.X2;
    return {ratio(std::fabs(coil), f * kTwoPi), ratio(1e6 / 2 / kPi, f * std::fabs(capacitor))};
}

std::optional<double> design(Section &s, double f, double Z0, double R, double Q, Pass pass)
{
    if (closeToTheLine(Z0, R))
        for (rf::Control *c : std::initializer_list<rf::Control *>{s.Frame5, s.Frame9, s.seriesCoil, s.seriesCapacitor,
                                                                    s.shuntCapacitor, s.shuntCoil})
            c->setVisibleFlag(false);
    const std::optional<Network> n = network(Z0, R, Q);
    if (!n)
        return std::nullopt;

    s.Frame5->setVisible(true);
    s.Frame9->setVisible(true);
    // The shunt element stands across the larger resistance.
    const bool lineSide = Z0 > R;
    s.Frame9->setLeft(lineSide ? s.frame9LineSide : s.frame9AntennaSide);
    s.Label34->setCaption(rf::fmt(n->X1, QStringLiteral("####0.00 Ω=X1")));
    s.Label35->setCaption(rf::fmt(n->X2, QStringLiteral("####0.00 Ω=X2")));
    // With no pass chosen, only the X1/X2 captions are shown and no value is returned.
    if (pass == Pass::Unchosen)
        return std::nullopt;

    const Elements e = elements(*n, pass, f);
    const bool low = pass == Pass::Low;
    s.seriesCoil->setVisible(low);
    s.shuntCapacitor->setVisible(low);
    s.seriesCapacitor->setVisible(!low);
    s.shuntCoil->setVisible(!low);
    for (rf::Image *shunt : {s.shuntCapacitor, s.shuntCoil})
        shunt->setLeft(lineSide ? s.shuntLineSide : s.shuntAntennaSide);
    const QString coilCaption = QStringLiteral("Πηνιο προσαρμογης L="),
                  capacitorCaption = QStringLiteral("Πυκνωτης προσαρμογης C=");
    s.Frame5->setCaption(low ? coilCaption : capacitorCaption);
    s.Frame9->setCaption(low ? capacitorCaption : coilCaption);
    const QString microhenry = QStringLiteral("####0.00 μΗ"), picofarad = QStringLiteral("####0.00 pF");
    s.Label3->setCaption(rf::fmt(low ? e.L : e.C, low ? microhenry : picofarad));
    s.Label7->setCaption(rf::fmt(low ? e.C : e.L, low ? picofarad : microhenry));
    // The inductance is returned in both pass forms, not only for the series coil.
    return e.L;
}

} // namespace tophat
