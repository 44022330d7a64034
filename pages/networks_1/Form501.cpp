/*
 * Implements the L matching-network page. The spec gives the saved keys, the input boxes with
 * their check messages and defaults, and the coil panels. build draws the schematic: transmitter
 * with Rπ, a shunt position on each side, a series element between them, and the antenna's Rk with
 * Xk. Typing into Text4 redraws the antenna reactance's picture. Each button runs resultsPress,
 * low-pass or high-pass. That reads and checks the boxes, asks networks::lNetwork for the
 * arrangement and the reactances X1 and X2, and shows only the parts of the drawing that
 * arrangement uses. It then writes each element as a coil, a capacitor or a plain wire.
 */
#include "pages/networks_1/Form501.h"

#include "lib/module1.h"
#include "pages/networks_1/networks_calc.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;
namespace sym = networks::symbols;

namespace {

networks::NetworkSpec spec501()
{
    networks::NetworkSpec s;
    s.section = QStringLiteral("ATFormas501L");
    s.fileSection = QStringLiteral("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ L");
    s.extension = QStringLiteral("dp501");
    s.fileLabel = QStringLiteral("Label37");
    // Key order; the boxes are written and read in the same order, and the
    // checks run in it too (Xk has none).
    s.inputs = {
        {QStringLiteral("F"), QStringLiteral("Text1"), QStringLiteral(" Δωσε f>0 "), 7.05},
        {QStringLiteral("Rp"), QStringLiteral("Text2"), QStringLiteral(" Δωσε Rπ>0 "), 50},
        {QStringLiteral("Rk"), QStringLiteral("Text3"), QStringLiteral(" Δωσε Rk>0 "), 200},
        {QStringLiteral("Xk"), QStringLiteral("Text4"), QString(), 0},
        {QStringLiteral("DP1"), QStringLiteral("Text5"), QStringLiteral(" Δωσε dπ>0 "), 2.5},
        {QStringLiteral("DP2"), QStringLiteral("Text7"), QStringLiteral(" Δωσε dπ>0 "), 2.5},
        {QStringLiteral("DSP1"), QStringLiteral("Text6"), QStringLiteral(" Δωσε dσ>0 "), 1},
        {QStringLiteral("DSP2"), QStringLiteral("Text8"), QStringLiteral(" Δωσε dσ>0 "), 1},
    };
    // Each pair holds one coil panel's keys. The first pair serves windCoil(1, …) and the second
    // windCoil(2, …).
    s.panels = {{Form501::DP1, Form501::DSP1}, {Form501::DP2, Form501::DSP2}};
    s.wholePitches = true;
    s.turnsMask = QStringLiteral("####0.00");
    s.fileMenu = QStringLiteral("&Aρχειο");
    s.openCaption = QStringLiteral("Aν&οιγμα Αρχειου");
    s.saveCaption = QStringLiteral("Aπ&οθηκευση ω&ς...");
    s.helpMenu = QStringLiteral("&Boηθεια");
    return s;
}

// Result masks of one design and arrangement: element 1 (shunt) and
// element 2 (series) as capacitor and as coil, and coil 2's wire length.
struct Masks501 {
    // cap1 and coil1 are for the shunt element. cap2, coil2 and wire2 are for the series element,
    // and wire2 is only passed when coil 2 is wound.
    const char *cap1, *coil1, *cap2, *coil2, *wire2;
};
// The four sets differ only in digit counts; resultsPress picks one by highPass and by whether the
// arrangement is SourceSide. SeriesOnly is not SourceSide, so it takes the antenna set.
const Masks501 kLowSource501 = {"####0.00 pF", "####0.00 μΗ", "####0.00 pF", "###0.00 μΗ", "####0.00 m"};
const Masks501 kLowAntenna501 = {"###0.00 pF", "###0.00 μΗ", "###0.00 pF", "###0.00 μΗ", "####0.00 m"};
const Masks501 kHighSource501 = {"####0.00 pF", "####0.00 μΗ", "####0.00 pF", "####0.00 μΗ", "####0.00 m"};
const Masks501 kHighAntenna501 = {"####0.00 pF", "####0.00 μΗ", "####0.00 pF", "####0.00 μΗ", "####0.0 m"};
const QString kOhms501 = QStringLiteral("####0.00 Ω");

// A series reactance this small is no component at all: a plain wire.
constexpr double kWireReactance501 = 0.00001;

// ---- layout, pixels ---------------------------------------------------------------------------
constexpr double kTopRail501 = 100, kBottomRail501 = 230;
constexpr double kSourceShuntX501 = 220, kAntennaShuntX501 = 480, kAntennaX501 = 600, kGeneratorX501 = 50;
constexpr double kSeriesLeft501 = 300;

QString u501(const char *s) { return QString::fromUtf8(s); }

} // namespace

