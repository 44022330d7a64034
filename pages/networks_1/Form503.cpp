/*
 * Builds and drives the Π-network page with four designs, Π1 to Π4, one per button. build draws
 * the shunt X1, the series X2 and the shunt X3, adds the Q row showing Qc and Qk, the coil panels
 * and four buttons, and filters keys typed into Text6. resultsPress reads the boxes and checks
 * that Rπ does not exceed the antenna's parallel resistance and that piQAccepted takes Q. It then
 * gets the three reactances from piNetwork and hands them to Apotelesmata. Apotelesmata picks a
 * coil, a capacitor or, for X2, a plain wire for each element and winds coil n with panel n's
 * diameter and pitch.
 */
#include "pages/networks_1/Form503.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;
using networks::PiVariant;

namespace {

// Turns the UTF-8 literals into QStrings so the Greek captions and messages reach Qt intact.
QString u503(const char *s) { return QString::fromUtf8(s); }

// The panels' inputs stand where the T and Π description puts them.
static_assert(Form503::DP1 == 4 && Form503::DSP1 == 7 && Form503::Q == 10);

networks::NetworkSpec spec503()
{
    return networks::threePanelSpec({"ATFormas503PI", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π", "dp503", "&Aρχειο", "&Aνoιγμα Αρχειου",
                                     "Aποθηκευση ως...", "&Bοηθεια"},
                                    250);
}

// Per-design title and Qk display: Π1 and Π2 print Qk through the two-decimal mask, Π3 and Π4 as
// plain number text.
struct Variant503 {
    const char *title;
    bool qkWithMask;   // Qk through "####0.00"; else as number text
};
Variant503 variant503(PiVariant v)
{
    switch (v) {
    case PiVariant::Pi1: return {"ΤΥΠΟΥ  Π1", true};
    case PiVariant::Pi2: return {"ΤΥΠΟΥ  Π2", true};
    case PiVariant::Pi3: return {"ΤΥΠΟΥ  Π3", false};
    case PiVariant::Pi4: return {"ΤΥΠΟΥ  Π4", false};
    }
    // A value outside the four enumerators falls back to Π1's title and Qk format.
    return {"ΤΥΠΟΥ  Π1", true};
}

const QString kOhms503 = QStringLiteral("####0.00 Ω");
const QString kPicoFarads503 = QStringLiteral("####0.00 pF");
const QString kMicroHenries503 = QStringLiteral("####0.00 μΗ");

// A series reactance this small is no component at all: a plain wire.
constexpr double kWireReactance503 = 0.00001;

// ---- layout, pixels ---------------------------------------------------------------------------
constexpr double kTopRail503 = 110, kBottomRail503 = 240;
// X1 stands at 230, X2 lies from 330 and X3 stands at 490, between the generator at 50 and the
// antenna at 600.
constexpr double kGeneratorX503 = 50, kElement1X503 = 230, kElement2Left503 = 330, kElement3X503 = 490,
                 kAntennaX503 = 600;

} // namespace

Form503::Form503() : UiPage(QStringLiteral("Form503"), spec503()) {}

