/*
 * Builds the drawing parts shared by the T and Π pages, which have a transmitter on the left and
 * an antenna Rk + jXk on the right. buildEnds creates both ends and returns their pictures and
 * boxes in an Ends value, so that a page can later call showReactance with the computed Xk.
 * uprightPlace and lyingPlace stack a capacitor picture and a coil picture on the same rectangle;
 * ElementPlace::showCoil then picks which one shows. threePanelSpec and threePanelInputs describe
 * these pages to the NetworkPage frame.
 */
#include "pages/networks_1/network_drawing.h"

namespace networks {

using rf::px;
namespace sym = symbols;

void Ends::showReactance(double Xk)
{
    // A negative Xk shows the capacitor and a positive Xk shows the coil. Any other value,
    // including 0 and NaN (for which both comparisons are false), shows the plain wire, so exactly
    // one of the three is visible.
    Image8->setVisibleFlag(Xk < 0);
    Image7->setVisibleFlag(Xk > 0);
    XkWire->setVisibleFlag(!(Xk < 0) && !(Xk > 0));
}

namespace {
// Creates a picture stretched to its rectangle, so each symbol file fills whatever size it is
// given.
rf::Image *drawingPicture(rf::Form &f, const QString &name, double l, double t, double w, double h, const QString &file)
{
    rf::Image *i = f.image(name, px(l), px(t), px(w), px(h), file);
    i->setStretch(true);
    return i;
}
} // namespace

ElementPlace uprightPlace(rf::Form &f, const QString &capacitor, const QString &coil, double centreX, double top)
{
    ElementPlace p;
    // Both pictures occupy the same rectangle, centred on centreX; the visible one is chosen by
    // showCoil or hide.
    p.capacitor = drawingPicture(f, capacitor, centreX - sym::kUprightW / 2, top, sym::kUprightW, sym::kUprightH,
                          sym::kCapacitorUpright);
    p.coil = drawingPicture(f, coil, centreX - sym::kUprightW / 2, top, sym::kUprightW, sym::kUprightH, sym::kCoilUpright);
    return p;
}

ElementPlace lyingPlace(rf::Form &f, const QString &capacitor, const QString &coil, double left, double rail)
{
    ElementPlace p;
    // The pictures are centred vertically on the rail, so the rail's wire pieces meet their
    // middles.
    p.capacitor = drawingPicture(f, capacitor, left, rail - sym::kLyingH / 2, sym::kLyingW, sym::kLyingH, sym::kCapacitorLying);
    p.coil = drawingPicture(f, coil, left, rail - sym::kLyingH / 2, sym::kLyingW, sym::kLyingH, sym::kCoilLying);
    return p;
}

Ends buildEnds(rf::Form &f, const EndsGeometry &g)
{
    Ends e;
    const double gx = g.generatorX, ax = g.antennaX, top = g.topRail, bottom = g.bottomRail;
    // The generator is centred between the rails and is 70 high. Wires run from the top rail to 35
    // above mid and from 35 below mid to the bottom rail.
    const double mid = (top + bottom) / 2;

    // Transmitter: the "~" source with its output resistance in series.
    networks::drawnLabel(f, "Label1", gx - 34, top - 42, 60, "Πομπος")->setFontBold(true);
    drawingPicture(f, QStringLiteral("Generator"), gx - 20, mid - 35, 40, 70, sym::kGenerator);
    networks::wire(f, "Line1", gx, top, gx + 20, top);
    networks::wire(f, "Line2", gx, top, gx, mid - 35);
    networks::wire(f, "Line3", gx, mid + 35, gx, bottom);
    // Rπ lies on the top rail from gx+20, where Line1 from the generator's wire ends.
    e.Image1 = drawingPicture(f, QStringLiteral("Image1"), gx + 20, top - sym::kLyingH / 2, sym::kLyingW, sym::kLyingH,
                       sym::kResistorLying);
    networks::drawnLabel(f, "Label2", gx + 22, top + 20, 24, "Rπ=");
    networks::drawnLabel(f, "Label4", gx + 102, top + 20, 16, "Ω");
    networks::drawnLabel(f, "Label3", gx + 22, bottom + 10, 24, " f=");
    networks::drawnLabel(f, "Label8", gx + 102, bottom + 10, 30, "MHz");

    // Antenna: the reactance above the resistance.
    networks::drawnLabel(f, "Label9", ax - 20, top - 36, 60, "Κεραια")->setFontBold(true);
    // The antenna's height is split into two halves: the reactance above and Rk below. With rails
    // at 110 and 240, half is 65, so Xk spans 110 to 175 and Rk spans 175 to 240.
    const double half = (bottom - top) / 2;
    e.Image8 = drawingPicture(f, QStringLiteral("Image8"), ax - sym::kUprightW / 2, top, sym::kUprightW, half,
                       sym::kCapacitorUpright);
    e.Image7 = drawingPicture(f, QStringLiteral("Image7"), ax - sym::kUprightW / 2, top, sym::kUprightW, half,
                       sym::kCoilUpright);
    // The wire covers the same upper half as the two reactance pictures, for the Xk = 0 case.
    e.XkWire = networks::wire(f, "XkWire", ax, top, ax, top + half);
    e.Image6 = drawingPicture(f, QStringLiteral("Image6"), ax - sym::kUprightW / 2, top + half, sym::kUprightW, half,
                       sym::kResistorUpright);
    // The labels are centred on their halves (half/2 and 3·half/2 below the top rail), less 8 for
    // half of the label's 17-pixel height.
    networks::drawnLabel(f, "Label10", ax + 20, top + half / 2 - 8, 26, "Xk=");
    networks::drawnLabel(f, "Label11", ax + 20, top + 3 * half / 2 - 8, 26, "Rk=");
    networks::drawnLabel(f, "Label12", ax + 100, top + half / 2 - 8, 16, "Ω");
    networks::drawnLabel(f, "Label13", ax + 100, top + 3 * half / 2 - 8, 16, "Ω");

    e.Text1 = f.textBox(QStringLiteral("Text1"), px(gx + 48), px(bottom + 8), px(50), px(19));
    e.Text2 = f.textBox(QStringLiteral("Text2"), px(gx + 48), px(top + 18), px(50), px(19));
    // Text3 (Rk) sits in the lower half and Text4 (Xk) in the upper. Creating Text3 first still
    // puts Rk ahead of Xk in the tab order.
    e.Text3 = f.textBox(QStringLiteral("Text3"), px(ax + 48), px(top + 3 * half / 2 - 10), px(50), px(19));
    e.Text4 = f.textBox(QStringLiteral("Text4"), px(ax + 48), px(top + half / 2 - 10), px(50), px(19));
    return e;
}

} // namespace networks