Form501::Form501() : UiPage(QStringLiteral("Form501"), spec501()) {}

void Form501::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("3.1b  ΔΙΚΤΥΩΜΑ ΠΡΟΣΑΡΜΟΓΗΣ ΤΥΠΟΥ L "));
    f.setClientSize(px(760), px(470));
    Ui &u = ui_;
    buildMenus(f);

    // upright centres a picture on centreX, and lying centres one vertically on the top rail, so
    // both sit on the wires drawn to those coordinates.
    auto upright = [&](const char *name, double centreX, double top, double h, const QString &picture) {
        rf::Image *i = f.image(u501(name), px(centreX - sym::kUprightW / 2), px(top), px(sym::kUprightW), px(h), picture);
        i->setStretch(true);
        return i;
    };
    auto lying = [&](const char *name, double left, const QString &picture) {
        rf::Image *i = f.image(u501(name), px(left), px(kTopRail501 - sym::kLyingH / 2), px(sym::kLyingW),
                               px(sym::kLyingH), picture);
        i->setStretch(true);
        return i;
    };

    u.Label37 = networks::drawnLabel(f, "Label37", 8, 4, 744);
    u.Label37->setForeColor(Qt::darkBlue);
    u.Label15 = networks::drawnLabel(f, "Label15", 230, 26, 300);
    u.Label15->setAlignment(2);
    u.Label15->setFontBold(true);
    u.Label15->setForeColor(Qt::darkRed);

    // ---- transmitter: "~" source with its resistance Rπ ------------------------------------
    networks::drawnLabel(f, "Label1", 16, 58, 60, "Πομπος")->setFontBold(true);
    // The generator spans y = 130 to 200, and Line2 and Line3 join it to the two rails.
    rf::Image *generator = f.image(QStringLiteral("Generator"), px(kGeneratorX501 - 20), px(130), px(40), px(70),
                                   sym::kGenerator);
    generator->setStretch(true);
    networks::wire(f, "Line1", kGeneratorX501, kTopRail501, 70, kTopRail501);
    networks::wire(f, "Line2", kGeneratorX501, kTopRail501, kGeneratorX501, 130);
    networks::wire(f, "Line3", kGeneratorX501, 200, kGeneratorX501, kBottomRail501);
    u.Image1 = lying("Image1", 70, sym::kResistorLying);
    networks::drawnLabel(f, "Label2", 72, 120, 24, "Rπ=");
    networks::drawnLabel(f, "Label3", 72, 240, 24, " f=");
    networks::drawnLabel(f, "Label4", 152, 120, 16, "Ω");
    networks::drawnLabel(f, "Label8", 152, 240, 30, "MHz");

    // ---- the network -------------------------------------------------------------------------
    networks::wire(f, "Line4", 150, kTopRail501, kSeriesLeft501, kTopRail501);
    networks::wire(f, "Line5", kSeriesLeft501 + sym::kLyingW, kTopRail501, kAntennaX501, kTopRail501);
    networks::wire(f, "Line8", kGeneratorX501, kBottomRail501, kAntennaX501, kBottomRail501);

    // A coil and a capacitor picture are stacked at each position, and the element's showCoil or
    // hide later leaves at most one of them visible.
    u.sourceShunt.capacitor = upright("Image2", kSourceShuntX501, 130, sym::kUprightH, sym::kCapacitorUpright);
    u.sourceShunt.coil = upright("Image4", kSourceShuntX501, 130, sym::kUprightH, sym::kCoilUpright);
    u.Line6 = networks::wire(f, "Line6", kSourceShuntX501, kTopRail501, kSourceShuntX501, 130);
    u.Line7 = networks::wire(f, "Line7", kSourceShuntX501, 200, kSourceShuntX501, kBottomRail501);
    u.Label5 = networks::drawnLabel(f, "Label5", kSourceShuntX501 + 22, 138, 96);
    u.Label16 = networks::drawnLabel(f, "Label16", kSourceShuntX501 + 22, 158, 96);

    u.series.coil = lying("Image3", kSeriesLeft501, sym::kCoilLying);
    u.series.capacitor = lying("Image5", kSeriesLeft501, sym::kCapacitorLying);
    // SeriesWire starts hidden; only seriesAsWire(true) shows it.
    u.seriesWire = networks::wire(f, "SeriesWire", kSeriesLeft501, kTopRail501, kSeriesLeft501 + sym::kLyingW, kTopRail501);
    u.seriesWire->setVisibleFlag(false);
    u.Label6 = networks::drawnLabel(f, "Label6", kSeriesLeft501 - 10, 64, 110);
    u.Label17 = networks::drawnLabel(f, "Label17", kSeriesLeft501 - 10, 120, 110);
    for (rf::Label *l : {u.Label6, u.Label17})
        l->setAlignment(2);

    u.antennaShunt.capacitor = upright("Image9", kAntennaShuntX501, 130, sym::kUprightH, sym::kCapacitorUpright);
    u.antennaShunt.coil = upright("Image10", kAntennaShuntX501, 130, sym::kUprightH, sym::kCoilUpright);
    u.Line12 = networks::wire(f, "Line12", kAntennaShuntX501, kTopRail501, kAntennaShuntX501, 130);
    u.Line13 = networks::wire(f, "Line13", kAntennaShuntX501, 200, kAntennaShuntX501, kBottomRail501);
    u.Label7 = networks::drawnLabel(f, "Label7", kAntennaShuntX501 + 22, 138, 90);
    u.Label18 = networks::drawnLabel(f, "Label18", kAntennaShuntX501 + 22, 158, 90);
    for (rf::Label *l : {u.Label5, u.Label16, u.Label7, u.Label18, u.Label6, u.Label17})
        l->setForeColor(Qt::blue);

    // ---- antenna: Rk with its reactance Xk above it ----------------------------------------
    networks::drawnLabel(f, "Label9", kAntennaX501 - 20, 64, 60, "Κεραια")->setFontBold(true);
    // half = 65 splits the antenna's 130-pixel leg. Xk's picture, or Line38 when Xk is 0, fills y
    // = 100 … 165, and the resistor fills 165 … 230.
    const double half = (kBottomRail501 - kTopRail501) / 2;
    u.Image8 = upright("Image8", kAntennaX501, kTopRail501, half, sym::kCapacitorUpright);
    u.Image7 = upright("Image7", kAntennaX501, kTopRail501, half, sym::kCoilUpright);
    u.Line38 = networks::wire(f, "Line38", kAntennaX501, kTopRail501, kAntennaX501, kTopRail501 + half);
    u.Image6 = upright("Image6", kAntennaX501, kTopRail501 + half, half, sym::kResistorUpright);
    networks::drawnLabel(f, "Label10", kAntennaX501 + 20, 124, 26, "Xk=");
    networks::drawnLabel(f, "Label11", kAntennaX501 + 20, 190, 26, "Rk=");
    networks::drawnLabel(f, "Label12", kAntennaX501 + 100, 124, 16, "Ω");
    networks::drawnLabel(f, "Label13", kAntennaX501 + 100, 190, 16, "Ω");

    // The input boxes, created in their tab order.
    u.Text1 = f.textBox(QStringLiteral("Text1"), px(98), px(238), px(50), px(19));
    u.Text2 = f.textBox(QStringLiteral("Text2"), px(98), px(118), px(50), px(19));
    u.Text3 = f.textBox(QStringLiteral("Text3"), px(kAntennaX501 + 48), px(188), px(50), px(19));
    u.Text4 = f.textBox(QStringLiteral("Text4"), px(kAntennaX501 + 48), px(122), px(50), px(19));
    // Xk's picture follows the box on every edit, not only when a button is pressed.
    u.Text4->Change = [this] { Text4_Change(); };

    // ---- coil panels ----------------------------------------------------------------------------
    buildCoilPanels(f, {px(8), px(204), {px(222), px(404), px(586)}, px(170), px(272), px(24)});
    // Label19 sits under the three 24-pixel rows of the coil panels that start at y = 272.
    u.Label19 = f.label(QStringLiteral("Label19"), px(8), px(272 + 3 * 24), px(204), px(44),
                        QStringLiteral("Τυλιγμα με κολλητες σπειρες ( p=1)          >>        σπειρα παρα σπειρα (p=2)"));
    u.Label19->setWordWrap(true);
    u.Label19->setAlignment(1);

    u.Command1 = f.button(QStringLiteral("Command1"), px(596), px(300), px(156), px(36),
                          QStringLiteral("&BΑΘΥΠΕΡΑΤΟ     L"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(596), px(350), px(156), px(36),
                          QStringLiteral("&YΨΗΠΕΡΑΤΟ      L"));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    for (rf::CommandButton *b : {u.Command1, u.Command2})
        b->setFontBold(true);

    // The shared coil-panel tips are set first, then the tips of this page's own boxes and
    // buttons.
    networks::setTips(f, networks::panelTips());
    networks::setTips(f, {
        {"Text1", "Δωστε την συχνοτητα λειτουργιας σε ΜΗΖ ,(ποτε ομως μηδεν)"},
        {"Text2", "Δωστε την αντισταση εξοδου του πομπου σε Ω ,πχ 50Ω,75Ω,κλπ...(ποτε ομως μηδεν)"},
        {"Text3", "Δωστε την πραγματικη αντισταση της κεραιας σε Ω ,(ποτε ομως μηδεν) "},
        {"Text4", "Δωστε την αεργη αντιδραση της κεραις σε Ω ,με προσημο  -  για χωρητικη συμπεριφορα κεραιας ή "
                  "τιποτε για επαγωγικη συμπεριφορα.(ή και μηδεν)"},
        {"Command1", "Πατηστε εδω ή (Alt+B), για να υπολογισετε το βαθυπερατο φιλτρο προσαρμογης τυπου L "},
        {"Command2", "Πατηστε εδω ή (Alt+Y),για να υπολογισετε το υψηπερατο φιλτρο προσαρμογης τυπου L"},
    });
}

