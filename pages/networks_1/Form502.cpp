/*
 * Builds and drives the T-network page. build draws the series arm X2, the shunt arm X1 and the
 * series arm X3 between the two end pictures, adds the Q row, three coil panels and two design
 * buttons, and hooks up the events. Either button runs resultsPress, which reads the boxes and
 * sets the title. It stops on Rπ = Rk or on a Q that tQAccepted rejects; otherwise it shows the
 * three reactances from tNetwork. Stoixeia then turns each reactance at f into a coil or
 * capacitor, picks the drawn symbol and winds coil n for arm n.
 */
#include "pages/networks_1/Form502.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/networks_1/networks_calc.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

namespace {

// Turns the UTF-8 literals into QStrings so the Greek captions and messages reach Qt intact.
QString u502(const char *s) { return QString::fromUtf8(s); }

// The panels' inputs stand where the T and Π description puts them.
static_assert(Form502::DP1 == 4 && Form502::DSP1 == 7 && Form502::Q == 10);

networks::NetworkSpec spec502()
{
    return networks::threePanelSpec({"ATFormas502T", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ T", "dp502", "&Αρχειο", "Α&νοιγμα Αρχειου",
                                     "Αποθηκευση Αρχειου ω&s...", "&Bοηθεια"},
                                    25);
}

// rf::fmt masks with two decimals: reactances in ohms, capacitances in picofarads.
const QString kOhms502 = QStringLiteral("####0.00 Ω");
const QString kPicoFarads502 = QStringLiteral("####0.00 pF");

// ---- layout, pixels ---------------------------------------------------------------------------
constexpr double kTopRail502 = 110, kBottomRail502 = 240;
// The generator stands at 50, X2 lies from 190, X1 stands at 330, X3 lies from 400 and the antenna
// stands at 600.
constexpr double kGeneratorX502 = 50, kArm2Left502 = 190, kArm1X502 = 330, kArm3Left502 = 400, kAntennaX502 = 600;

} // namespace

Form502::Form502() : UiPage(QStringLiteral("Form502"), spec502()) {}