void Form503::build(rf::Form &f)
{
    f.setCaption(u503("3.3 b  Δικτυωματα τυπου  Π"));
    f.setClientSize(px(940), px(480));
    Ui &u = ui_;
    buildMenus(f);
    namespace sym = networks::symbols;

    u.Label56 = networks::fileNameLabel(f, QStringLiteral("Label56"), 924);
    u.Label15 = networks::titleLabel(f, QStringLiteral("Label15"), 250, 30, 240);

    // ---- the network: element 1 across, element 2 along, element 3 across --------------------
    const double top = kTopRail503, bottom = kBottomRail503, lyingW = sym::kLyingW;
    networks::wire(f, "Line4", kGeneratorX503 + 100, top, kElement2Left503, top);
    networks::wire(f, "Line5", kElement2Left503 + lyingW, top, kAntennaX503, top);
    networks::wire(f, "Line8", kGeneratorX503, bottom, kAntennaX503, bottom);
    // Both shunt legs leave top+30 to top+100 open for the upright symbols of X1 and X3.
    for (auto [a, b, x] : {std::tuple{"Line6", "Line7", kElement1X503}, {"Line12", "Line13", kElement3X503}}) {
        networks::wire(f, a, x, top, x, top + 30);
        networks::wire(f, b, x, top + 100, x, bottom);
    }

    u.element1 = networks::uprightPlace(f, QStringLiteral("Image2"), QStringLiteral("Image4"), kElement1X503, top + 30);
    networks::drawnLabel(f, "Label51", kElement1X503 - 44, top + 56, 24, "X1")->setFontBold(true);
    u.Label5 = networks::drawnLabel(f, "Label5", kElement1X503 + 20, top + 46, 96);
    u.Label16 = networks::drawnLabel(f, "Label16", kElement1X503 + 20, top + 66, 96);

    u.element2 = networks::lyingPlace(f, QStringLiteral("Image5"), QStringLiteral("Image3"), kElement2Left503, top);
    // X2Wire covers exactly element 2's gap and starts hidden; Apotelesmata shows it only for a
    // near-zero X2.
    u.X2Wire = networks::wire(f, "X2Wire", kElement2Left503, top, kElement2Left503 + lyingW, top);
    u.X2Wire->setVisibleFlag(false);
    networks::drawnLabel(f, "Label52", kElement2Left503 - 26, top - 24, 24, "X2")->setFontBold(true);
    u.Label6 = networks::drawnLabel(f, "Label6", kElement2Left503 - 15, top - 44, 110);
    u.Label17 = networks::drawnLabel(f, "Label17", kElement2Left503 - 15, top + 20, 110);
    u.Label6->setAlignment(2);
    u.Label17->setAlignment(2);

    u.element3 = networks::uprightPlace(f, QStringLiteral("Image9"), QStringLiteral("Image10"), kElement3X503, top + 30);
    networks::drawnLabel(f, "Label53", kElement3X503 - 44, top + 56, 24, "X3")->setFontBold(true);
    u.Label7 = networks::drawnLabel(f, "Label7", kElement3X503 + 20, top + 46, 80);
    u.Label18 = networks::drawnLabel(f, "Label18", kElement3X503 + 20, top + 66, 80);
    for (rf::Label *l : {u.Label5, u.Label16, u.Label6, u.Label17, u.Label7, u.Label18})
        l->setForeColor(Qt::blue);

    // The ends with Text1 … Text4, then Q: the tab order of the boxes.
    u.ends = networks::buildEnds(f, {top, bottom, kGeneratorX503, kAntennaX503});
    u.ends.Text4->Change = [this] { Text4_Change(); };

    // ---- the Q row: "Q=" Text9 ">Qc=" Label50 "<>Qk=" Label58 -----------------------------------
    networks::drawnLabel(f, "Label54", 700, 30, 24, "Q=");
    u.Text9 = f.textBox(QStringLiteral("Text9"), px(724), px(28), px(50), px(19));
    networks::drawnLabel(f, "Label55", 778, 30, 36, ">Qc=");
    u.Label50 = networks::drawnLabel(f, "Label50", 814, 30, 60);
    networks::drawnLabel(f, "Label57", 778, 52, 36, "<>Qk=");
    u.Label58 = networks::drawnLabel(f, "Label58", 814, 52, 120);
    for (rf::Label *l : {u.Label50, u.Label58})
        l->setForeColor(Qt::blue);

    // ---- coil panels, pitch note, buttons ----------------------------------------------------------
    buildCoilPanels(f, {px(8), px(204), {px(222), px(404), px(586)}, px(170), px(282), px(24)});
    networks::pitchNote(f, 282 + 3 * 24);

    // The buttons stack at y = 282 + 46·i, i.e. 282, 328, 374 and 420, each 36 high with 10 px
    // between them.
    const std::pair<const char *, const char *> buttons[] = {
        {"Command1", "BΑΘΥΠΕΡΑΤΟ Π1"}, {"Command2", "ΥΨΗΠΕΡΑΤΟ  Π2"},
        {"Command3", "TYΠOY  Π3"},     {"Command4", "ΤΥΠΟΥ   Π4"}};
    rf::CommandButton **slots[] = {&u.Command1, &u.Command2, &u.Command3, &u.Command4};
    for (int i = 0; i < 4; ++i) {
        *slots[i] = f.button(u503(buttons[i].first), px(772), px(282 + 46 * i), px(156), px(36), u503(buttons[i].second));
        (*slots[i])->setFontBold(true);
    }
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };

    networks::setTips(f, networks::panelTips());
    networks::setTips(f, networks::antennaEndTips());
    networks::setTips(f, {
        {"Text9", "Δωστε Q μεγαλυτερο του Qc=... και διαφορετικο απο το Qk=..."},
    });
    // Text6 is found by name at the end of build, after the coil panels and all other controls
    // exist.
    ctl<rf::TextBox>(QStringLiteral("Text6"))->KeyPress = [this](int &k) { Text6_KeyPress(k); };
}

// Each edit of the Xk box redraws the antenna-end reactance at once, before any press.
void Form503::Text4_Change() { ui_.ends.showReactance(rf::val(ui_.ends.Text4->text())); }

// A wire diameter is a decimal number: digits, the decimal point (or comma)
// and Backspace pass, Enter is left to the common handling; the rest is
// discarded.
void Form503::Text6_KeyPress(int &keyAscii)
{
    // The key is discarded by writing 0 back through the reference; only single keys are checked,
    // so a second decimal point still passes.
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != '.' && keyAscii != ',' && keyAscii != 8 && keyAscii != 13)
        keyAscii = 0;
}

