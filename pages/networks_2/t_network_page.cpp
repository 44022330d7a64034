/*
 * Lays out and drives the T page on fixed pixel coordinates. buildTPage places the generator, two
 * lying series arms either side of the junction, an upright shunt arm at the junction and the
 * antenna. startUp writes the start values into Text1 … Text5 and hides every element. readInputs
 * and showTypedReactance parse the boxes with rf::val. connectCoilLinks makes each coil picture
 * pass the L stored for its position at the last design.
 */
#include "pages/networks_2/t_network_page.h"

#include "platform/numbers.h"

namespace t_network {

namespace pn = phase_network;

namespace tlayout {
// The drawing, pixels: the rails, the transmitter, the junction of the arms
// and the antenna.
constexpr double kTop = 140, kBottom = 330;
constexpr double kGeneratorX = 210, kJunctionX = 450, kAntennaX = 700;
constexpr double kArm1X = 280, kArm2X = 540;
} // namespace tlayout

void buildTPage(rf::Form &f, TPage &page, const TDrawing &drawing)
{
    using namespace tlayout;
    pn::Schematic &s = page.schematic;
    pn::buildTransceiver(f, 10, 8);

    // Inputs beside the parts they describe: Rπ at the source resistor, f
    // below the transmitter, Xk and Rk beside the antenna's two pictures.
    page.Text1 = pn::inputFrame(f, QStringLiteral("Frame1"), pn::kFrequencyCaption, QStringLiteral("Text1"), 10,
                                kLowerTop, 180);
    page.Text2 = pn::inputFrame(f, QStringLiteral("Frame2"), pn::kTransmitterCaption, QStringLiteral("Text2"), 10,
                                kTop + 22, 180);
    page.Text3 = pn::inputFrame(f, QStringLiteral("Frame3"), pn::kAntennaRCaption, QStringLiteral("Text3"), 722,
                                kBottom - 70, 170);
    page.Text4 = pn::inputFrame(f, QStringLiteral("Frame4"), pn::kAntennaXCaption, QStringLiteral("Text4"), 722,
                                kTop + 22, 170);
    page.Text4->setToolTip(pn::kAntennaXTip);

    s.tilde = pn::buildGenerator(f, kGeneratorX, kTop, kBottom);
    // Without wires of their own, the positions sit on one Line5 that spans the whole top rail
    // from the generator to the antenna.
    if (!drawing.ownSeriesWires)
        pn::wire(f, QStringLiteral("Line5"), kGeneratorX, kTop, kAntennaX, kTop);

    // The series arms: name and value above the rail, reactance below it.
    const bool own = drawing.ownSeriesWires;
    auto series = [&](double x, double from, double to) {
        pn::PositionPlace g;
        g.lying = true;
        g.x = x;
        g.top = kTop;
        // wireFrom and wireTo both 0 make buildPosition add no wire for the arm.
        g.wireFrom = own ? from : 0;
        g.wireTo = own ? to : 0;
        g.nameX = x - 22;
        g.nameY = kTop - 42;
        g.valueX = x + 10;
        g.valueY = kTop - 42;
        g.reactanceX = x - 10;
        g.reactanceY = kTop + 22;
        // Reactance labels are built only together with the arms' own wires, so a drawing without
        // those wires has no reactance labels to show.
        g.withReactance = own;
        g.coilTip = drawing.coilTip;
        return g;
    };
    s.positions[0] = pn::buildPosition(f, 1, series(kArm1X, kGeneratorX, kJunctionX));
    s.positions[1] = pn::buildPosition(f, 2, series(kArm2X, kJunctionX, kAntennaX));

    // The shunt arm from the junction down, its labels to the right.
    pn::PositionPlace shunt;
    shunt.x = kJunctionX;
    shunt.top = kTop;
    shunt.bottom = kBottom;
    shunt.nameX = kJunctionX + 22;
    shunt.nameY = (kTop + kBottom) / 2 - 20;
    shunt.valueX = kJunctionX + 54;
    shunt.valueY = shunt.nameY;
    shunt.reactanceX = kJunctionX + 22;
    shunt.reactanceY = shunt.nameY + 24;
    shunt.withReactance = own;
    shunt.coilTip = drawing.coilTip;
    s.positions[2] = pn::buildPosition(f, 3, shunt);

    s.antenna = pn::buildAntenna(f, kAntennaX, kTop, kBottom);
    // The earth sits midway between the generator and the junction: (210 + 450)/2 = 330 px.
    pn::buildGround(f, kGeneratorX, kAntennaX, kBottom, (kGeneratorX + kJunctionX) / 2);
}

void startUp(TPage &page, double f, double Rp, double Rk, double Xk, double fifth)
{
    page.Text1->setText(rf::numText(f));
    page.Text2->setText(rf::numText(Rp));
    page.Text3->setText(rf::numText(Rk));
    page.Text4->setText(rf::numText(Xk));
    page.Text5->setText(rf::numText(fifth));
    pn::Schematic &s = page.schematic;
    pn::startUpHide(s);
    // startUpHide has just hidden both antenna pictures; this brings back the one that matches the
    // start Xk (none for 0).
    s.antenna.show(Xk);
}

Inputs readInputs(const TPage &page)
{
    // Order f, Rπ, Rk, Xk, then the fifth value, matching Text1 … Text5.
    return {rf::val(page.Text1->text()), rf::val(page.Text2->text()), rf::val(page.Text3->text()),
            rf::val(page.Text4->text()), rf::val(page.Text5->text())};
}

double showTypedReactance(TPage &page)
{
    const double Xk = rf::val(page.Text4->text());
    page.schematic.antenna.show(Xk);
    return Xk;
}

void connectCoilLinks(TPage &page, const pn::ElementValues &values)
{
    for (pn::Position &p : page.schematic.positions) {
        const int k = p.number - 1;
        // values is captured by reference, so a click passes the L of the latest design rather
        // than the L at connection time. values must therefore outlive the coil pictures. k comes
        // from the position number, so positions must be numbered 1 … 3.
        p.coil->Click = [&values, k] { pn::coilLink(values.L[k]); };
    }
}

} // namespace t_network
