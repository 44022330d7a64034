/*
 * Lays out the phase-shift Π-network page on the shared shunt-series-shunt drawing and designs it
 * from a typed φ. build copies the built drawing into the base part of Ui, adds the coloured phase
 * frame with its filter and arrangement options, and gathers six result labels into net.quality.
 * Command1_Click checks the inputs, converts the antenna to Rp ∥ Xp and compares Rπ with Rp.
 * QualityFactor shows φL, Q and Δf, then ElementDisplay draws PiStepUp's or PiStepDown's
 * reactances. Equal Rk and Rπ compensate Xk at position 3, Rp = Rπ leads to XpOnly, and the coil
 * pictures hand el_'s inductances to coilLink.
 */
#include "pages/networks_2/Form514.h"

#include "app/input_check.h"
#include "pages/networks_1/Form503.h"
#include "pages/networks_2/l_pi_designs.h"
#include "platform/numbers.h"

#include <cmath>
#include <tuple>

using rf::px;

void Form514::build(rf::Form &f)
{
    namespace pn = phase_network;
    f.setCaption(QStringLiteral("3.3  Δικτυωματα τυπου  Π"));
    f.setClientSize(px(pn::kPageWidth), px(pn::kPageHeight));
    addFileMenu();
    Ui &u = ui_;
    // Assigning through the base reference fills only the ShuntSeriesShunt part of u; the page's
    // own control pointers are set by the lines below.
    static_cast<pn::ShuntSeriesShunt &>(u) = pn::buildShuntSeriesShunt(f);
    // On this page each coil picture loses its tooltip and each value label turns yellow.
    for (pn::Position &p : u.net.positions) {
        p.coil->setToolTip(QString());
        p.value->setBackColor(QColor(255, 255, 0));
    }

    // ---- the phase frame: φ, pass type, arrangement, L phase, Q, Δf ----------------------------
    u.Frame5 = f.frame(QStringLiteral("Frame5"), px(200), px(pn::kBelowDrawing), px(470), px(140),
                       QStringLiteral("Φαση φ(μοιρες)= (0 < |φ | < 180)"));
    u.Frame5->setBackColor(QColor(192, 0, 192));
    u.Label21 = f.label(QStringLiteral("Label21"), px(12), px(24), px(24), px(17), QStringLiteral("φ="), u.Frame5);
    u.Label21->setFontBold(true);
    u.Text5 = f.textBox(QStringLiteral("Text5"), px(38), px(22), px(70), px(20), QString(), u.Frame5);
    u.Text5->setBackColor(Qt::white);
    const QColor lightGreen(128, 255, 128), orange(255, 128, 0);
    u.Option2 = f.option(QStringLiteral("Option2"), px(12), px(56), px(116), px(22), QStringLiteral("Βαθυπερατο Π"), false, u.Frame5);
    u.Option1 = f.option(QStringLiteral("Option1"), px(12), px(86), px(116), px(22), QStringLiteral("Υψηπερατο Π"), false, u.Frame5);
    for (rf::OptionButton *o : {u.Option2, u.Option1})
        o->setBackColor(lightGreen);

    u.Frame6 = f.frame(QStringLiteral("Frame6"), px(138), px(18), px(112), px(112), QStringLiteral("Διαταξη"), u.Frame5);
    u.Option4 = f.option(QStringLiteral("Option4"), px(8), px(20), px(96), px(22), QStringLiteral("Τυπικη"), false, u.Frame6);
    u.Option5 = f.option(QStringLiteral("Option5"), px(8), px(50), px(96), px(22), QStringLiteral("μη τυπικη"), false, u.Frame6);
    u.Option3 = f.option(QStringLiteral("Option3"), px(8), px(80), px(96), px(22), QStringLiteral("L"), false, u.Frame6);
    u.Option4->setBackColor(QColor(0, 255, 0));
    u.Option5->setBackColor(orange);
    u.Option3->setBackColor(orange);

    // "Δωστε φ" with an arrow down to the relation and the L phase.
    u.Label20 = f.label(QStringLiteral("Label20"), px(262), px(18), px(70), px(17), QStringLiteral("Δωστε φ"), u.Frame5);
    u.Label20->setFontBold(true);
    // Three lines form a downward arrow: a stem from y 35 to 50 and two short strokes meeting its
    // tip at (282, 50).
    f.line(QStringLiteral("Line19"), px(282), px(35), px(282), px(50), Qt::black, u.Frame5);
    f.line(QStringLiteral("Line20"), px(277), px(44), px(282), px(50), Qt::black, u.Frame5);
    f.line(QStringLiteral("Line21"), px(287), px(44), px(282), px(50), Qt::black, u.Frame5);
    // Each result label is 19 px tall, bold and given its row's background colour.
    auto result = [&](const char *name, double l, double t, double w, const QColor &back, const QString &text = {}) {
        rf::Label *label = f.label(QString::fromLatin1(name), px(l), px(t), px(w), px(19), text, u.Frame5);
        label->setBackColor(back);
        label->setFontBold(true);
        return label;
    };
    const QColor yellow(255, 255, 0), olive(192, 192, 0), lightCyan(128, 255, 255);
    // Rows pair a caption at x 262 with a value at x 306: yellow for the relation and phase, olive
    // for Q, light cyan for Δf.
    u.Label16 = result("Label16", 262, 52, 40, yellow);
    u.Label17 = result("Label17", 306, 52, 150, yellow);
    u.Label8 = result("Label8", 262, 80, 40, olive);
    u.Label9 = result("Label9", 306, 80, 150, olive);
    u.Label18 = result("Label18", 262, 108, 40, lightCyan);
    u.Label19 = result("Label19", 306, 108, 150, lightCyan);
    u.Label9->setToolTip(pn::kQTip);
    u.Label19->setToolTip(pn::kBandTip);
    // Hands the six labels to net.quality so showQuality and clearQuality write them; Label16 also
    // gets its caption straight from arrangementClick.
    u.net.quality = {u.Label16, u.Label17, u.Label8, u.Label9, u.Label18, u.Label19};

    std::tie(u.Command1, u.Command2) = pn::buildResultButtons(f);
    u.Command1->setBackColor(QColor(255, 255, 0));
    u.Command2->setBackColor(QColor(0, 255, 255));
    u.Command3 = f.button(QStringLiteral("Command3"), px(pn::kOneButtonX), px(pn::kOneButtonY), px(pn::kOneButtonW),
                          px(pn::kOneButtonH), QStringLiteral("1"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    // The filter options call Command1_Click directly rather than pressing the button.
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    u.Option3->Click = [this] { Option3_Click(); };
    u.Option4->Click = [this] { Option4_Click(); };
    u.Option5->Click = [this] { Option5_Click(); };
    u.Text4->Change = [this] { Text4_Change(); };
    // Each coil picture links the inductance of its own position, L[0] to L[2].
    u.net.at(1).coil->Click = [this] { Image9_Click(); };
    u.net.at(2).coil->Click = [this] { Image10_Click(); };
    u.net.at(3).coil->Click = [this] { Image3_Click(); };
}

void Form514::Form_Load()
{
    Ui &u = ui_;
    // The shared start inputs, with φ = 60° written to its own box.
    in_ = phase_network::kStartInputs;
    phi_ = 60;
    phase_network::writeInputs(u, in_);
    u.Text5->setText(rf::numText(phi_));
    phase_network::startUpHide(u.net);
    // The antenna picture shows the start Xk before any compute.
    u.net.antenna.show(in_.Xk);
    // Both an arrangement and a low-pass filter are preset, so the first compute has everything it
    // needs.
    u.Option4->setValue(true);
    u.Option2->setValue(true);
}

// Redraws the antenna with the typed reactance, without storing or checking it.
void Form514::Text4_Change() { ui_.net.antenna.show(rf::val(ui_.Text4->text())); }

void Form514::arrangementClick(phase_network::Arrangement a)
{
    ui_.Label16->setCaption(phase_network::relationText(a));
    // Unlike the T page, this calls Command1_Click directly.
    Command1_Click();
}

void Form514::Command1_Click()
{
    namespace pn = phase_network;
    Ui &u = ui_;
    in_ = pn::readInputs(u);
    const double f = in_.f, Rpi = in_.Rpi, Rk = in_.Rk, Xk = in_.Xk;
    phi_ = rf::val(u.Text5->text());
    if (!rf::inputOk(f > 0, pn::kFrequencyMessage) ||
        !rf::inputOk(Rpi > 0 && Rpi < 10000000, QStringLiteral(" Δωστε 0< Rπ <10ΜΩ ")) ||
        !rf::inputOk(Rk > 0 && Rk < 10000000, QStringLiteral(" Δωστε 0< Rk <10MΩ 0 ")))
        return;
    // The antenna is recast as Rp ∥ Xp before φ is checked, so a refused φ still updates Rp_ and
    // Xp_.
    const pn::ParallelAntenna a = pn::parallelAntenna(Rk, Xk);
    Rp_ = a.Rp;
    Xp_ = a.Xp;
    // phi_ != 0 stands for |φ| > 0.
    if (!rf::inputOk(phi_ != 0 && std::fabs(phi_) < 180,
                     QStringLiteral(" Δωστε 0<|φ|<180 μοιρες ,(+φ) για Βαθυπερατο , (-φ) για Υψηπερατο")))
        return;

    // R0 uses the parallel resistance: Rπ = 50 and Rp = 200 give R0 = 100 and a step-up design
    // with N = 4.
    const double R0 = std::sqrt(Rpi * Rp_);
    phi_ = phi_ * pn::kPi / 180;
    if (Rpi < Rp_) {
        N_ = Rp_ / Rpi;
        QualityFactor(f, N_, phi_);
        // The negation follows QualityFactor, so φL and Q use the typed sign; φ is re-read on each
        // press, so the flip never accumulates.
        if (u.Option1->value())
            phi_ = -phi_;
        ElementDisplay(f, pn::PiStepUp(N_, phi_, R0, Xp_));
    }
    if (Rpi > Rp_) {
        N_ = Rpi / Rp_;
        QualityFactor(f, N_, phi_);
        if (u.Option1->value())
            phi_ = -phi_;
        ElementDisplay(f, pn::PiStepDown(N_, phi_, R0, Xp_));
    }
    // This tests the series Rk; XpOnly runs only when Rk differs from Rπ while Rp equals it.
    if (Rk == Rpi)
        pn::compensate(u.net, f, Xk, el_, 3, pn::chiReactanceMask(3));   // SeriesOnly
    else if (Rpi == Rp_)
        XpOnly(f);
}

void Form514::QualityFactor(double f, double N, double phi)
{
    namespace pn = phase_network;
    Ui &u = ui_;
    // φL = atan(√(N − 1)): N = 4 gives atan(√3), that is 60°, and N = 2 gives 45°.
    phiL_ = std::atan(std::sqrt(N - 1));
    Q_ = pn::arrangementQ(pn::chosenArrangement(u.Option5, u.Option3), N, phi);
    // Δf = 1000·f/Q: f = 1.85 with Q = 5 gives 370.
    df_ = 1000 * f / Q_;
    // No relation text is passed here, so Label16 keeps what arrangementClick wrote.
    pn::showQuality(u.net.quality, f, phiL_, Q_);
}

void Form514::ElementDisplay(double f, const std::array<double, 3> &X)
{
    // All three positions share one rule set, unlike the L page, which gives its series position
    // its own.
    const phase_network::Rules rules{false, true};
    phase_network::showDesign(ui_.net, f, X, el_, {rules, rules, rules});
}

// Rp = Rπ with Rk ≠ Rπ: the antenna's parallel resistance already matches,
// only Xp is left. Position 1 open, position 2 cancels Xp, position 3 a
// plain top wire; no phase, Q or bandwidth (as for equal resistances).
void Form514::XpOnly(double f)
{
    // Xp_ = 100 puts −100 at position 2; kAbsent leaves position 1 open.
    ElementDisplay(f, {phase_network::kAbsent, -Xp_, 0});
    // Empties the φL, Q and Δf labels so the last phased design's figures do not remain.
    phase_network::clearQuality(ui_.net.quality);
}

// Shows the Form503 object from the page registry directly, rather than opening it by name.
void Form514::Command3_Click() { rf::pages().get<Form503>().show(); }

RF_REGISTER_PAGE(Form514);
