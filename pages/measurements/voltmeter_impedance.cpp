/*
 * Turns five voltmeter readings into an antenna impedance R + jX and its SWR on a 50 Ω line, and
 * lays out the controls the measuring pages share. Each method hands its pass to search, which
 * reruns the pass after a recoverable fault once it has raised e3 or e4 by 0.1, so the caller's
 * readings come back changed. A result with R > 0 then goes through swr50. The layout helpers only
 * create and style controls on a form and return pointers to them, and Leads keeps one line
 * visible.
 */
#include "pages/measurements/voltmeter_impedance.h"

#include <cmath>

namespace voltmeter_impedance {

std::optional<double> swr50(double R, double X)
{
    // Z1 = |Z + 50| and Z2 = |Z − 50|, so Z1 − Z2 is positive only when R > 0. For example, R =
    // 100 and X = 0 give Z1 = 150 and Z2 = 50, so SWR = 200 / 100 = 2.
    const double Z1 = std::sqrt((R + 50) * (R + 50) + X * X);
    const double Z2 = std::sqrt((R - 50) * (R - 50) + X * X);
    if (Z1 - Z2 == 0)
        return std::nullopt;
    return (Z1 + Z2) / (Z1 - Z2);
}

void normalise(Readings &e)
{
    // k is taken from e[1] before e[1] is scaled, so all five readings get the same factor. For
    // example, e2 = 25 gives k = 2, and every reading doubles.
    const double k = 50 / e[1];
    e[1] *= k;
    e[0] *= k;
    e[2] *= k;
    e[3] *= k;
    e[4] *= k;
}

std::optional<double> angleOf(double c)
{
    constexpr double pi = 3.14159265358979;
    // Below this 1/c² has no finite value; the angle is π/2 to the last digit.
    if (std::abs(c) < 1e-150)
        return pi / 2;
    // For c > 0, arccos c = atan √(1/c² − 1), and v goes negative exactly when |c| > 1. For
    // example, c = 0.5 gives v = 3 and atan √3 = π/3.
    const double v = 1 / (c * c) - 1;
    if (v < 0)
        return std::nullopt;
    const double a = std::atan(std::sqrt(v));
    // The root only ever gives an angle below π/2, so a negative cosine takes the supplement: c =
    // −0.5 gives 2π/3.
    return c < 0 ? pi - a : a;
}

namespace steps {
// What ended one pass through the steps.
enum class Fault { None, RaiseE3, RaiseE4, Other };

// An empty list counts as finite.
bool finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Treats the readings as sides of voltage triangles and solves three of them for a resistive and a
// reactive part. Every divisor is checked for zero before use and returns Other. A negative root
// argument returns the fault that tells search which reading to raise.
Fault mainPass(const Readings &e, Impedance &z)
{
    const double e1 = e[0], e2 = e[1], e3 = e[2], e4 = e[3], e5 = e[4];
    if (e4 == 0)
        return Fault::Other;
    // By the law of cosines on sides e5, e4 and e3, x1 is the projection of e5 on e4.
    const double x1 = (e5 * e5 + e4 * e4 - e3 * e3) / (2 * e4);
    const double root1 = e5 * e5 - x1 * x1;
    if (root1 < 0)
        return Fault::RaiseE3;
    const double r1 = std::sqrt(root1);
    const double a = e2 / e4;
    const double b = (e4 * e4 + e2 * e2 + e5 * e5 - e1 * e1) / (2 * e4);
    const double A = 4 * a * a * b * b;
    const double B = 4 * (a * a + 1) * (b * b - e5 * e5);
    if (e3 == 0)
        return Fault::Other;
    const double p = (e3 * e3 + e4 * e4 - e5 * e5) / (2 * e3 * e4);
    if (e1 == 0)
        return Fault::Other;
    const double q = (e1 * e1 + e2 * e2 + e4 * e4 - e5 * e5) / (2 * e1 * std::sqrt(e4 * e4 + e2 * e2));
    if (A - B < 0)
        return Fault::RaiseE4;
    // r2 is a root of a quadratic, and comparing p with q picks which of its two roots is used.
    const double r2 = p < q ? (-2 * a * b + std::sqrt(A - B)) / (2 * (a * a + 1))
                            : (-2 * a * b - std::sqrt(A - B)) / (2 * (a * a + 1));
    const double x2 = a * r2 + b;
    const double r3 = (e1 * e1 - e2 * e2 - e3 * e3) / (2 * e2);
    const double root3 = e3 * e3 - r3 * r3;
    if (root3 < 0)
        return Fault::RaiseE3;
    // The sign of p decides whether the root is taken from e4 or added to it.
    const double x3 = p >= 0 ? e4 - std::sqrt(root3) : std::sqrt(root3) + e4;
    z.r1 = r1, z.r2 = r2, z.r3 = r3, z.x1 = x1, z.x2 = x2, z.x3 = x3;
    z.R = (r2 + r1 + r3) / 3;
    z.X = (x2 + x1 + x3) / 3;
    return finite({z.R, z.X}) ? Fault::None : Fault::Other;
}

// Gets the triangles' angles through angleOf and projects readings on them. Only an out-of-range
// cosine for angle A returns RaiseE3; every other failure returns Other, which ends the search.
Fault anglePass(const Readings &e, Impedance &z)
{
    constexpr double pi = 3.14159265358979, twoPi = 6.28318530717958;
    const double e1 = e[0], e2 = e[1], e3 = e[2], e4 = e[3], e5 = e[4];
    if (e2 == 0 || e3 == 0)
        return Fault::Other;
    const double cA = (e3 * e3 + e2 * e2 - e1 * e1) / (2 * e2 * e3);
    if (!angleOf(cA))
        return Fault::RaiseE3;
    if (e4 == 0)
        return Fault::Other;
    const double cB = (e3 * e3 + e4 * e4 - e5 * e5) / (2 * e3 * e4);
    if (!angleOf(cB))
        return Fault::Other;
    if (e1 == 0)
        return Fault::Other;
    const double cC = (e1 * e1 + e2 * e2 - e3 * e3) / (2 * e1 * e2);
    const auto C = angleOf(cC);
    if (!C || e5 == 0)
        return Fault::Other;
    const double cD = (e5 * e5 + e4 * e4 - e3 * e3) / (2 * e4 * e5);
    const auto D = angleOf(cD);
    if (!D)
        return Fault::Other;
    // For positive readings, h = e2 / sin G equals √(e2² + e4²). For example, e2 = 3 and e4 = 4
    // give sin G = 0.6 and h = 5.
    const double G = std::atan(e2 / e4);
    if (std::sin(G) == 0)
        return Fault::Other;
    const double h = e2 / std::sin(G);
    const double cH = (e5 * e5 + h * h - e1 * e1) / (2 * h * e5);
    const auto H = angleOf(cH);
    if (!H)
        return Fault::Other;
    double K = *H - G;
    // Once C + G passes π/2, K is measured the other way round the full turn.
    if (*C + G > pi / 2)
        K = twoPi - (*H + G);
    // The sign of cB decides whether sin C · e1 is taken from e4 or added to it.
    const double x1 = cB > 0 ? e4 - std::sin(*C) * e1 : std::sin(*C) * e1 + e4;
    const double x2 = cD * e5;
    const double x3 = std::cos(K) * e5;
    const double r1 = cC * e1 - e2;
    const double r2 = std::sin(*D) * e5;
    const double r3 = std::sin(K) * e5;
    z.r1 = r1, z.r2 = r2, z.r3 = r3, z.x1 = x1, z.x2 = x2, z.x3 = x3;
    z.X = (x2 + x1 + x3) / 3;
    z.R = (r2 + r1 + r3) / 3;
    return finite({z.R, z.X}) ? Fault::None : Fault::Other;
}

// The retry rule around a pass: the counter starts at 1, each fault adds 1,
// and the fault that takes it past 100 ends the search; so at most 99 raises.
template <class Pass> Impedance search(Readings &e, Pass pass)
{
    Impedance z;
    for (int counter = 1;;) {
        const Fault fault = pass(e, z);
        if (fault == Fault::None)
            break;
        // The counter rises before the fault's kind is looked at. A 100th fault therefore reports
        // TooManyFaults even when it is Other.
        if (++counter > 100) {
            z.outcome = Impedance::Outcome::TooManyFaults;
            return z;
        }
        if (fault == Fault::Other) {
            z.outcome = Impedance::Outcome::OtherFault;
            return z;
        }
        // RaiseE3 adds to e[2] and RaiseE4 adds to e[3], and the pass then starts again from its
        // first step on the changed array.
        e[fault == Fault::RaiseE3 ? 2 : 3] += 0.1;
        ++z.raises;
    }
    // R ≤ 0 is rejected before swr50, where it would give no ratio or a negative one.
    if (z.R <= 0) {
        z.outcome = Impedance::Outcome::NegativeR;
        return z;
    }
    const auto swr = swr50(z.R, z.X);
    // A missing or non-finite ratio reports OtherFault and leaves SWR at 0.
    if (!swr || !std::isfinite(*swr)) {
        z.outcome = Impedance::Outcome::OtherFault;
        return z;
    }
    z.SWR = *swr;
    z.outcome = Impedance::Outcome::Found;
    return z;
}
} // namespace steps

Impedance mainMethod(Readings &e) { return steps::search(e, steps::mainPass); }

Impedance angleMethod(Readings &e) { return steps::search(e, steps::anglePass); }

// ---- layout --------------------------------------------------------------------------------

AntennaFrame antennaFrame(rf::Form &form, double left, double top, double width, const QString &rCaption,
                          const QString &xCaption, double resultWidth)
{
    // The three rows sit 390 apart starting at 300. Each caption lies 30 lower than its result
    // label so the text lines up. The results reach the struct through the labels array of member
    // pointers.
    AntennaFrame a{};
    a.frame = form.frame(QStringLiteral("Frame1"), left, top, width, 1500, QStringLiteral("ΚΕΡΑΙΑ"));
    a.frame->setFontBold(true);
    const QString captions[] = {rCaption, xCaption, QStringLiteral("SWR=")};
    rf::Label **labels[] = {&a.Label8, &a.Label10, &a.Label47};
    const char *names[] = {"Label8", "Label10", "Label47"};
    const char *captionNames[] = {"Label7", "Label9", "Label46"};
    for (int i = 0; i < 3; ++i) {
        const double y = 300 + i * 390;
        rf::Label *c = form.label(QString::fromUtf8(captionNames[i]), 60, y + 30, 780, 285, captions[i], a.frame);
        c->setAlignment(rf::Label::RightJustify);
        c->setFontBold(true);
        rf::Label *l = form.label(QString::fromUtf8(names[i]), 900, y, resultWidth, 315, QString(), a.frame);
        l->setBorder(true);
        l->setFontBold(true);
        l->setBackColor(QColor(255, 255, 192));
        l->setAlignment(rf::Label::Center);
        *labels[i] = l;
    }
    const QString rTip = QStringLiteral("Πραγματικο μερος της προς μετρηση συνθετης αντιστασης κεραιας ");
    const QString xTip = QStringLiteral("Αεργο μερος της προς μετρηση συνθετης αντιστασης κεραιας ");
    a.Label8->setToolTip(rTip);
    a.Label10->setToolTip(xTip);
    a.Label47->setToolTip(QStringLiteral("Τα στασιμα που θα εχει η κεραια οταν τροφοδοτηθει με γραμμη 50Ω"));
    return a;
}

// The second button starts 2400 right of the first, 240 beyond its 2160 width.
Buttons buttons(rf::Form &form, double left, double top)
{
    Buttons b{};
    b.Command1 = form.button(QStringLiteral("Command1"), left, top, 2160, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    b.Command1->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε την συνθετη αντισταση της κεραιας"));
    b.Command2 = form.button(QStringLiteral("Command2"), left + 2400, top, 2160, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    b.Command2->setToolTip(
        QStringLiteral("Πατειστε εδω για να καθαρισετε τα δεδομενα και εισαγωγη νεων μετρησεων"));
    return b;
}

rf::TextBox *readingBox(rf::Form &form, const QString &captionName, const QString &caption, const QString &box,
                        double left, double top, const QString &tip)
{
    // The caption is 900 wide and the box starts 960 right of it, leaving a 60 gap. The caption is
    // 30 lower so its text lines up with the box.
    rf::Label *c = form.label(captionName, left, top + 30, 900, 285, caption);
    c->setAlignment(rf::Label::RightJustify);
    c->setFontBold(true);
    rf::TextBox *t = form.textBox(box, left + 960, top, 1080, 315);
    t->setToolTip(tip);
    return t;
}

void Leads::show(std::size_t which)
{
    // Any index ≥ lines.size() hides every lead.
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i]->setVisible(i == which);
}

std::size_t Leads::shown() const
{
    // When several leads show, the lowest index is returned.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i]->visibleFlag())
            return i;
    return lines.size();
}

} // namespace voltmeter_impedance
