/*
 * Rescales a stored reference Yagi design to the user's frequency, element diameter and length
 * addition, and formats the result as three report texts. compose converts each element's
 * reference values to metres or millimetres by the design's units and carries every length to the
 * new frequency and diameter through L2, which compares the two thin-wire functions of log10(2λ/d)
 * at both points. It also scales the positions by the new wavelength. design finds a design by
 * name in designs(), and bco is a separate boom-lengthening formula.
 */
#include "pages/yagi/yagi_report.h"

#include "lib/module1.h"
#include "platform/numbers.h"

#include <QStringList>
#include <cmath>
#include <cstring>

namespace yagi_report {

namespace {
constexpr double kLight = 299.8;   // c in m·MHz, as the designs were worked out

// Wavelength in metres for f in MHz; for example, f = 144 gives 299.8 / 144 ≈ 2.082 m.
double wavelength(double f) { return kLight / f; }

// The two thin-wire length functions of x = log10(2λ/d).
double omega(double x) { return 430.8 * x - 339; }
double halfLength(double x) { return 0.5 - (3.19 * x + 33.25 - 0.35 * x * x) / (861.6 * x - 678); }

QString lines(const QStringList &l) { return l.join(CrLf()); }

// A reference value in metres (lengths) or millimetres (diameters).
double metres(double v, Unit unit, double lambda0) { return unit == Unit::RefWavelengths ? v * lambda0 : v; }
// RefWavelengths diameters are fractions of λ0 in metres, so the factor 1000 gives mm; for
// example, 0.005 λ0 at λ0 = 2 m is 10 mm. Other units pass through unchanged.
double millimetres(double v, Unit unit, double lambda0)
{
    return unit == Unit::RefWavelengths ? v * lambda0 * 1000 : v;
}

// The input resistance: a number through its mask, any other text ("μ.δ",
// none given) as it stands, without unit.
QString resistanceText(const char *rin)
{
    const QString text = QString::fromUtf8(rin);
    bool isNumber = false;
    const double r = text.toDouble(&isNumber);
    return isNumber ? rf::fmt(r, QStringLiteral("####0.## Ω")) : text;
}
} // namespace

double L2(double f0, double f, double d0, double d, double L0)
{
    const double lambda0 = wavelength(f0), lambda = wavelength(f);
    const double x0 = std::log10(2 * lambda0 / (d0 / 1000));
    const double x = std::log10(2 * lambda / (d / 1000));
    // r compares the thin-wire half length at the reference with the reference length in
    // wavelengths, and q carries the excess (1 − r) over by Ω(x0)/Ω(x). With f = f0 and d = d0, x
    // = x0 and q = r, so the result is λ0 · H(x0) / r = L0.
    const double r = halfLength(x0) / (L0 / lambda0);
    const double q = 1 - (1 - r) * omega(x0) / omega(x);
    return lambda * halfLength(x) / q;
}

double kBrenquil(double w) { return 0.991 - 0.849 * std::pow(w, 0.45); }

// For example, f = 144 and dBoom = 20 give λ ≈ 2.082 and x ≈ 0.0096, so the lengthening is about
// 2082 · 9.2e-5 · 23.0 ≈ 4.4 mm.
double bco(double f, double dBoom)
{
    const double lambda = wavelength(f);
    const double x = dBoom / (1000 * lambda);
    return 1000 * lambda * x * x * (25.195 - 229 * x);
}

const Design *design(const char *name)
{
    // This is an exact strcmp match over designs(), and the first design with the name wins.
    for (const Design &d : designs())
        if (std::strcmp(d.name, name) == 0)
            return &d;
    return nullptr;
}

Report compose(const Design &design, double f, double d, double c)
{
    Report r;
    r.N = design.N;
    r.lambda = wavelength(f);
    const double lambda0 = wavelength(design.f0);
    // Only MetresAtF0 positions are scaled by λ/λ0. Any other position unit is taken as
    // wavelengths and multiplied by λ.
    const double positionScale = design.positionUnit == Unit::MetresAtF0 ? r.lambda / lambda0 : r.lambda;

    // Positions: the reflector (element 0) and the directors; the dipole is
    // the origin. The boom runs from the reflector to the last director.
    const auto &el = design.elements;
    r.positions.push_back(el[0].s * positionScale);
    for (std::size_t k = 2; k < el.size(); ++k)
        r.positions.push_back(el[k].s * positionScale);
    // The boom is s0 plus the last director. A 2-element design has only s0 in positions, so
    // back() would count s0 twice; the size test prevents that.
    r.boom = r.positions.front() + (el.size() > 2 ? r.positions.back() : 0);

    for (std::size_t k = 0; k < el.size(); ++k) {
        if (k == 1 && design.halfWaveDipole) {
            // The dipole uses the user's diameter d converted to metres and the new λ, not its
            // reference entry.
            r.lengths.push_back(kBrenquil((d / 1000) / r.lambda) * r.lambda / 2);
            continue;
        }
        // Each element keeps its own reference diameter d0, but all of them are rescaled to the
        // single user diameter d.
        r.lengths.push_back(L2(design.f0, f, millimetres(el[k].d0, design.diameterUnit, lambda0), d,
                               metres(el[k].L0, design.lengthUnit, lambda0)));
    }

    const QString cm = QStringLiteral("####0.## cm");
    QStringList summary{
        QStringLiteral("  Συχνοτητα    f = ") + rf::numText(f) + QStringLiteral(" MHz."),
        QStringLiteral("   Μηκος κύματος       λ = ") + rf::fmt(r.lambda, QStringLiteral("######0.## m")),
        QStringLiteral("   Πληθος στοιχειων Ν = ") + rf::fmt(design.N, QStringLiteral("####")),
        QString::fromUtf8(design.boomLine) + rf::fmt(r.boom * 100, cm),
        QStringLiteral("   Απολαβη G = ") + rf::fmt(design.G, QStringLiteral("####0.## dbd")),
    };
    if (design.EO)
        summary << QStringLiteral("   Λογος E/O = ") + rf::fmt(*design.EO, QStringLiteral("####0.## db"));
    summary << QStringLiteral("   Αντισταση εισοδου κεραιας Rin = ") + resistanceText(design.Rin)
            << QString::fromUtf8(design.lastLine);

    // The reflector shows as a negative position.
    QStringList positions{QStringLiteral("  Θεση ανακλαστηρα s0 = ") + rf::fmt(-r.positions[0] * 100, cm),
                          QStringLiteral("   Θεση διπολου στην δοκο = 0 cm")};
    // c is in cm, so it is added after the metre value is turned into cm.
    QStringList lengths{QStringLiteral("  Μηκος ανακλαστηρα   Α = ") + rf::fmt(r.lengths[0] * 100 + c, cm),
                        QStringLiteral("   Μηκος διπολου              Δ = ") + rf::fmt(r.lengths[1] * 100 + c, cm)};
    // Director i sits at positions[i] but at lengths[i + 1], because lengths also holds the dipole
    // at index 1. Both vectors must therefore hold N − 1 and N entries.
    for (int i = 1; i <= design.N - 2; ++i) {
        positions << directorPositionText(i) + rf::fmt(r.positions[i] * 100, cm);
        lengths << directorLengthText(i) + rf::fmt(r.lengths[i + 1] * 100 + c, cm);
    }
    r.summary = lines(summary);
    r.positionsText = lines(positions);
    r.lengthsText = lines(lengths);
    return r;
}

} // namespace yagi_report