void Form502::build(rf::Form &f)
{
    f.setCaption(u502("3.2b  Δικτυωματα Προσαρμογης τυπου  Τ"));
    f.setClientSize(px(940), px(480));
    Ui &u = ui_;
    buildMenus(f);
    namespace sym = networks::symbols;

    u.Label56 = networks::fileNameLabel(f, QStringLiteral("Label56"), 924);
    u.Label15 = networks::titleLabel(f, QStringLiteral("Label15"), 230, 30, 240);

    // ---- the network: X2, the junction with X1 to ground, X3 ---------------------------------
    const double top = kTopRail502, bottom = kBottomRail502, lyingW = sym::kLyingW;
    // Each top-rail wire stops at a lying symbol's left edge and starts again at left + lyingW, so
    // the symbol fills the gap.
    networks::wire(f, "Line4", kGeneratorX502 + 100, top, kArm2Left502, top);
    networks::wire(f, "Line5", kArm2Left502 + lyingW, top, kArm3Left502, top);
    networks::wire(f, "Line9", kArm3Left502 + lyingW, top, kAntennaX502, top);
    networks::wire(f, "Line8", kGeneratorX502, bottom, kAntennaX502, bottom);
    // The shunt leg leaves top+30 to top+100 open, where the upright X1 symbol is placed.
    networks::wire(f, "Line6", kArm1X502, top, kArm1X502, top + 30);
    networks::wire(f, "Line7", kArm1X502, top + 100, kArm1X502, bottom);

    u.arm2 = networks::lyingPlace(f, QStringLiteral("Image5"), QStringLiteral("Image3"), kArm2Left502, top);
    networks::drawnLabel(f, "Label52", kArm2Left502 + 30, top - 62, 24, "X2")->setFontBold(true);
    u.Label6 = networks::drawnLabel(f, "Label6", kArm2Left502 - 15, top - 44, 110);
    u.Label17 = networks::drawnLabel(f, "Label17", kArm2Left502 - 15, top + 20, 110);

    u.arm1 = networks::uprightPlace(f, QStringLiteral("Image2"), QStringLiteral("Image4"), kArm1X502, top + 30);
    networks::drawnLabel(f, "Label51", kArm1X502 - 44, top + 56, 24, "X1")->setFontBold(true);
    u.Label5 = networks::drawnLabel(f, "Label5", kArm1X502 + 20, top + 46, 100);
    u.Label16 = networks::drawnLabel(f, "Label16", kArm1X502 + 20, top + 66, 100);

    u.arm3 = networks::lyingPlace(f, QStringLiteral("Image9"), QStringLiteral("Image10"), kArm3Left502, top);
    // X3Wire covers exactly arm 3's gap and starts hidden; Stoixeia shows it only when X3 is 0.
    u.X3Wire = networks::wire(f, "X3Wire", kArm3Left502, top, kArm3Left502 + lyingW, top);
    u.X3Wire->setVisibleFlag(false);
    networks::drawnLabel(f, "Label53", kArm3Left502 + 30, top - 62, 24, "X3")->setFontBold(true);
    u.Label7 = networks::drawnLabel(f, "Label7", kArm3Left502 - 15, top - 44, 110);
    u.Label18 = networks::drawnLabel(f, "Label18", kArm3Left502 - 15, top + 20, 110);
    for (rf::Label *l : {u.Label6, u.Label17, u.Label7, u.Label18})
        l->setAlignment(2);
    for (rf::Label *l : {u.Label5, u.Label16, u.Label6, u.Label17, u.Label7, u.Label18})
        l->setForeColor(Qt::blue);

    // The ends with Text1 … Text4, then Q: the tab order of the boxes.
    u.ends = networks::buildEnds(f, {top, bottom, kGeneratorX502, kAntennaX502});
    u.ends.Text4->Change = [this] { Text4_Change(); };

    // ---- the Q row: "Q=" Text9 ">" "Qc=" Label50 ------------------------------------------------
    networks::drawnLabel(f, "Label54", 720, 30, 24, "Q=");
    u.Text9 = f.textBox(QStringLiteral("Text9"), px(744), px(28), px(50), px(19));
    networks::drawnLabel(f, "Label55", 798, 30, 12, ">");
    networks::drawnLabel(f, "Label57", 812, 30, 30, "Qc=");
    u.Label50 = networks::drawnLabel(f, "Label50", 842, 30, 80);
    u.Label50->setForeColor(Qt::blue);

    // ---- coil panels, pitch note, buttons ----------------------------------------------------------
    buildCoilPanels(f, {px(8), px(204), {px(222), px(404), px(586)}, px(170), px(282), px(24)});
    networks::pitchNote(f, 282 + 3 * 24);

    u.Command1 = f.button(QStringLiteral("Command1"), px(772), px(300), px(156), px(36), u502("&BΑΘΥΠΕΡΑΤΟ T1"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(772), px(350), px(156), px(36), u502("ΤΥΠΟΥ  T2"));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    for (rf::CommandButton *b : {u.Command1, u.Command2})
        b->setFontBold(true);

    networks::setTips(f, networks::panelTips());
    networks::setTips(f, networks::antennaEndTips());
}

// Each edit of the Xk box redraws the antenna-end reactance at once through showReactance, without
// waiting for a press.
void Form502::Text4_Change() { ui_.ends.showReactance(rf::val(ui_.ends.Text4->text())); }

void Form502::resultsPress(bool t2)
{
    Ui &u = ui_;
    // Boxes are read and dataentry run before any value() below; the title is set before the early
    // returns, so it always names the pressed button.
    readBoxes();
    dataentry();
    u.Label15->setCaption(t2 ? u502("ΤΥΠΟΥ  T2") : u502("ΤΥΠΟΥ  T1"));

    // Equal resistances need no T network: nothing beyond the title changes.
    const double rp = value(Rp), rk = value(Rk), q = value(Q);
    // Example: Rπ = 50 and Rk = 50 give k = 1, and the press ends here with Qc, the reactances and
    // the components left as they were.
    const double k = rp / rk;
    if (k == 1)
        return;
    // The least Q on either side of Rπ = Rk; a smaller one cannot bring
    // Rk·(Q² + 1) past Rπ (nor Rπ·(Q² + 1) past Rk).
    u.Label50->setCaption(rf::fmt(networks::tMinimumQ(k), QStringLiteral("####0.00")));
    // On rejection the message shows and the earlier reactances and components stay on screen, but
    // Qc already holds the new minimum.
    if (!rf::inputOk(networks::tQAccepted(rp, rk, q), u502(" Δωσε Q > Qc ")))
        return;

    // The labels are filled from the same reactances that Stoixeia then turns into component
    // values.
    const networks::TReactances x = networks::tNetwork(rp, rk, value(Xk), q, t2);
    u.Label7->setCaption(rf::fmt(x.X3, kOhms502));
    u.Label5->setCaption(rf::fmt(x.X1, kOhms502));
    u.Label6->setCaption(rf::fmt(x.X2, kOhms502));
    Stoixeia(x);
}

// The arms in the order X1, X2, X3, each by its own sign test: the shunt arm
// is a coil from 0 up, the series arms only above 0; an antenna-side arm of
// no reactance is a plain wire.
void Form502::Stoixeia(const networks::TReactances &x)
{
    Ui &u = ui_;
    const double f = value(F);
    // Example: X1 = 0 still winds coil 1, while X1 = -100 Ω shows |C| in pF and draws a capacitor
    // through Stamp1.
    if (x.X1 >= 0) {
        windCoil(1, std::abs(InductanceFromReactance(f, x.X1)), u.Label16, u502("####0.00 μΗ"), u.arm1);
    } else {
        u.Label16->setCaption(rf::fmt(std::abs(CapacitiveReactance(f, x.X1)), kPicoFarads502));
        u.arm1.showCoil(false);
        Stamp1();
    }
    // Unlike X1, an X2 of exactly 0 goes to the capacitor branch.
    if (x.X2 > 0) {
        windCoil(2, std::abs(InductanceFromReactance(f, x.X2)), u.Label17, u502("###0.00 μΗ"), u.arm2);
    } else {
        u.Label17->setCaption(rf::fmt(std::abs(CapacitiveReactance(f, x.X2)), kPicoFarads502));
        u.arm2.showCoil(false);
        Stamp2();
    }
    // Both component branches hide X3Wire, so a wire left from an earlier X3 = 0 result is never
    // drawn alongside a component.
    if (x.X3 > 0) {
        u.X3Wire->setVisibleFlag(false);
        windCoil(3, std::abs(InductanceFromReactance(f, x.X3)), u.Label18, u502("###0.00 μΗ"), u.arm3);
    } else if (x.X3 < 0) {
        u.Label18->setCaption(rf::fmt(std::abs(CapacitiveReactance(f, x.X3)), kPicoFarads502));
        u.arm3.showCoil(false);
        u.X3Wire->setVisibleFlag(false);
        Stamp3();
    } else {
        // With X3 = 0 the arm's symbols are hidden, the wire is shown, the value label is cleared
        // and Stamp3 still runs.
        u.arm3.hide();
        u.X3Wire->setVisibleFlag(true);
        u.Label18->setCaption(QString());
        Stamp3();
    }
}

RF_REGISTER_PAGE(Form502);