// Converts the page's UTF-8 texts and adds the parts shared by every T and Π page: the file label
// Label56, the common inputs and the three panels.
networks::NetworkSpec networks::threePanelSpec(const ThreePanelTexts &texts, double rkDefault)
{
    // These indices must match the positions of DP1 to DSP3 in threePanelInputs (F 0, Rp 1, Rk 2,
    // Xk 3, then DP1 at 4); if that list is reordered, the panels will read the wrong diameters.
    enum { DP1 = 4, DP2, DP3, DSP1, DSP2, DSP3 };   // the inputs' key order
    NetworkSpec s;
    s.section = QString::fromUtf8(texts.section);
    s.fileSection = QString::fromUtf8(texts.fileSection);
    s.extension = QString::fromUtf8(texts.extension);
    s.fileLabel = QStringLiteral("Label56");
    s.inputs = threePanelInputs(rkDefault);
    s.panels = {{DP1, DSP1}, {DP2, DSP2}, {DP3, DSP3}};
    s.fileMenu = QString::fromUtf8(texts.fileMenu);
    s.openCaption = QString::fromUtf8(texts.openCaption);
    s.saveCaption = QString::fromUtf8(texts.saveCaption);
    s.helpMenu = QString::fromUtf8(texts.helpMenu);
    return s;
}

std::vector<networks::InputSpec> networks::threePanelInputs(double rkDefault)
{
    // Xk and Q have empty messages, so dataentry does not check them: Xk may be negative or zero
    // and keeps whatever was typed.
    return {
        {QStringLiteral("F"), QStringLiteral("Text1"), QStringLiteral(" Δωσε f>0 "), 7.05},
        {QStringLiteral("Rp"), QStringLiteral("Text2"), QStringLiteral(" Δωσε Rπ>0 "), 50},
        {QStringLiteral("Rk"), QStringLiteral("Text3"), QStringLiteral(" Δωσε Rk>0 "), rkDefault},
        {QStringLiteral("Xk"), QStringLiteral("Text4"), QString(), 0},
        {QStringLiteral("DP1"), QStringLiteral("Text5"), QStringLiteral(" Δωσε dπ>0 "), 5},
        {QStringLiteral("DP2"), QStringLiteral("Text7"), QStringLiteral(" Δωσε dπ>0 "), 5},
        {QStringLiteral("DP3"), QStringLiteral("Text10"), QStringLiteral(" Δωσε dπ>0 "), 5},
        {QStringLiteral("DSP1"), QStringLiteral("Text6"), QStringLiteral(" Δωσε dσ>0 "), 1},
        {QStringLiteral("DSP2"), QStringLiteral("Text8"), QStringLiteral(" Δωσε dσ>0 "), 1},
        {QStringLiteral("DSP3"), QStringLiteral("Text11"), QStringLiteral(" Δωσε dσ>0 "), 1},
        {QStringLiteral("Q"), QStringLiteral("Text9"), QString(), 0},
    };
}