void Form503::resultsPress(PiVariant v)
{
    Ui &u = ui_;
    // Boxes are read and dataentry run before any value() below; the title is set before the
    // checks, so it names the pressed design even when a check fails.
    readBoxes();
    dataentry();
    const Variant503 var = variant503(v);
    u.Label15->setCaption(u503(var.title));

    const double rpi = value(Rp), rk = value(Rk), xk = value(Xk), q = value(Q);
    const networks::PiAntenna a = networks::piAntenna(rpi, rk, xk);
    // No Π network steps Rπ up past the antenna's parallel resistance.
    if (!rf::inputOk(rpi <= a.Rpar, u503(" Δωσε Rπ < Rk*(1+(Xk/Rk)^2) ")))
        return;
    const double qc = networks::piMinimumQ(a.k);
    u.Label50->setCaption(rf::fmt(qc, QStringLiteral("####0.00")));
    // Qk is shown only for a nonzero Xk; with Xk = 0 the label reads 0 and the message below names
    // Qκ=0.
    if (xk != 0)
        u.Label58->setCaption(var.qkWithMask ? rf::fmt(a.Qk, QStringLiteral("####0.00")) : rf::numText(a.Qk));
    else
        u.Label58->setCaption(QStringLiteral("0"));
    // xk goes to piQAccepted along with Qk, so the test knows when Qk is 0.
    if (!rf::inputOk(networks::piQAccepted(q, qc, a.Qk, xk),
                     xk != 0 ? u503(" Δωσε Q > Qc και διαφορο (<>)του Qκ ")
                             : u503(" Δωσε Q > Qc και διαφορο (<>)του Qκ=0 ")))
        return;

    // The design choice v reaches piNetwork; the antenna values come precomputed in a.
    const networks::PiReactances x = networks::piNetwork(v, rpi, a, q);
    u.Label5->setCaption(rf::fmt(x.X1, kOhms503));
    u.Label6->setCaption(rf::fmt(x.X2, kOhms503));
    u.Label7->setCaption(rf::fmt(x.X3, kOhms503));
    // Coil 1 and coil 2 get their diameter and pitch as arguments, while coil 3's are read from
    // DP3 and DSP3 inside Apotelesmata.
    Apotelesmata(value(F), x.X1, x.X2, x.X3, value(DP1), value(DSP1), value(DP2), value(DSP2));
}

void Form503::Apotelesmata(double f, double X1, double X2, double X3, double d1, double ds1, double d2, double ds2)
{
    Ui &u = ui_;
    // X1 of exactly 0 is wound as coil 1; only a negative X1 becomes a capacitor.
    if (X1 < 0) {
        u.Label16->setCaption(rf::fmt(std::abs(CapacitiveReactance(f, X1)), kPicoFarads503));
        u.element1.showCoil(false);
        Stamp1();
    } else {
        windCoilOn(1, std::abs(InductanceFromReactance(f, X1)), d1, ds1, u.Label16, kMicroHenries503, u.element1);
    }

    // Π3 and Π4 with Rπ = Rpar ask for no series reactance: a plain wire,
    // neither a coil of no size nor a capacitor of unbounded value.
    if (std::abs(X2) <= kWireReactance503) {
        // The element's symbols are hidden, the wire shown and the value label cleared; Stamp2
        // runs as in the capacitor branch.
        u.element2.hide();
        u.X2Wire->setVisibleFlag(true);
        u.Label17->setCaption(QString());
        Stamp2();
    } else if (X2 > 0) {
        // The wire is hidden in both component branches, so a wire left from an earlier near-zero
        // X2 is never drawn next to a component.
        u.X2Wire->setVisibleFlag(false);
        windCoilOn(2, std::abs(InductanceFromReactance(f, X2)), d2, ds2, u.Label17, kMicroHenries503, u.element2);
    } else {
        u.X2Wire->setVisibleFlag(false);
        u.Label17->setCaption(rf::fmt(std::abs(CapacitiveReactance(f, X2)), kPicoFarads503));
        u.element2.showCoil(false);
        Stamp2();
    }

    // X3 of exactly 0 takes the capacitor branch, unlike X1, and element 3 has no wire form.
    if (X3 > 0) {
        windCoilOn(3, std::abs(InductanceFromReactance(f, X3)), value(DP3), value(DSP3), u.Label18, kMicroHenries503,
                   u.element3);
    } else {
        u.Label18->setCaption(rf::fmt(std::abs(CapacitiveReactance(f, X3)), kPicoFarads503));
        u.element3.showCoil(false);
        Stamp3();
    }
}

RF_REGISTER_PAGE(Form503);
