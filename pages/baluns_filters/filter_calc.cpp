/*
 * Computes the element values of the filter pages from closed-form expressions and gives those
 * pages their shared checks and widgets. The m-derived sections start from their constant-k
 * prototypes, so a change to lowPassK or highPassK carries into lowPassM or highPassM. checkBand
 * and PressChecks gate the inputs, requireSoundArithmetic stops on overflow, and showResults
 * formats every value before any label changes.
 */
#include "pages/baluns_filters/filter_calc.h"

#include "app/input_check.h"
#include "pages/coils/Form11.h"
#include "platform/form.h"
#include "platform/numbers.h"
#include "platform/quiet_step.h"

#include <cmath>

namespace filters {

namespace {
// π to full double precision. Only traps, piLowPass and bandStopK use it; the image-parameter
// sections keep their rounded table constants.
const double kPi = 4.0 * std::atan(1.0);
} // namespace

Traps traps(double f)
{
    Traps t{};
    // Each value is X/(2πf) in µH or 10⁶/(2πfX) in pF for the trap's reactance X: at f = 10 MHz,
    // L1 ≈ 3.979 µH and C1 ≈ 63.66 pF.
    t.L1 = (250.0 / 2) / kPi / f;
    t.C1 = (1e6 / 2) / kPi / f / 250;
    t.L2 = (1000.0 / 2) / kPi / f;
    t.C2 = (1e6 / 2) / kPi / f / 1000;
    return t;
}

PiLowPass piLowPass(double fc, double R, double QL)
{
    PiLowPass p{};
    p.L = (R / 2) / kPi / fc;
    p.C1 = (1e7 / 2) / kPi / fc / R * QL;
    p.C2 = (1e7 / 2) / kPi / fc / (R / 2) * QL;
    return p;
}

KSection lowPassK(double fc, double R) { return {0.318 * R / fc, 318000 / (fc * R)}; }

MSection lowPassM(double fc, double R, double m)
{
    const KSection k = lowPassK(fc, R);
    // Braced in the MSection order L1, C1, L2, C2. m = 1 gives back the prototype (C1 = L2 = 0),
    // while m = 0 makes C1 and L2 infinite.
    return {m * k.Lk, (1 - m * m) * k.Ck / (4 * m), (1 - m * m) * k.Lk / (4 * m), m * k.Ck};
}

KSection highPassK(double fc, double R) { return {0.0796 * R / fc, 79600 / (fc * R)}; }

MSection highPassM(double fc, double R, double m)
{
    const KSection k = highPassK(fc, R);
    // At m = 0.6, 1 − m² = 0.64, so L1 = 3.75·Lk and C1 = Ck/0.6; m = 1 makes L1 and C2 infinite.
    return {4 * m * k.Lk / (1 - m * m), k.Ck / m, k.Lk / m, 4 * m * k.Ck / (1 - m * m)};
}

BandK bandK(double f1, double f2, double R)
{
    const double d = f2 - f1;
    // 7.96·10000 is 79600. Example f1 = 3, f2 = 4, R = 50: L1k ≈ 15.9 µH, C1k ≈ 132.7 pF, L2k ≈
    // 0.332 µH, C2k = 6360 pF.
    return {0.318 * R / d, d * 7.96 * 10000 / (f1 * f2 * R), 0.0796 * R * d / (f1 * f2), 318000 / (R * d)};
}

BandK bandStopK(double f1, double f2, double R)
{
    const double d = f2 - f1;
    // µH and pF from MHz: 1/(2π) and 10⁶/(2π).
    return {R / (2 * kPi * d), 1e6 * d / (2 * kPi * f1 * f2 * R), R * d / (2 * kPi * f1 * f2),
            1e6 / (2 * kPi * R * d)};
}

BandTunedF1 bandTunedF1(double f1, double f2, double R)
{
    const double d = f2 - f1, s = f1 + f2;
    BandTunedF1 b{};
    b.L1 = 0.318 * R / d;
    // C1 and L2 take f1² in place of bandK's f1·f2, and Lp1 and Cp2 take the sum f1 + f2 in place
    // of the difference.
    b.C1 = d * 7.96 * 10000 / (f1 * f1 * R);
    b.L2 = 0.0796 * R * d / (f1 * f1);
    b.C2 = 318000 / (R * d);
    b.Lp1 = 0.318 * R / s;
    b.Cp2 = 318000 / (s * R);
    return b;
}

BandTunedF2 bandTunedF2(double f1, double f2, double R)
{
    const double d = f2 - f1, s = f1 + f2;
    BandTunedF2 b{};
    b.Cp1 = 79600 * s / (f1 * f2 * R);
    b.L2 = 0.0796 * R * d / (f1 * f2);
    b.C2 = 318000 * f1 / (f2 * d * R);
    b.L1 = 0.318 * R * f1 / (f2 * d);
    b.C1 = d * 7.96 * 10000 / (f1 * f2 * R);
    b.Lp2 = 0.0796 * R * s / (f1 * f2);
    return b;
}

namespace {
// The box cross-section follows the width A alone; the lengths follow f.
BoxCavity boxCavity(double M3, double couplingRatio, double f, double A, double Y)
{
    BoxCavity c{};
    c.M3 = M3;
    // The coupling conductors are a fixed fraction of the inner one (0.25 in the λ/4 box, 0.15 in
    // the λ/2 box), and the tuning capacitance falls as 1450/f.
    c.M1 = couplingRatio * M3;
    c.C = 1450 / f;
    c.B = A / 2;
    c.a = 0.4 * c.B;
    c.b = 0.25 * c.B;
    c.Y = Y;
    return c;
}
} // namespace

// The reference box cavity: the λ/4 inner conductor is 0.65 of a shortened
// quarter wave (7132.32/f cm, 0.951 of λ/4), the tuning capacitor at its
// open end making up the rest; the box length follows the 355.6 mm of the
// 145 MHz design.
BoxCavity quarterWaveBox(double f, double A) { return boxCavity(7132.32 / f * 10 * 0.65, 0.25, f, A, 355.6 / f * 145); }

// The λ/2 version: an inner conductor of half a shortened half wave
// (14264.64/f cm), loaded by the capacitor at its middle, running the whole
// length of the box.
BoxCavity halfWaveBox(double f, double A)
{
    const double M3 = 14264.64 / f * 10 * 0.5;
    return boxCavity(M3, 0.15, f, A, M3);
}

Cylinder cylinderCavity(double f)
{
    // λ in mm: at 144 MHz λ ≈ 2083 mm, and the height comes to about 355.6 mm.
    const double lambda = 300000 / f;
    Cylinder c{};
    c.height = lambda * 0.170688027;
    c.innerLength = lambda * 0.15240002438;
    c.couplingHeight = lambda * 0.04267200682;
    c.diameter = lambda * 0.0487680078;
    c.innerDiameter = lambda * 0.0106680017;
    c.couplingGap = lambda * 0.00304800048;
    c.couplingWire = lambda * 0.00097440015;
    c.C = lambda * (7.2 / 1000);
    // 0.785 is π/4, so this is the diameter √(4·area/π) of the plate's disc.
    c.plate = std::sqrt(165228.95 / 0.785 / f);
    return c;
}

void requireSoundArithmetic() { rf::requireSoundArithmetic(); }

bool PressChecks::require(bool ok, const QString &message) { return rf::inputOk(ok, message); }

void showResults(std::initializer_list<Shown> results)
{
    std::vector<QString> texts;
    texts.reserve(results.size());
    for (const Shown &r : results)
        texts.push_back(rf::fmt(r.value, QString::fromUtf8(r.mask)));
    // Walks the list a second time in the same order, so texts[i] belongs to the i-th label.
    size_t i = 0;
    for (const Shown &r : results)
        r.label->setCaption(texts[i++]);
}

bool checkBand(PressChecks &check, double f1, double f2, double R)
{
    return check.require(f1 > 0, QStringLiteral(" Δωστε συχνοτητα αποκοπης f1 > 0 ")) &&
           check.require(f2 > 0 && f2 > f1, QStringLiteral(" Δωστε συχνοτητα αποκοπης f2 > f1> 0 ")) &&
           check.require(R > 0, QStringLiteral(" Δωστε αντισταση φορτου = πηγης = R(Ω) > 0 "));
}

void coilLink(double inductance, const QString &formerDiameter)
{
    Form11::CoilLink(rf::numText(inductance), formerDiameter, QStringLiteral("1"), Form11::CoilPitch::Close);
}

rf::LineDrawing drawing(rf::Form &f, int firstNumber)
{
    rf::LineDrawing d(f, firstNumber);
    d.setHeadSpread(0.45);
    return d;
}

void sketch(rf::LineDrawing &line, double l, double t, double w, double h, const std::vector<QPointF> &shape,
            const QColor &curve)
{
    line(l, t, l, t + h);
    line(l, t + h, l + w, t + h);
    std::vector<QPointF> points;
    points.reserve(shape.size());
    // Fractions map into the box: (0.5, 1) lands at the middle of the bottom axis.
    for (const QPointF &p : shape)
        points.emplace_back(l + p.x() * w, t + p.y() * h);
    line.polyline(points, curve, 2);
}

void showPanel(rf::Frame *shown, const std::vector<rf::Frame *> &panels)
{
    // If `shown` is not in panels, every panel ends up hidden.
    for (rf::Frame *p : panels)
        p->setVisible(p == shown);
}

rf::Label *resultFrame(rf::Form &f, const QString &frameName, const QString &caption, const QString &labelName,
                       double l, double t, double w, double h)
{
    rf::Frame *frame = f.frame(frameName, l, t, w, h, caption);
    // The value label is inset 30 from each side, 240 from the top and 90 from the bottom, so it
    // has a positive size only for w > 60 and h > 330.
    rf::Label *value = f.label(labelName, 30, 240, w - 60, h - 330, QString(), frame);
    value->setBorder(true);
    value->setAlignment(rf::Label::Center);
    value->setBackColor(Qt::white);
    return value;
}

} // namespace filters