// The antenna reactance's picture follows the sign of Xk as it is typed;
// the series element is drawn as the kind that would cancel it.
void Form501::Text4_Change()
{
    Ui &u = ui_;
    const double x = rf::val(u.Text4->text());
    // Negative Xk shows the capacitor and a series coil; positive Xk shows the coil and a series
    // capacitor. Either way, Line38 and SeriesWire are hidden.
    if (x < 0) {
        u.Image8->setVisibleFlag(true);
        u.Image7->setVisibleFlag(false);
        u.series.showCoil(true);
        u.Line38->setVisibleFlag(false);
        seriesAsWire(false);
    } else if (x > 0) {
        u.Image8->setVisibleFlag(false);
        u.Image7->setVisibleFlag(true);
        u.series.showCoil(false);
        u.Line38->setVisibleFlag(false);
        seriesAsWire(false);
    } else {
        // At zero, Line38 stands in for the reactance, and the series pictures and wire are left
        // as they were.
        u.Image8->setVisibleFlag(false);
        u.Image7->setVisibleFlag(false);
        u.Line38->setVisibleFlag(true);
    }
}

void Form501::Bima()
{
    // This runs pitchRule for coil 1, then coil 2. resultsPress calls it after the checks and
    // before either coil is wound.
    pitchRule(1);
    pitchRule(2);
}

