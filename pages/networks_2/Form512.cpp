/*
 * Lays out the circuit-Q T-network page and designs its three arms when Compute is pressed or a
 * filter option is clicked. build adds the Q box, the high-pass and low-pass options and the Qk
 * labels to the shared T drawing. It routes both options to Command1's click, so switching the
 * filter recomputes. Command1_Click reads and checks the five inputs into the page fields, then
 * picks one of three cases by comparing Rp with Rk. TDesign turns the arm reactances from
 * HighPassT or LowPassT into coils and capacitors in values, which the coil pictures read through
 * connectCoilLinks.
 */
#include "pages/networks_2/Form512.h"

#include "app/input_check.h"
#include "pages/networks_2/t_network_calc.h"
#include "platform/numbers.h"
#include "platform/quiet_step.h"

#include <tuple>

using rf::px;

namespace form512 {
namespace pn = phase_network;
// Mask for the Qk label; the refusal message builds its own mask with the "= Qk" suffix.
const QString kQkMask = QStringLiteral("####0.00 ");
} // namespace form512

void Form512::build(rf::Form &f)
{
    using namespace form512;
    f.setCaption(QStringLiteral("3.2c  Δικτυωματα Προσαρμογης τυπου  Τ"));
    f.setClientSize(px(t_network::kClientW), px(t_network::kClientH));
    addFileMenu();
    Ui &u = ui_;
    t_network::TDrawing drawing;
    // The drawing is built without its own series wires and with a tooltip on the coil pictures;
    // buildTPage then lays it and its input boxes into the TPage part of u.
    drawing.ownSeriesWires = false;
    drawing.coilTip = QStringLiteral("Πατειστε εδω για να υπολογισετε τις σπειρες του πηνιου");
    t_network::buildTPage(f, u, drawing);

    // Q with the two filter options, and the least Q beside it.
    const double left = t_network::kLowerLeft, top = t_network::kLowerTop - 10;
    u.Frame5 = f.frame(QStringLiteral("Frame5"), px(left), px(top), px(300), px(84), QStringLiteral("Q διαταξης="));
    u.Text5 = f.textBox(QStringLiteral("Text5"), px(12), px(22), px(90), px(20), QString(), u.Frame5);
    u.Option1 = f.option(QStringLiteral("Option1"), px(140), px(22), px(140), px(20), QStringLiteral("Υψηπερατο Τ"),
                         false, u.Frame5);
    u.Option2 = f.option(QStringLiteral("Option2"), px(140), px(50), px(140), px(20), QStringLiteral("Βαθυπερατο Τ"),
                         false, u.Frame5);
    u.Label8 = f.label(QStringLiteral("Label8"), px(left + 320), px(top + 34), px(40), px(17), QStringLiteral("Qk="));
    u.Label9 = f.label(QStringLiteral("Label9"), px(left + 362), px(top + 34), px(90), px(17));
    u.Label8->setAlignment(rf::Label::RightJustify);
    u.Label9->setFontBold(true);

    // buildResultButtons returns the compute and clear buttons as a pair, unpacked here by
    // std::tie.
    std::tie(u.Command1, u.Command2) = pn::buildResultButtons(f);
    u.Command3 = f.button(QStringLiteral("Command3"), px(10), px(448), px(24), px(24), QStringLiteral("1"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Text4->Change = [this] { Text4_Change(); };
    // Clicking either filter option presses Compute, so the design follows the option at once.
    u.Option1->Click = [this] { ui_.Command1->click(); };
    u.Option2->Click = [this] { ui_.Command1->click(); };
    // The coil pictures take their inductances from values, so they hand over whatever the last
    // design stored.
    t_network::connectCoilLinks(u, values);
}

void Form512::Form_Load()
{
    // Start values: Rp = 50 above Rk = 10 sends the first compute into the Qk branch, where Q = 8
    // must exceed the Qk found.
    f = 1.85;
    Rp = 50;
    Rk = 10;
    Xk = 0;
    Q = 8;
    t_network::startUp(ui_, f, Rp, Rk, Xk, Q);
    // Set after startUp has written the inputs, so the page opens on the high-pass option.
    ui_.Option1->setValue(true);
}

// The typed Xk is stored and shown at once, before any compute checks it.
void Form512::Text4_Change() { Xk = t_network::showTypedReactance(ui_); }

void Form512::Command1_Click()
{
    using namespace form512;
    Ui &u = ui_;
    // Every input is stored before checking, so a refused value stays in the fields; the first
    // check that fails ends the press with its message.
    const t_network::Inputs in = t_network::readInputs(u);
    f = in.f;
    Rp = in.Rp;
    Rk = in.Rk;
    Xk = in.Xk;
    Q = in.fifth;
    if (!rf::inputOk(f > 0, pn::kFrequencyMessage) || !rf::inputOk(Rp > 0, QStringLiteral(" Δωστε R2 > 0 ")) ||
        !rf::inputOk(Rk > 0, QStringLiteral(" Δωστε R1 > 0 ")) || !rf::inputOk(Q > 0, QStringLiteral(" Δωστε Q > 0 ")))
        return;

    // For ordinary numbers exactly one of the three comparisons holds; a lower transmitter
    // resistance designs with any Q and blanks the Qk labels.
    if (Rp < Rk) {
        u.Label8->setCaption(QString());
        u.Label9->setCaption(QString());
        TDesign();
    }
    if (Rp > Rk) {
        // Qk is shown before Q is tested against it, so a refused Q still leaves the new limit on
        // screen; a Q equal to Qk is refused too.
        Qk = t_network::minimumQ(Rp, Rk);
        u.Label8->setCaption(QStringLiteral("Qk>="));
        u.Label9->setCaption(rf::fmt(Qk, kQkMask));
        if (!rf::inputOk(Q > Qk, QStringLiteral(" Αλλαξτε την παραμετρο Q. Πρεπει Q>Qk= "),
                         rf::fmt(Qk, QStringLiteral("####0.00 = Qk"))))
            return;
        TDesign();
    }
    if (Rp == Rk) {
        // Equal resistances need no transformation: Qk shows 0, TDesign is not called, so the
        // filter options have no effect, and only arm 1 takes up Xk.
        Qk = 0;
        u.Label8->setCaption(QStringLiteral("Qk="));
        u.Label9->setCaption(rf::fmt(Qk, kQkMask));
        pn::compensate(u.schematic, f, Xk, values, 1, QString());
    }
}

// The arms of the filter option chosen: arm 2 by its sign (exactly 0: no
// element), arm 1 and arm 3 of the filter's kind whatever their size.
void Form512::TDesign()
{
    using namespace form512;
    // With neither option chosen, the previous drawing and values stay as they were.
    const bool highPass = ui_.Option1->value();
    if (!highPass && !ui_.Option2->value())
        return;
    const t_network::Arms x = highPass ? t_network::HighPassT(Rp, Rk, Xk, Q) : t_network::LowPassT(Rp, Rk, Xk, Q);
    // Placed after the arms are computed and before any of them reaches values or the schematic.
    rf::requireSoundArithmetic();
    // Arms 1 to 3 map to indices 0 to 2 of X, L and C.
    values.X = {x.X1, x.X2, x.X3};
    pn::Schematic &s = ui_.schematic;
    pn::Position &arm2 = s.at(2);
    // The signed X2 picks the element: a positive reactance becomes a coil, a negative one a
    // capacitor.
    if (x.X2 > 0) {
        values.L[1] = pn::inductance(f, x.X2);
        arm2.showCoil(values.L[1]);
    } else if (x.X2 < 0) {
        values.C[1] = pn::capacitance(f, x.X2);
        arm2.showCapacitor(values.C[1]);
    } else {
        arm2.hideElement();
    }
    if (highPass) {
        values.C[0] = pn::capacitance(f, x.X1);
        s.at(1).showCapacitor(values.C[0]);
        values.L[2] = pn::inductance(f, x.X3);
        s.at(3).showCoil(values.L[2]);
    } else {
        values.L[0] = pn::inductance(f, x.X1);
        s.at(1).showCoil(values.L[0]);
        values.C[2] = pn::capacitance(f, x.X3);
        s.at(3).showCapacitor(values.C[2]);
    }
}

// Only the shown values are cleared; the values field keeps the last design for the coil links.
void Form512::Command2_Click() { phase_network::clearValues(ui_.schematic); }

// Opens the T designer page by its registered name.
void Form512::Command3_Click() { rf::openPage(QStringLiteral("Form502")); }

RF_REGISTER_PAGE(Form512);
