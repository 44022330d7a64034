/*
 * Lays out the L-network page on the shared shunt-series-shunt drawing and designs it from the
 * resistances alone, with no phase to type. Command1_Click checks the inputs, converts the antenna
 * to Rp ∥ Xp and sets element signs from the filter option. It then uses ShuntAtAntenna when Rπ <
 * Rp or ShuntAtTransmitter when Rπ > Rk, working out n, φ and Q on the way. QualityFactor shows φ,
 * Q and Δf through net.quality, which has no relation label here, and ElementDisplay treats
 * positions 1 and 2 as shunt and 3 as series. Two "1" buttons share one spot: the visible one
 * opens Form503, and the one lowered behind the rest opens Form501.
 */
#include "pages/networks_2/Form515.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/networks_1/Form501.h"
#include "pages/networks_1/Form503.h"
#include "pages/networks_2/l_pi_designs.h"
#include "platform/numbers.h"

#include <cmath>
#include <tuple>

using rf::px;

void Form515::build(rf::Form &f)
{
    namespace pn = phase_network;
    f.setCaption(QStringLiteral("3.1 ΔΙΚΤΥΩΜΑ ΠΡΟΣΑΡΜΟΓΗΣ ΤΥΠΟΥ L "));
    f.setClientSize(px(pn::kPageWidth), px(pn::kPageHeight));
    addFileMenu();
    Ui &u = ui_;

    // The seen "1" first in the tab order; the drawing and its inputs next.
    u.Command3 = f.button(QStringLiteral("Command3"), px(pn::kOneButtonX), px(pn::kOneButtonY), px(pn::kOneButtonW),
                          px(pn::kOneButtonH), QStringLiteral("1"));
    // Assigning through the base reference fills only the ShuntSeriesShunt part of u.
    static_cast<pn::ShuntSeriesShunt &>(u) = pn::buildShuntSeriesShunt(f);
    // Raising keeps the visible "1" above the drawing built after it.
    u.Command3->raise();

    // ---- phase, Q, bandwidth and the two arrangements ---------------------------------------------
    u.Frame5 = f.frame(QStringLiteral("Frame5"), px(200), px(pn::kBelowDrawing), px(470), px(120),
                       QStringLiteral("Φαση φ(μοιρες)="));
    u.Option1 = f.option(QStringLiteral("Option1"), px(12), px(26), px(130), px(20), QStringLiteral("Υψηπερατο L"), false, u.Frame5);
    u.Option2 = f.option(QStringLiteral("Option2"), px(12), px(56), px(130), px(20), QStringLiteral("Βαθυπερατο L"), false, u.Frame5);
    // Each row has a right-aligned caption at x 170 and a bold dark-blue value at x 212, both 17
    // px tall and inside Frame5.
    auto row = [&](const char *captionName, const char *captionText, const char *valueName, double top, double w,
                   rf::Label *&captionLabel, rf::Label *&value) {
        captionLabel = f.label(QString::fromLatin1(captionName), px(170), px(top), px(36), px(17),
                               QString::fromUtf8(captionText), u.Frame5);
        captionLabel->setAlignment(rf::Label::RightJustify);
        value = f.label(QString::fromLatin1(valueName), px(212), px(top), px(w), px(17), QString(), u.Frame5);
        value->setFontBold(true);
        value->setForeColor(Qt::darkBlue);
    };
    row("Label21", "φ=", "Label17", 26, 140, u.Label21, u.Label17);
    row("Label8", "Q=", "Label9", 54, 100, u.Label8, u.Label9);
    row("Label18", "Δf=", "Label19", 82, 140, u.Label18, u.Label19);
    u.Label9->setToolTip(pn::kQTip);
    u.Label19->setToolTip(pn::kBandTip);
    // nullptr takes the relation slot, since this page has no arrangement to relate φ to.
    u.net.quality = {nullptr, u.Label17, u.Label8, u.Label9, u.Label18, u.Label19};

    std::tie(u.Command1, u.Command2) = pn::buildResultButtons(f);
    // The hidden "1": last in the tab order, behind the frequency frame.
    u.Command5 = f.button(QStringLiteral("Command5"), px(pn::kOneButtonX), px(pn::kOneButtonY), px(pn::kOneButtonW),
                          px(pn::kOneButtonH), QStringLiteral("1"));
    // Lowering puts Command5 beneath the other controls, so only Command3 is seen at the shared
    // spot.
    u.Command5->lower();

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Command5->Click = [this] { Command5_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    u.Text4->Change = [this] { Text4_Change(); };
    u.net.at(1).coil->Click = [this] { Image9_Click(); };
    u.net.at(2).coil->Click = [this] { Image10_Click(); };
    u.net.at(3).coil->Click = [this] { Image3_Click(); };
}

void Form515::Form_Load()
{
    Ui &u = ui_;
    // Only the inputs and the low-pass option are preset; this page has no φ box.
    in_ = phase_network::kStartInputs;
    phase_network::writeInputs(u, in_);
    phase_network::startUpHide(u.net);
    u.Option2->setValue(true);
}

// Redraws the antenna with the typed reactance, without storing or checking it.
void Form515::Text4_Change() { ui_.net.antenna.show(rf::val(ui_.Text4->text())); }

void Form515::Command1_Click()
{
    namespace pn = phase_network;
    Ui &u = ui_;
    in_ = pn::readInputs(u);
    const double f = in_.f, Rpi = in_.Rpi, Rk = in_.Rk, Xk = in_.Xk;
    if (!rf::inputOk(f > 0, pn::kFrequencyMessage) ||
        !rf::inputOk(Rpi > 0 && Rpi < 10000000, QStringLiteral(" Δωστε 0<Rπ<10ΜΩ ")) ||
        !rf::inputOk(Rk > 0 && Rk < 10000000, QStringLiteral(" Δωστε 0<Rk<10ΜΩ ")))
        return;

    const pn::ParallelAntenna a = pn::parallelAntenna(Rk, Xk);
    Rp_ = a.Rp;
    Xp_ = a.Xp;
    // High-pass: shunt coil, series capacitor; low-pass the other way round.
    const bool highPass = u.Option1->value();
    // A sign of +1 asks for positive reactance (a coil) and −1 for negative (a capacitor):
    // high-pass gives a shunt of +1 and a series of −1.
    const int shuntSign = highPass ? 1 : -1, seriesSign = highPass ? -1 : 1;
    if (Rpi < Rp_) {
        n_ = Rp_ / Rpi;
        // φ follows from the ratio: n = 4 gives Arccos(0.5).
        phi_ = Arccos(1 / std::sqrt(n_));
        QualityFactor(f, n_, phi_);
        ElementDisplay(f, pn::ShuntAtAntenna(n_, Rp_, shuntSign, seriesSign, Xp_));
    }
    // This branch compares Rπ with the series Rk rather than Rp, and passes Xk rather than Xp.
    if (Rpi > Rk) {
        n_ = Rpi / Rk;
        phi_ = Arccos(1 / std::sqrt(n_));
        QualityFactor(f, n_, phi_);
        ElementDisplay(f, pn::ShuntAtTransmitter(n_, Rpi, shuntSign, seriesSign, Xk));
    }
    // When the series resistances are equal, only position 3 is used, to cancel Xk.
    if (Rpi == Rk)
        pn::compensate(u.net, f, Xk, el_, 3, pn::chiReactanceMask(3));   // SeriesOnly
}

void Form515::QualityFactor(double f, double n, double phi)
{
    // Q depends on the ratio alone: n = 4 gives √3 ≈ 1.73 and n = 2 gives 1; no arrangement
    // enters.
    Q_ = std::sqrt(n - 1);
    phase_network::showQuality(ui_.net.quality, f, phi, Q_);
}

// The top rail's element leaves its reactance label with its wire; a shunt
// branch keeps it.
void Form515::ElementDisplay(double f, const std::array<double, 3> &X)
{
    const phase_network::Rules shunt{false, true}, series{true, true};
    phase_network::showDesign(ui_.net, f, X, el_, {shunt, shunt, series});
}

// Shows the Form503 object from the page registry.
void Form515::Command3_Click() { rf::pages().get<Form503>().show(); }
// The hidden button shows the Form501 object the same way.
void Form515::Command5_Click() { rf::pages().get<Form501>().show(); }

RF_REGISTER_PAGE(Form515);
