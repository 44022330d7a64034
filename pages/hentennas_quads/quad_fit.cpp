/*
 * Designs single-loop and multi-element quads from f and d, using fourth-degree polynomial fits in
 * x = log10(d/λ). design computes λ and x, picks the fits for the element count, and derives the
 * SWR and, for fewer than four elements, the 75 Ω quarter-wave match. warning flags values of x
 * outside the fitted range, and resultText turns a Design into the lines shown. Element lengths in
 * a Design are ratios of total wire length to λ, while spacings are already in metres.
 */
#include "pages/hentennas_quads/quad_fit.h"

#include "pages/hentennas_quads/hentenna_quad_page.h"
#include "platform/numbers.h"

#include <QStringList>
#include <cmath>

namespace quad_fit {

double evaluate(const Fit &c, double x)
{
    // The coefficients run from the x⁴ term in c[0] down to the constant in c[4].
    return c[0] * x * x * x * x + c[1] * x * x * x + c[2] * x * x + c[3] * x + c[4];
}

// The single-loop gain interpolates linearly in r = d/λ between five fixed points, and f is
// ignored. For r = 5e-4 it gives 3.28 + 4e-4 · 0.08 / 9e-4 ≈ 3.316 dBi.
double Gain1(double /*f*/, double r)
{
    static constexpr std::array<double, 5> kR{1e-6, 1e-5, 1e-4, 1e-3, 1e-2};
    static constexpr std::array<double, 5> kG{3.24, 3.25, 3.28, 3.36, 3.57};
    if (r < kR.front())
        return 3.2;
    // This check is needed because the intervals below are half-open and exclude r = 1e-2 itself.
    if (r == kR.back())
        return 3.57;
    if (r > kR.back())
        return 3.58;
    for (std::size_t i = 0; i + 1 < kR.size(); ++i)
        if (r >= kR[i] && r < kR[i + 1])
            return kG[i] + (r - kR[i]) * (kG[i + 1] - kG[i]) / (kR[i + 1] - kR[i]);
    return 3.58;   // not reached: r lies in one of the intervals
}

// x is log10(d/λ): below −6 means d < λ/10⁶ for one loop, below −5 means d < λ/10⁵ for a beam, and
// above −2 means d > λ/100. An element count below 1 can only give Above or None.
Warning warning(int elements, double x)
{
    if (elements == 1 && x < -6)
        return Warning::BelowOneElement;
    if (elements > 1 && x < -5)
        return Warning::BelowBeam;
    if (x > -2)
        return Warning::Above;
    return Warning::None;
}

QString warningText(Warning w)
{
    switch (w) {
    case Warning::BelowOneElement:
        return QStringLiteral(" Διαμετρος αγωγου μικροτερη απο  λ/10^6 αποτελεσμα απροσδιοριστο");
    case Warning::BelowBeam:
        return QStringLiteral(" Διαμετρος αγωγου μικροτερη απο  λ/10^5 αποτελεσμα απροσδιοριστο");
    case Warning::Above:
        return QStringLiteral(" Διαμετρος αγωγου μεγαλυτερη απο λ/100 αποτελεσμα απροσδιοριστο");
    case Warning::None:
        break;
    }
    // None yields an empty string.
    return QString();
}

// The fits of each element count, in the order of their tables.
namespace fits {
constexpr Fit kHalfSide1{0.0001386272922, 0.002677872933, 0.01955406057, 0.06540532144, 0.2164538128};
constexpr Fit kR1{0.3131933, 5.694978593, 38.65184274, 118.05237, 262.9477727};

constexpr Fit kDriven2{0.00336, 0.04966518519, 0.2731955556, 0.6716364021, 1.644147937};
constexpr Fit kReflector2{0.003173333333, 0.0508237037, 0.3081977778, 0.8663851852, 2.040064444};
constexpr Fit kSpacing2{-0.003, -0.03551851852, -0.1553055556, -0.2902116402, -0.02540079365};
constexpr Fit kR2{1.976333333, 30.84751852, 172.4909722, 419.5162831, 519.8747579};
constexpr Fit kG2{-0.06333333333, -0.7203703704, -3.010277778, -5.381375661, 3.738769841};

constexpr Fit kDriven3{0.00064, 0.01044148148, 0.06484444444, 0.1886626455, 1.232080635};
constexpr Fit kReflector3{0.0009333333333, 0.01915555556, 0.13983333333, 0.4587492063, 1.64042381};
constexpr Fit kDirector3{-0.0012, -0.0209037037, -0.13021111111, -0.3498137566, 0.5941126984};
constexpr Fit kSpacingR3{-0.0033, -0.03927777778, -0.1724583333, -0.3239603175, -0.04951547619};
constexpr Fit kSpacingD3{-0.004866666667, -0.06262962963, -0.29347222222, -0.6174457672, -0.2289269841};
constexpr Fit kR3{-2.227066667, -26.75247407, -115.9142556, -217.8183323, -79.59203175};
constexpr Fit kG3{-0.07, -0.7877777778, -3.350833333, -6.143888889, 5.104166667};

// These four-element fits, like the single-loop side fit, are multiplied by 8 in design to give
// the same total-length ratio.
constexpr Fit kHalfDriven4{-0.00018, -0.002359259259, -0.01090277778, -0.01971296296, 0.1174938889};
constexpr Fit kHalfReflector4{0.0002666666667, 0.004237037037, 0.02554444444, 0.07158756614, 0.2119230159};
constexpr Fit kHalfDirector4{-0.0002, -0.002525925926, -0.01182777778, -0.02473915344, 0.1008246032};
constexpr Fit kHalfDirector24{-0.0006, -0.009059259259, -0.04912777778, -0.1152343915, 0.01678174603};
constexpr Fit kSpacing24{0.0026666666667, 0.036888888889, 0.177, 0.3386587302, 1.046738095};
constexpr Fit kR4{1.2, 13.92592593, 60.777777778, 113.9177249, 132.618254};
constexpr Fit kG4{-0.1, -1.184444444, -5.228333333, -9.831507937, 4.045238095};
} // namespace fits

Design design(int elements, double f, double d)
{
    using namespace fits;
    Design q;
    q.elements = elements;
    // Both wavelengths use the same constant, in mm for r and in m for the spacings and output; at
    // 144 MHz they are 2081.9 mm and 2.0819 m.
    const double lambdaMm = 299792.5 / f;
    const double r = d / lambdaMm;
    // Multiplying the natural log by 0.4342945 gives log10(r); at 144 MHz and 5 mm, r ≈ 0.002402
    // and x ≈ −2.620.
    q.x = std::log(r) * 0.4342945;
    q.lambda = 299.7925 / f;
    const double x = q.x, l = q.lambda;
    switch (elements) {
    case 1:
        q.driven = 8 * evaluate(kHalfSide1, x);
        q.R = evaluate(kR1, x);
        // For that same r the last interval applies: 3.36 + 0.0014016 · 0.21 / 0.009 ≈ 3.393 dBi.
        q.G = Gain1(f, r);
        break;
    case 2:
        q.driven = evaluate(kDriven2, x);
        q.reflector = evaluate(kReflector2, x);
        // The spacing fits give fractions of λ, which are turned into metres here.
        q.spacing1 = evaluate(kSpacing2, x) * l;
        q.R = evaluate(kR2, x);
        q.G = evaluate(kG2, x);
        break;
    case 3:
        q.driven = evaluate(kDriven3, x);
        q.reflector = evaluate(kReflector3, x);
        q.director = evaluate(kDirector3, x);
        q.spacing1 = evaluate(kSpacingR3, x) * l;
        q.spacing2 = evaluate(kSpacingD3, x) * l;
        q.R = evaluate(kR3, x);
        q.G = evaluate(kG3, x);
        break;
    // Any count other than 1, 2 or 3 takes the four-element design.
    default:
        q.driven = 8 * evaluate(kHalfDriven4, x);
        q.reflector = 8 * evaluate(kHalfReflector4, x);
        q.director = 8 * evaluate(kHalfDirector4, x);
        q.director2 = 8 * evaluate(kHalfDirector24, x);
        // The first two spacings are fixed fractions of λ; only the third comes from a fit.
        q.spacing1 = 0.1635 * l;
        q.spacing2 = 0.481 * l;
        q.spacing3 = evaluate(kSpacing24, x) * l;
        q.R = evaluate(kR4, x);
        q.G = evaluate(kG4, x);
        break;
    }
    q.swr = q.R / 50;
    // The quarter-wave 75 Ω line turns R into 5625/R. For one loop with R = 120, z = 46.875 and
    // the SWR after the line is 50/46.875 ≈ 1.067. Only three elements take z/50 when z ≥ 50, and
    // four or more elements leave line and swrAfterLine unset here.
    if (elements < 4) {
        q.line = 0.66 * l / 4;
        const double z = 75.0 * 75.0 / q.R;   // R seen through the quarter-wave 75 Ω line
        q.swrAfterLine = elements == 3 && z >= 50 ? z / 50 : 50 / z;
    }
    return q;
}

QString resultText(const Design &q)
{
    const auto line = hentenna_quad::valueLine;
    const char *m = "####0.#### m";
    const char *ratio = "    Λόγος Ολικό μήκος συρμ/λ = ";
    const double l = q.lambda;
    QStringList t{line("   Μηκος κυματος λ = ", l, "####0.### m")};
    if (q.elements == 1) {
        // L is the total wire of the loop, so its side is L/4 and the feed point B sits at L/8.
        const double L = q.driven * l;
        t << line("    Μήκος καθε πλευρας A  = ", L / 4, m) << line("    Σημείο τροφοδοσίας B = ", L / 8, m)
          << line("    Ολικό μήκος συρ  4*A = ", L, m) << line(ratio, q.driven, "####0.####");
    } else {
        t << line("    Μήκος πλευρας οδηγου στοιχ. A  = ", q.driven * l / 4, m)
          << line("    Ολικό μήκος συρ οδηγου στοιχ. 4*A = ", q.driven * l, m) << line(ratio, q.driven, "####0.####")
          << line("    Μήκος πλευρας ανακλαστηρα. Β  = ", q.reflector * l / 4, m)
          << line("    Ολικό μήκος συρ ανακλαστηρα 4*Β = ", q.reflector * l, m)
          << line(ratio, q.reflector, "####0.####");
        // Counts other than 2 and 3 get the two-director block here, matching the default branch
        // of design.
        if (q.elements == 2) {
            t << line("    Αποσταση ανακλαστηρα οδηγου στ. S  = ", q.spacing1, m);
        } else if (q.elements == 3) {
            t << line("    Μήκος πλευρας κατευθυντηρα C  = ", q.director * l / 4, m)
              << line("    Ολικό μήκος συρ κατευθυντηρα 4*C = ", q.director * l, m)
              << line(ratio, q.director, "####0.####")
              << line("    Αποσταση ανακλαστηρα οδηγου στ. Sr  = ", q.spacing1, m)
              << line("    Αποσταση κατευθυντηρα οδηγου στ.Sd  = ", q.spacing2, m);
        } else {
            t << line("    Μήκος πλευρας 1-ου κατευθυντηρα  C  = ", q.director * l / 4, m)
              << line("    Ολικό μήκος συρ 1-ου κατευθυντηρα 4*C = ", q.director * l, m)
              << line(ratio, q.director, "####0.####")
              << line("    Μήκος πλευρας 2-ου κατευθυντηρα  D  = ", q.director2 * l / 4, m)
              << line("    Ολικό μήκος συρ 2-ου κατευθυντηρα 4*D = ", q.director2 * l, m)
              << line(ratio, q.director2, "####0.####")
              << line("    Αποσταση οδηγου στοιχείου. So  = ", q.spacing1, m)
              << line("    Αποσταση 1-ου κατευθυντηρα S1  = ", q.spacing2, m)
              << line("    Αποσταση 2-ου κατευθυντηρα S2  = ", q.spacing3, m);
        }
    }
    // The gain shows two decimals for one loop and one decimal otherwise.
    t << line("    Αντισταση Εισ.στο συντονισμο R = ", q.R, "####0.## Ω")
      << line("    Απολαβη G = ", q.G, q.elements == 1 ? "####0.## dbi" : "####0.# dbi")
      << line("    Στασιμα στα 50Ω SWR = ", q.swr, "####0.## /1");
    if (q.elements < 4) {
        // One and two elements get an empty line before the matching block.
        if (q.elements < 3)
            t << QString();
        t << QStringLiteral("ΠΡΟΣΑΡΜΟΓΗ:")
          << line("Στο σημειο τροφοδοσιας παρεμβαλουμε γραμμη 75Ω μήκους λ/4 * (vf=0.66)= ", q.line, "####0.### m")
          << line("Οποτε τα στασιμα στον πομπο θα πεσουν στα = ", q.swrAfterLine, "####0.## /1");
    }
    return hentenna_quad::joined(t);
}

} // namespace quad_fit
