/*
 * Shows a computed three-element network on a shared schematic and builds that schematic. Each
 * Position (numbered 1 to 3) owns a name label, a value label, coil and capacitor images, and
 * optionally a wire and a reactance label. display chooses among coil, capacitor, wire alone or
 * nothing from the sign and size of X, and writes L or C into ElementValues at index number − 1.
 * showDesign stores all three reactances, writes the reactance captions, then runs display per
 * position. compensate instead cancels the antenna's reactance at one position. The build
 * functions lay out the shunt-series-shunt drawing in pixel units converted by px, and return the
 * widgets the pages keep.
 */
#include "pages/networks_2/phase_network.h"

#include "pages/coils/Form11.h"
#include "platform/numbers.h"

#include <cmath>

namespace phase_network {

using rf::px;

// L = X/(2πf). For example, X = 100 Ω at f = 14 gives 1.137.
double inductance(double f, double X) { return X / (kTwoPi * f); }
// C = 10⁶/(2πf|X|), with the sign of X dropped. For example, X = −100 at f = 14 gives about 113.7.
double capacitance(double f, double X) { return 1000000.0 / 2 / kPi / f / std::fabs(X); }

// The two masks differ only in the letter: Latin X here, Greek Χ in chiReactanceMask.
QString reactanceMask(int position) { return QStringLiteral("####0.00 Ω = X%1").arg(position); }
QString chiReactanceMask(int position) { return QStringLiteral("####0.00 Ω = Χ%1").arg(position); }

// ---- positions ------------------------------------------------------------------------------------

void Position::showCoil(double L)
{
    name->setCaption(QStringLiteral("L%1=").arg(number));
    name->setVisibleFlag(true);
    value->setCaption(rf::fmt(L, kMicroHenries));
    value->setVisibleFlag(true);
    coil->setVisibleFlag(true);
    capacitor->setVisibleFlag(false);
    // Showing an element also shows its position's wire, if the position has one.
    showWire(true);
}

void Position::showCapacitor(double C)
{
    name->setCaption(QStringLiteral("C%1=").arg(number));
    name->setVisibleFlag(true);
    value->setCaption(rf::fmt(C, kPicoFarads));
    value->setVisibleFlag(true);
    capacitor->setVisibleFlag(true);
    coil->setVisibleFlag(false);
    showWire(true);
}

void Position::hideElement()
{
    name->setVisibleFlag(false);
    value->setVisibleFlag(false);
    coil->setVisibleFlag(false);
    capacitor->setVisibleFlag(false);
}

// A lying position whose wire endpoints coincide gets no wire, so the pointer is tested before
// use.
void Position::showWire(bool shown)
{
    if (wire)
        wire->setVisibleFlag(shown);
}

void Position::showReactanceLabel(bool shown)
{
    if (reactance)
        reactance->setVisibleFlag(shown);
}

void Position::hideAll()
{
    hideElement();
    showWire(false);
    showReactanceLabel(false);
}

void display(Position &p, double f, double X, ElementValues &v, const Rules &rules)
{
    const int k = p.number - 1;
    // The four tests are separate ifs, not an else-chain. If X passes both an element test and the
    // open test, the later branch hides what the earlier one showed, while the computed L or C
    // stays in v.
    if (X > kWireLimit) {
        v.L[k] = inductance(f, X);
        p.showCoil(v.L[k]);
    }
    if (X < -kWireLimit) {
        v.C[k] = capacitance(f, X);
        p.showCapacitor(v.C[k]);
    }
    // A near-zero X is drawn as a bare wire. Rules decide per position whether the reactance label
    // goes too.
    if (std::fabs(X) <= kWireLimit) {
        p.hideElement();
        p.showWire(true);
        if (rules.wireHidesReactance)
            p.showReactanceLabel(false);
    }
    if (std::fabs(X) >= kOpenLimit) {
        p.hideElement();
        p.showWire(false);
        if (rules.openHidesReactance)
            p.showReactanceLabel(false);
    }
}

void AntennaReactance::show(double Xk)
{
    // Xk = 0 shows neither image.
    coil->setVisibleFlag(Xk > 0);
    capacitor->setVisibleFlag(Xk < 0);
}

void showDesign(Schematic &s, double f, const std::array<double, 3> &X, ElementValues &v,
                const std::array<Rules, 3> &rules)
{
    // v.X is stored before display runs, so the L and C written there belong to the same design.
    v.X = X;
    for (Position &p : s.positions)
        if (p.reactance) {
            p.reactance->setVisibleFlag(true);
            // The caption index is number − 1, so it is independent of the order of the positions
            // array.
            p.reactance->setCaption(rf::fmt(X[p.number - 1], reactanceMask(p.number)));
        }
    for (int k = 0; k < 3; ++k)
        display(s.positions[k], f, X[k], v, rules[k]);
}

// ---- phase, Q, bandwidth ------------------------------------------------------------------------

void showQuality(const QualityLabels &l, double f, double phaseRadians, double Q, const std::optional<QString> &relation)
{
    // The phase is converted to degrees. The band is f·1000/Q, so f = 14 and Q = 10 give 1400.
    l.phase->setCaption(rf::fmt(180 / kPi * phaseRadians, kDegrees));
    l.qCaption->setCaption(QStringLiteral("Q="));
    l.bandCaption->setCaption(QStringLiteral("Δf="));
    // The relation caption is written only when a text is given and the label exists. Otherwise it
    // keeps its previous text.
    if (relation && l.relation)
        l.relation->setCaption(*relation);
    l.q->setCaption(rf::fmt(Q, kQMask));
    l.band->setCaption(rf::fmt(f * 1000 / Q, kBandMask));
}

void clearQuality(const QualityLabels &q)
{
    // Labels this schematic lacks are null and are skipped.
    for (rf::Label *l : {q.relation, q.phase, q.bandCaption, q.band, q.qCaption, q.q})
        if (l)
            l->setCaption(QString());
}

double arrangementQ(Arrangement a, double N, double phi)
{
    switch (a) {
    // For N = 4 and φ = 90°: Standard gives (2 + 0.5 − 0)/1 = 2.5, NonStandard gives 2/1 = 2, and
    // L gives √3 ≈ 1.732.
    case Arrangement::Standard: return std::fabs((std::sqrt(N) + 1 / std::sqrt(N) - 2 * std::cos(phi)) / std::sin(phi));
    case Arrangement::NonStandard: return std::fabs((std::sqrt(N) - std::cos(phi)) / std::sin(phi));
    case Arrangement::L: return std::sqrt(N - 1);
    }
    // This is reached only for a value outside the three enumerators.
    return 0;
}

QString relationText(Arrangement a)
{
    switch (a) {
    case Arrangement::Standard: return QStringLiteral("φ >");
    case Arrangement::NonStandard: return QStringLiteral("φ <");
    case Arrangement::L: return QStringLiteral("φ =");
    }
    return {};
}

Arrangement chosenArrangement(rf::OptionButton *nonStandard, rf::OptionButton *l)
{
    // NonStandard is tested first, so it wins if both options are set. With neither set the result
    // is Standard.
    if (nonStandard->value())
        return Arrangement::NonStandard;
    if (l->value())
        return Arrangement::L;
    return Arrangement::Standard;
}

// ---- equal resistances, clear, coil link --------------------------------------------------------

void compensate(Schematic &s, double f, double Xk, ElementValues &v, int position, const QString &mask)
{
    for (Position &p : s.positions)
        p.showReactanceLabel(false);
    // Quality captions and all reactance labels are cleared first, since a compensation has no Q
    // or phase to show.
    clearQuality(s.quality);

    Position &e = s.at(position);
    e.showWire(true);
    const int k = position - 1;
    // The element cancels the antenna's reactance. Inductive Xk gets a capacitor, for example Xk
    // 50 at f 7 gives C = 10⁶/(2π·7·50) ≈ 454.7. Capacitive Xk gets a coil of |Xk|.
    v.X[k] = -Xk;
    s.antenna.show(Xk);
    for (Position &p : s.positions)
        if (&p != &e) {
            p.hideElement();
            p.showReactanceLabel(false);
            // The other positions keep only their wire, and only when they are series. Shunt
            // branches vanish while the series path stays closed.
            p.showWire(p.series);
        }
    if (Xk > 0) {
        v.C[k] = capacitance(f, Xk);
        e.showCapacitor(v.C[k]);
    } else if (Xk < 0) {
        v.L[k] = inductance(f, std::fabs(Xk));
        e.showCoil(v.L[k]);
    } else {
        e.hideElement();
    }
    // Nothing is shown when the caller passes an empty mask or when there is no reactance to
    // cancel.
    if (e.reactance && !mask.isEmpty() && Xk != 0) {
        e.reactance->setCaption(rf::fmt(v.X[k], mask));
        e.reactance->setVisibleFlag(true);
    }
}

void clearValues(Schematic &s)
{
    // The generator's tilde label is blanked together with every value and reactance caption.
    s.tilde->setCaption(QString());
    for (Position &p : s.positions) {
        p.value->setCaption(QString());
        if (p.reactance)
            p.reactance->setCaption(QString());
    }
}

void startUpHide(Schematic &s)
{
    for (Position &p : s.positions)
        p.hideElement();
    // Position 3's wire is hidden at start-up as well as every element and both antenna reactance
    // images.
    s.at(3).showWire(false);
    s.antenna.coil->setVisibleFlag(false);
    s.antenna.capacitor->setVisibleFlag(false);
}

void coilLink(double L)
{
    // The value goes as text, and the remaining Form11::CoilLink arguments are fixed.
    Form11::CoilLink(rf::numText(L), QStringLiteral("5"), QStringLiteral("1"), Form11::CoilPitch::Close);
}

// ---- building -----------------------------------------------------------------------------------

rf::Label *caption(rf::Form &f, const QString &name, double l, double t, double w, const QString &text)
{
    // Every caption is 17 px tall. All coordinates go through px.
    return f.label(name, px(l), px(t), px(w), px(17), text);
}

rf::Line *wire(rf::Form &f, const QString &name, double x1, double y1, double x2, double y2)
{
    rf::Line *l = f.line(name, px(x1), px(y1), px(x2), px(y2));
    l->borderWidth = 2;
    return l;
}

rf::TextBox *inputFrame(rf::Form &f, const QString &frameName, const QString &frameCaption, const QString &boxName,
                        double l, double t, double w)
{
    // The frame is 44 px tall. The box is inset 8 px from the sides, 18 px from the top, and is 20
    // px tall.
    rf::Frame *frame = f.frame(frameName, px(l), px(t), px(w), px(44), frameCaption);
    return f.textBox(boxName, px(8), px(18), px(w - 16), px(20), QString(), frame);
}

namespace phase_network_build {
rf::Image *picture(rf::Form &f, const QString &name, double l, double t, double w, double h, const QString &file)
{
    rf::Image *i = f.image(name, px(l), px(t), px(w), px(h), file);
    i->setStretch(true);
    return i;
}

// These tables are indexed by position − 1 and give each image and wire its fixed name.
const char *const kCoilNames[3] = {"Image9", "Image10", "Image3"};
const char *const kCapacitorNames[3] = {"Image1", "Image2", "Image11"};
const char *const kWireNames[3] = {"Line5", "Line9", "Line12"};
} // namespace phase_network_build

using namespace phase_network_build;

Position buildPosition(rf::Form &f, int position, const PositionPlace &g)
{
    Position p;
    p.number = position;
    p.series = g.lying;
    const int k = position - 1;
    if (g.lying) {
        // A lying element's wire runs along its top line between wireFrom and wireTo. Equal ends
        // produce no wire.
        if (g.wireFrom != g.wireTo)
            p.wire = wire(f, QString::fromLatin1(kWireNames[k]), g.wireFrom, g.top, g.wireTo, g.top);
        // Lying images are centred vertically on the top rail. Upright ones below are centred
        // between top and bottom.
        p.coil = picture(f, QString::fromLatin1(kCoilNames[k]), g.x, g.top - kLyingH / 2, kLyingW, kLyingH, kCoilLying);
        p.capacitor = picture(f, QString::fromLatin1(kCapacitorNames[k]), g.x, g.top - kLyingH / 2, kLyingW, kLyingH,
                              kCapacitorLying);
    } else {
        p.wire = wire(f, QString::fromLatin1(kWireNames[k]), g.x, g.top, g.x, g.bottom);
        const double t = (g.top + g.bottom - kUprightH) / 2;
        p.coil = picture(f, QString::fromLatin1(kCoilNames[k]), g.x - kUprightW / 2, t, kUprightW, kUprightH, kCoilUpright);
        p.capacitor = picture(f, QString::fromLatin1(kCapacitorNames[k]), g.x - kUprightW / 2, t, kUprightW, kUprightH,
                              kCapacitorUpright);
    }
    p.coil->setToolTip(g.coilTip);
    p.coil->setCursor(Qt::PointingHandCursor);
    // Name, value and reactance labels take fixed number ranges: position 1 gets Label5, Label2
    // and Label10. Label1 is left for the tilde in buildGenerator.
    p.name = caption(f, QStringLiteral("Label%1").arg(4 + position), g.nameX, g.nameY, 30);
    p.value = caption(f, QStringLiteral("Label%1").arg(1 + position), g.valueX, g.valueY, 90);
    p.name->setFontBold(true);
    p.value->setFontBold(true);
    p.value->setForeColor(Qt::blue);
    if (g.withReactance) {
        p.reactance = caption(f, QStringLiteral("Label%1").arg(9 + position), g.reactanceX, g.reactanceY, 110);
        p.reactance->setForeColor(Qt::darkRed);
    }
    return p;
}

rf::Image *buildTransceiver(rf::Form &f, double l, double t)
{
    return picture(f, QStringLiteral("Image8"), l, t, 100, 56, QStringLiteral("Transceiver.svg"));
}

rf::Label *buildGenerator(rf::Form &f, double x, double top, double bottom)
{
    // Rπ in the upper half of the branch, the source circle in the lower.
    const double mid = (top + bottom) / 2, circleTop = mid + 12, d = 44;
    wire(f, QStringLiteral("Line1"), x, top, x, top + 10);
    picture(f, QStringLiteral("Image7"), x - kUprightW / 2, top + 10, kUprightW, kUprightH, kResistorUpright);
    wire(f, QStringLiteral("Line2"), x, top + 10 + kUprightH, x, circleTop);
    wire(f, QStringLiteral("Line4"), x, circleTop + d, x, bottom);
    rf::Shape *circle = f.shape(QStringLiteral("Shape1"), px(x - d / 2), px(circleTop), px(d), px(d), rf::Shape::Circle);
    circle->borderWidth = 2;
    rf::Label *tilde = f.label(QStringLiteral("Label1"), px(x - 12), px(circleTop + 10), px(24), px(24), QStringLiteral("~"));
    tilde->setAlignment(rf::Label::Center);
    tilde->setBackColor(QColor(255, 0, 0));
    tilde->setFontSize(14);
    tilde->setFontBold(true);
    return tilde;
}

AntennaReactance buildAntenna(rf::Form &f, double x, double top, double bottom)
{
    const double mid = (top + bottom) / 2;
    wire(f, QStringLiteral("Line7"), x, top, x, mid);
    wire(f, QStringLiteral("Line15"), x, mid, x, bottom);
    AntennaReactance a;
    // The reactance images are centred in the upper half of the branch and the resistor in the
    // lower half.
    const double t = top + (mid - top - kUprightH) / 2;
    a.coil = picture(f, QStringLiteral("Image5"), x - kUprightW / 2, t, kUprightW, kUprightH, kCoilUpright);
    a.capacitor = picture(f, QStringLiteral("Image4"), x - kUprightW / 2, t, kUprightW, kUprightH, kCapacitorUpright);
    picture(f, QStringLiteral("Image6"), x - kUprightW / 2, mid + (bottom - mid - kUprightH) / 2, kUprightW, kUprightH,
            kResistorUpright);
    return a;
}

void buildGround(rf::Form &f, double x1, double x2, double y, double earthX)
{
    wire(f, QStringLiteral("Line10"), x1, y, x2, y);
    wire(f, QStringLiteral("Line3"), earthX, y, earthX, y + 14);
    const char *const names[5] = {"Line6", "Line8", "Line11", "Line13", "Line14"};
    for (int i = 0; i < 5; ++i) {
        // The five earth bars have half-widths 16, 13, 10, 7 and 4, spaced 3 px apart below the 14
        // px stub.
        const double half = 16 - 3 * i;
        f.line(QString::fromLatin1(names[i]), px(earthX - half), px(y + 14 + 3 * i), px(earthX + half),
               px(y + 14 + 3 * i));
    }
}

ShuntSeriesShunt buildShuntSeriesShunt(rf::Form &f)
{
    // Positions 1 and 2 are shunt branches at x 220 and 560. Position 3 lies on the top rail at x
    // 330.
    constexpr double top = 130, bottom = 310, generatorX = 60, x1 = 220, x3 = 330, x2 = 560, antennaX = 660;
    ShuntSeriesShunt d;
    d.Frame1 = f.frame(QStringLiteral("Frame1"), px(10), px(kBelowDrawing), px(175), px(44), kFrequencyCaption);
    d.Text1 = f.textBox(QStringLiteral("Text1"), px(8), px(18), px(120), px(20), QString(), d.Frame1);
    d.Text2 = inputFrame(f, QStringLiteral("Frame2"), kTransmitterCaption, QStringLiteral("Text2"), 120, 62, 185);
    // inputFrame returns only the text box, so each frame is fetched back by name.
    d.Frame2 = f.find<rf::Frame>(QStringLiteral("Frame2"));
    d.Text3 = inputFrame(f, QStringLiteral("Frame3"), kAntennaRCaption, QStringLiteral("Text3"), 700, 240, 190);
    d.Frame3 = f.find<rf::Frame>(QStringLiteral("Frame3"));
    d.Text4 = inputFrame(f, QStringLiteral("Frame4"), kAntennaXCaption, QStringLiteral("Text4"), 700, 150, 190);
    d.Frame4 = f.find<rf::Frame>(QStringLiteral("Frame4"));
    d.Text4->setToolTip(kAntennaXTip);

    d.Image8 = buildTransceiver(f, 10, 8);
    Schematic &n = d.net;
    n.tilde = buildGenerator(f, generatorX, top, bottom);
    PositionPlace p1;
    p1.x = x1, p1.top = top, p1.bottom = bottom;
    p1.nameX = x1 + 20, p1.nameY = 200, p1.valueX = x1 + 50, p1.valueY = 200;
    p1.reactanceX = x1 + 20, p1.reactanceY = 222;
    PositionPlace p3;
    // The series wire spans the whole top rail, from the generator to the antenna.
    p3.lying = true, p3.x = x3, p3.top = top, p3.wireFrom = generatorX, p3.wireTo = antennaX;
    p3.nameX = x3 - 10, p3.nameY = top - 40, p3.valueX = x3 + 20, p3.valueY = top - 40;
    p3.reactanceX = x3 - 10, p3.reactanceY = top + 20;
    // Position 2 copies position 1's rows and moves to x2. Its labels are placed to the left of
    // the branch.
    PositionPlace p2 = p1;
    p2.x = x2, p2.nameX = x2 - 150, p2.valueX = x2 - 120, p2.reactanceX = x2 - 130;
    // The build order is 1, 3, 2, but each result is stored at index number − 1, which display and
    // showDesign rely on.
    n.positions[0] = buildPosition(f, 1, p1);
    n.positions[2] = buildPosition(f, 3, p3);
    n.positions[1] = buildPosition(f, 2, p2);
    n.antenna = buildAntenna(f, antennaX, top, bottom);
    // The earth stub sits at x 445, midway between the series element and the antenna-side shunt.
    buildGround(f, generatorX, antennaX, bottom, (x3 + x2) / 2);
    return d;
}

std::pair<rf::CommandButton *, rf::CommandButton *> buildResultButtons(rf::Form &f)
{
    rf::CommandButton *results = f.button(QStringLiteral("Command1"), px(690), px(378), px(190), px(36),
                                          QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    rf::CommandButton *clear = f.button(QStringLiteral("Command2"), px(690), px(424), px(190), px(36),
                                        QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    results->setFontBold(true);
    clear->setFontBold(true);
    return {results, clear};
}

void writeInputs(const ShuntSeriesShunt &d, const AntennaInputs &in)
{
    d.Text1->setText(rf::numText(in.f));
    d.Text2->setText(rf::numText(in.Rpi));
    d.Text3->setText(rf::numText(in.Rk));
    d.Text4->setText(rf::numText(in.Xk));
}

AntennaInputs readInputs(const ShuntSeriesShunt &d)
{
    // The braced order f, Rπ, Rk, Xk must match AntennaInputs' member order, the same order
    // writeInputs uses.
    return {rf::val(d.Text1->text()), rf::val(d.Text2->text()), rf::val(d.Text3->text()), rf::val(d.Text4->text())};
}

} // namespace phase_network