// The wire stands where the series pictures stand; one of the two shows.
void Form501::seriesAsWire(bool wire)
{
    // With `wire` false, the series pictures are not touched; the caller then picks one through
    // showCoil or windCoil.
    ui_.seriesWire->setVisibleFlag(wire);
    if (wire)
        ui_.series.hide();
}

void Form501::arrangeSourceSide()
{
    // The source shunt's pictures are not shown here. Its wires and value labels, and the series
    // labels, are made visible; which shunt picture shows is left to windCoil or showCoil
    // afterwards.
    Ui &u = ui_;
    u.antennaShunt.hide();
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Line12, u.Line13, u.Label7, u.Label18})
        c->setVisibleFlag(false);
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Line6, u.Line7, u.Label5, u.Label16, u.Label6, u.Label17})
        c->setVisibleFlag(true);
}

void Form501::arrangeAntennaSide()
{
    // This mirrors arrangeSourceSide: the antenna-side wires and labels, and the series labels,
    // are shown, and the whole source side is hidden.
    Ui &u = ui_;
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Line12, u.Line13, u.Label7, u.Label18, u.Label6, u.Label17})
        c->setVisibleFlag(true);
    u.sourceShunt.hide();
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Line6, u.Line7, u.Label5, u.Label16})
        c->setVisibleFlag(false);
}

