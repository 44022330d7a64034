/*
 * Lays out the phase-shift T-network page and designs it from a typed phase φ. build wires the
 * phase, Q and Δf labels into the schematic's quality group. It sends every filter and arrangement
 * click to Command1's click, the arrangements first updating the relation caption. Command1_Click
 * checks the inputs, forms Ro = √(Rp·Rk) and φ in radians, and then either calls TDesign as
 * step-up or step-down with N the larger-over-smaller resistance ratio, or compensates Xk when the
 * resistances are equal. TDesign shows phase, Q and Δf through QualityFactor before it requires a
 * filter option, then flips φ for high-pass and hands TStepUp's or TStepDown's arms to showDesign.
 */
#include "pages/networks_2/Form513.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/networks_2/t_network_calc.h"
#include "platform/numbers.h"
#include "platform/quiet_step.h"

#include <cmath>
#include <tuple>

using rf::px;

namespace form513 {
namespace pn = phase_network;
using pn::Arrangement;
} // namespace form513

void Form513::build(rf::Form &f)
{
    using namespace form513;
    f.setCaption(QStringLiteral("3.2  Δικτυωματα Προσαρμογης τυπου  Τ"));
    f.setClientSize(px(t_network::kClientW), px(t_network::kClientH));
    addFileMenu();
    Ui &u = ui_;
    t_network::buildTPage(f, u, {});
    pn::Schematic &s = u.schematic;

    // The phase frame: "Δωστε φ" with the relation and the L network's phase
    // beside it, the phase box, the filter options, the arrangements, Q, Δf.
    const double left = t_network::kLowerLeft, top = t_network::kLowerTop - 10;
    u.Frame5 = f.frame(QStringLiteral("Frame5"), px(left), px(top), px(466), px(160),
                       QStringLiteral("Φαση φ(μοιρες)= (0 < |φ | < 180)"));
    // Every label made here is 17 px tall, placed in Frame5's coordinates and parented to it.
    auto inFrame5 = [&](const char *name, double l, double t, double w, const QString &text = {}) {
        return f.label(QString::fromLatin1(name), px(l), px(t), px(w), px(17), text, u.Frame5);
    };
    u.Label20 = inFrame5("Label20", 12, 26, 56, QStringLiteral("Δωστε φ"));
    // These labels become the schematic's quality group, so showQuality writes into them; Label20
    // and Label21 stay fixed captions.
    s.quality.relation = inFrame5("Label16", 70, 26, 30);
    s.quality.phase = inFrame5("Label17", 102, 26, 120);
    u.Label21 = inFrame5("Label21", 12, 56, 22, QStringLiteral("φ="));
    u.Text5 = f.textBox(QStringLiteral("Text5"), px(36), px(54), px(80), px(20), QString(), u.Frame5);
    u.Option1 = f.option(QStringLiteral("Option1"), px(12), px(88), px(130), px(20), QStringLiteral("Υψηπερατο Τ"),
                         false, u.Frame5);
    u.Option2 = f.option(QStringLiteral("Option2"), px(12), px(114), px(130), px(20), QStringLiteral("Βαθυπερατο Τ"),
                         false, u.Frame5);
    u.Frame6 = f.frame(QStringLiteral("Frame6"), px(160), px(60), px(120), px(90), QStringLiteral("Διαταξη"), u.Frame5);
    u.Option4 = f.option(QStringLiteral("Option4"), px(10), px(18), px(100), px(20), QStringLiteral("Τυπικη"), false,
                         u.Frame6);
    u.Option5 = f.option(QStringLiteral("Option5"), px(10), px(41), px(100), px(20), QStringLiteral("μη τυπικη"), false,
                         u.Frame6);
    u.Option3 = f.option(QStringLiteral("Option3"), px(10), px(64), px(100), px(20), QStringLiteral("L"), false,
                         u.Frame6);
    s.quality.qCaption = inFrame5("Label8", 300, 86, 30, QStringLiteral("Q="));
    s.quality.q = inFrame5("Label9", 332, 86, 120);
    s.quality.bandCaption = inFrame5("Label18", 300, 116, 30, QStringLiteral("Δf="));
    s.quality.band = inFrame5("Label19", 332, 116, 120);
    // Only the four value labels are bold; the captions stay plain.
    for (rf::Label *l : {s.quality.relation, s.quality.phase, s.quality.q, s.quality.band})
        l->setFontBold(true);
    s.quality.q->setToolTip(pn::kQTip);
    s.quality.band->setToolTip(pn::kBandTip);

    std::tie(u.Command1, u.Command2) = pn::buildResultButtons(f);
    u.Command5 = f.button(QStringLiteral("Command5"), px(10), px(448), px(24), px(24), QStringLiteral("1"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command5->Click = [this] { Command5_Click(); };
    u.Text4->Change = [this] { Text4_Change(); };
    // The filter options press Compute directly; the arrangement options first go through
    // arrangementClick.
    u.Option1->Click = [this] { ui_.Command1->click(); };
    u.Option2->Click = [this] { ui_.Command1->click(); };
    u.Option4->Click = [this] { arrangementClick(Arrangement::Standard); };
    u.Option5->Click = [this] { arrangementClick(Arrangement::NonStandard); };
    u.Option3->Click = [this] { arrangementClick(Arrangement::L); };
    // The coil pictures take their inductances from values, as left by the last design.
    t_network::connectCoilLinks(u, values);
}

void Form513::Form_Load()
{
    // Start values: Rp = 50 over Rk = 25 gives a step-down design with N = 2, Ro ≈ 35.36 and φ =
    // 60°.
    f = 1.85;
    Rp = 50;
    Rk = 25;
    Xk = 0;
    phi = 60;
    t_network::startUp(ui_, f, Rp, Rk, Xk, phi);
    // The first arrangement's click computes with no filter option chosen
    // yet (phase, Q and Δf only); the filter option's click designs.
    ui_.Option4->setValue(true);
    ui_.Option2->setValue(true);
}

// The typed Xk is stored and shown at once, before any compute checks it.
void Form513::Text4_Change() { Xk = t_network::showTypedReactance(ui_); }

void Form513::arrangementClick(phase_network::Arrangement a)
{
    // The relation caption follows the clicked arrangement before the recompute; QualityFactor
    // then rewrites it from the arrangement the options hold.
    ui_.schematic.quality.relation->setCaption(phase_network::relationText(a));
    ui_.Command1->click();
}

void Form513::Command1_Click()
{
    using namespace form513;
    Ui &u = ui_;
    // Inputs are stored before checking; φ may have either sign but 0 < |φ| < 180, and both
    // resistances must lie below 10 MΩ.
    const t_network::Inputs in = t_network::readInputs(u);
    f = in.f;
    Rp = in.Rp;
    Rk = in.Rk;
    Xk = in.Xk;
    phi = in.fifth;
    if (!rf::inputOk(f > 0, pn::kFrequencyMessage) ||
        !rf::inputOk(Rp > 0 && Rp < 10000000, QStringLiteral(" Δωστε 0 <Rπ< 10 MΩ ")) ||
        !rf::inputOk(Rk > 0 && Rk < 10000000, QStringLiteral(" Δωστε 0 <Rκ < 10 MΩ ")) ||
        !rf::inputOk(std::fabs(phi) > 0 && std::fabs(phi) < 180,
                     QStringLiteral(" Δωστε 0<|φ|<180 μοιρες ,(+φ) για Βαθυπερατο , (-φ) για Υψηπερατο")))
        return;

    // Ro is the geometric mean of the two resistances: 50 and 25 give √1250 ≈ 35.36.
    Ro = std::sqrt(Rp * Rk);
    // φ is converted to radians and re-read from the box on every press, so the sign flip in
    // TDesign never accumulates; 60° becomes about 1.047.
    phi = phi * pn::kPi / 180;
    // N is never below 1: Rp = 20 and Rk = 50 give a step-up design with N = 2.5.
    if (Rp < Rk)
        TDesign(true, Rk / Rp);
    if (Rp > Rk)
        TDesign(false, Rp / Rk);
    // Equal resistances skip TDesign, so no phase, Q or Δf is worked out for them.
    if (Rp == Rk) {
        pn::compensate(u.schematic, f, Xk, values, 1, pn::reactanceMask(1));
        // X1 = −Xκ is written also when there is nothing to cancel; its
        // label stays hidden then.
        if (Xk == 0)
            u.schematic.at(1).reactance->setCaption(rf::fmt(-Xk, pn::reactanceMask(1)));
    }
}

// Phase, Q and Δf from the phase as entered, then the design with the sign
// of the filter option (none chosen: no design).
void Form513::TDesign(bool stepUp, double N)
{
    using namespace form513;
    // Runs while φ still has the sign typed, before the high-pass negation below.
    QualityFactor(N);
    const bool highPass = ui_.Option1->value();
    if (!highPass && !ui_.Option2->value())
        return;
    // With high-pass chosen, a typed +60° becomes a −60° design phase; low-pass keeps the typed
    // sign.
    if (highPass)
        phi = -phi;
    const t_network::Arms x = stepUp ? t_network::TStepUp(N, phi, Ro, Xk) : t_network::TStepDown(N, phi, Ro, Xk);
    // A design phase at the L network's phase leaves c without a value:
    // nothing of this design is shown.
    rf::requireSoundArithmetic();
    pn::Rules rules;
    // Step-up designs hide an open position's reactance label and step-down designs keep it; the
    // same rule applies to all three positions.
    rules.openHidesReactance = stepUp;
    pn::showDesign(ui_.schematic, f, {x.X1, x.X2, x.X3}, values, {rules, rules, rules});
}

void Form513::QualityFactor(double N)
{
    // The L network's phase comes from the ratio alone: N = 2 gives Arccos of 1/√2 ≈ 0.707.
    const double phiL = Arccos(1 / std::sqrt(N));
    // The arrangement is read from the option buttons themselves, not from the click that led
    // here.
    const phase_network::Arrangement a = phase_network::chosenArrangement(ui_.Option5, ui_.Option3);
    Q = phase_network::arrangementQ(a, N, phi);
    // With f = 1.85 and Q = 5, df = 370; the value is kept in df, while showQuality receives f and
    // Q.
    df = f * 1000 / Q;
    phase_network::showQuality(ui_.schematic.quality, f, phiL, Q, phase_network::relationText(a));
}

// Only the shown values are cleared; values keeps the last design for the coil links.
void Form513::Command2_Click() { phase_network::clearValues(ui_.schematic); }

// Opens the circuit-Q T page by its registered name.
void Form513::Command5_Click() { rf::openPage(QStringLiteral("Form512")); }

RF_REGISTER_PAGE(Form513);