// Equal resistances need no transformation: neither shunt position is drawn.
void Form501::arrangeSeriesOnly()
{
    Ui &u = ui_;
    u.sourceShunt.hide();
    u.antennaShunt.hide();
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Line6, u.Line7, u.Label5, u.Label16, u.Line12,
                                                                u.Line13, u.Label7, u.Label18})
        c->setVisibleFlag(false);
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Label6, u.Label17})
        c->setVisibleFlag(true);
    // Stamp1 is called here because resultsPress skips the element-1 block for SeriesOnly. This is
    // the same call its capacitor branch makes.
    Stamp1();
}

// The order matters. The boxes are read and checked before value() is used, Text4_Change redraws
// Xk from the current box, and Bima applies the pitch rules before any coil is wound.
void Form501::resultsPress(bool highPass)
{
    Ui &u = ui_;
    readBoxes();
    dataentry();
    Text4_Change();
    Bima();

    const double f = value(F);
    // lNetwork chooses the arrangement and the reactances from Rπ, Rk and Xk, and highPass selects
    // the filter type.
    const networks::LReactances r = networks::lNetwork(value(Rp), value(Rk), value(Xk), highPass);
    const bool sourceSide = r.arrangement == networks::LArrangement::SourceSide;
    switch (r.arrangement) {
    case networks::LArrangement::SourceSide: arrangeSourceSide(); break;
    case networks::LArrangement::AntennaSide: arrangeAntennaSide(); break;
    case networks::LArrangement::SeriesOnly: arrangeSeriesOnly(); break;
    }
    u.Label15->setCaption(highPass ? QStringLiteral("ΥΨΗΠΕΡΑΤΟ ΤΥΠΟΥ  L") : QStringLiteral("ΒΑΘΥΠΕΡΑΤΟ ΤΥΠΟΥ  L"));
    // For SeriesOnly, sourceSide is false, so the antenna-side masks are used.
    const Masks501 &m = highPass ? (sourceSide ? kHighSource501 : kHighAntenna501)
                                 : (sourceSide ? kLowSource501 : kLowAntenna501);

    // Element 1, the shunt element.
    if (r.arrangement != networks::LArrangement::SeriesOnly) {
        // The reactance caption and value label, and the picture position, all follow the side
        // that lNetwork chose.
        rf::Label *reactance = sourceSide ? u.Label5 : u.Label7;
        rf::Label *valueLabel = sourceSide ? u.Label16 : u.Label18;
        networks::ElementPlace &place = sourceSide ? u.sourceShunt : u.antennaShunt;
        reactance->setCaption(rf::fmt(r.X1, kOhms501));
        // Label6 gets X2 in all three arrangements, here and in the else branch.
        u.Label6->setCaption(rf::fmt(r.X2, kOhms501));
        // X1 = 0 counts as inductive and goes to windCoil. The inductance is passed as an absolute
        // value.
        if (r.X1 >= 0) {
            windCoil(1, std::abs(InductanceFromReactance(f, r.X1)), valueLabel, u501(m.coil1), place);
        } else {
            // The capacitance is written as an absolute value, whatever the sign
            // CapacitiveReactance returns for a negative X1.
            valueLabel->setCaption(rf::fmt(std::abs(CapacitiveReactance(f, r.X1)), u501(m.cap1)));
            place.showCoil(false);
            Stamp1();
        }
    } else {
        u.Label6->setCaption(rf::fmt(r.X2, kOhms501));
    }

    // Element 2, the series element.
    if (std::abs(r.X2) <= kWireReactance501) {
        seriesAsWire(true);
        u.Label17->setCaption(QString());
        Stamp2();
    } else if (r.X2 > 0) {
        seriesAsWire(false);
        // Only coil 2 gets the wire-length mask, so windCoil also reports the wire needed for it.
        windCoil(2, std::abs(InductanceFromReactance(f, r.X2)), u.Label17, u501(m.coil2), u.series, u501(m.wire2));
    } else {
        seriesAsWire(false);
        u.Label17->setCaption(rf::fmt(std::abs(CapacitiveReactance(f, r.X2)), u501(m.cap2)));
        u.series.showCoil(false);
        Stamp2();
    }
}

// Registers Form501 with the page registry through the platform's macro.
RF_REGISTER_PAGE(Form501);
