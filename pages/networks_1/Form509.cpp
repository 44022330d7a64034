/*
 * Builds and runs the LyCxCyLx matching page directly on NetworkPage. spec509 gives the settings
 * section, the file extension, the inputs in key order (with their boxes, check texts and
 * defaults) and the three coil panels. build draws the circuit from a few pixel constants and
 * places both a capacitor and a coil image at every element, so the design can choose between
 * them. Command1_Click reads and checks the boxes and requires Rp > Rk; ypologismos then fills in
 * the reactances, the values and the windings.
 */
#include "pages/networks_1/Form509.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/networks_1/network_drawing.h"
#include "pages/networks_1/networks_calc.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;
namespace sym = networks::symbols;

namespace {

// Turns a UTF-8 literal into a QString; every Greek text on the page passes through it.
QString u509(const char *s) { return QString::fromUtf8(s); }

networks::NetworkSpec spec509()
{
    networks::NetworkSpec s;
    s.section = QStringLiteral("ATFormas509LyCxCyLx");
    s.fileSection = u509("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ LyCxCyLx");
    s.extension = QStringLiteral("dp509");
    s.fileLabel = QStringLiteral("Label2");
    // Key order; boxes and checks run in it as well.
    s.inputs = {
        {QStringLiteral("F"), QStringLiteral("Text1"), u509(" Δωσε f>0 "), 7.05},
        {QStringLiteral("Rp"), QStringLiteral("Text2"), u509(" Δωσε Rπ>0 "), 300},
        {QStringLiteral("Rk"), QStringLiteral("Text3"), u509(" Δωσε Rk>0 "), 50},
        {QStringLiteral("DP1"), QStringLiteral("Text5"), u509(" Δωσε dπ>0 "), 2.5},
        {QStringLiteral("DP2"), QStringLiteral("Text7"), u509(" Δωσε dπ>0 "), 2.5},
        {QStringLiteral("DP3"), QStringLiteral("Text10"), u509(" Δωσε dπ>0 "), 2.5},
        {QStringLiteral("DSP1"), QStringLiteral("Text6"), u509(" Δωσε dσ>0 "), 1},
        {QStringLiteral("DSP2"), QStringLiteral("Text8"), u509(" Δωσε dσ>0 "), 1},
        {QStringLiteral("DSP3"), QStringLiteral("Text11"), u509(" Δωσε dσ>0 "), 1},
    };
    // Panel n pairs the inputs DPn and DSPn. The indices come from the Input enum, whose order
    // must match the key order of the inputs above.
    s.panels = {{Form509::DP1, Form509::DSP1}, {Form509::DP2, Form509::DSP2}, {Form509::DP3, Form509::DSP3}};
    s.fileMenu = u509("Αρχειο");
    s.openCaption = u509("Ανοιγμα Αρχειου");
    s.saveCaption = u509("Αποθηκευση ως...");
    s.helpMenu = u509("Βοηθεια");
    return s;
}

// Ohm format shared by the four reactance captions.
const QString kOhms509 = QStringLiteral("####0.00 Ω");

// ---- layout, pixels ---------------------------------------------------------------------------
constexpr double kTop509 = 110, kBottom509 = 240;
// Horizontal positions. Rp, X4, X3 and Rk are the centre lines of upright parts. X1 and X2 are the
// left edges of lying parts, and the rail resumes at left + kLyingW.
constexpr double kRpX509 = 100, kX4X509 = 190, kX1Left509 = 250, kX3X509 = 420, kX2Left509 = 480, kRkX509 = 660;

} // namespace

Form509::Form509() : UiPage(QStringLiteral("Form509"), spec509()) {}

void Form509::build(rf::Form &f)
{
    f.setCaption(u509("3.9 Δικτυωμα Προσαρμογης  τυπου LyCxCyLx"));
    f.setClientSize(px(940), px(500));
    Ui &u = ui_;
    buildMenus(f);

    // Upright parts hang centred on centreX from kTop509 + 30. The lead wires run from the top
    // rail down to that point, and from kTop509 + 100 down to the bottom rail.
    auto upright = [&](const char *name, double centreX, const QString &picture) {
        rf::Image *i = f.image(u509(name), px(centreX - sym::kUprightW / 2), px(kTop509 + 30), px(sym::kUprightW),
                               px(sym::kUprightH), picture);
        i->setStretch(true);
        return i;
    };
    // Lying parts are centred vertically on the top rail, so the rail passes through them.
    auto lying = [&](const char *name, double left, const QString &picture) {
        rf::Image *i = f.image(u509(name), px(left), px(kTop509 - sym::kLyingH / 2), px(sym::kLyingW),
                               px(sym::kLyingH), picture);
        i->setStretch(true);
        return i;
    };

    // Label2 is the spec's fileLabel and shows the data-file name across the top.
    u.Label2 = networks::drawnLabel(f, "Label2", 8, 4, 924);
    u.Label2->setForeColor(Qt::darkBlue);
    u.Label15 = networks::drawnLabel(f, "Label15", 260, 30, 280);
    u.Label15->setAlignment(2);
    u.Label15->setFontBold(true);
    u.Label15->setForeColor(Qt::darkRed);

    // ---- rails and the two resistors ---------------------------------------------------------
    networks::wire(f, "Line1", kRpX509, kTop509, kX1Left509, kTop509);
    // The top rail is broken into three pieces, skipping the spans of the two lying elements X1
    // and X2.
    networks::wire(f, "Line2", kX1Left509 + sym::kLyingW, kTop509, kX2Left509, kTop509);
    networks::wire(f, "Line3", kX2Left509 + sym::kLyingW, kTop509, kRkX509, kTop509);
    networks::wire(f, "Line4", kRpX509, kBottom509, kRkX509, kBottom509);
    u.Image1 = upright("Image1", kRpX509, sym::kResistorUpright);
    networks::wire(f, "Line5", kRpX509, kTop509, kRpX509, kTop509 + 30);
    networks::wire(f, "Line8", kRpX509, kTop509 + 100, kRpX509, kBottom509);
    u.Image6 = upright("Image6", kRkX509, sym::kResistorUpright);
    networks::wire(f, "Line9", kRkX509, kTop509, kRkX509, kTop509 + 30);
    networks::wire(f, "Line10", kRkX509, kTop509 + 100, kRkX509, kBottom509);
    networks::drawnLabel(f, "Label9", kRkX509 - 24, kTop509 - 40, 60, "Κεραια")->setFontBold(true);

    networks::drawnLabel(f, "Label3", 14, kBottom509 + 14, 24, " f=");
    networks::drawnLabel(f, "Label8", 94, kBottom509 + 14, 30, "MHz");
    networks::drawnLabel(f, "Label1", 8, kTop509 + 40, 26, "Rp=");
    networks::drawnLabel(f, "Label4", 8, kTop509 + 82, 16, "Ω");
    networks::drawnLabel(f, "Label11", kRkX509 + 22, kTop509 + 40, 26, "Rk=");
    networks::drawnLabel(f, "Label13", kRkX509 + 22, kTop509 + 82, 16, "Ω");

    // ---- the four elements -------------------------------------------------------------------
    u.X4.capacitor = upright("Image14", kX4X509, sym::kCapacitorUpright);
    u.X4.coil = upright("Image13", kX4X509, sym::kCoilUpright);
    networks::wire(f, "Line11", kX4X509, kTop509, kX4X509, kTop509 + 30);
    networks::wire(f, "Line12", kX4X509, kTop509 + 100, kX4X509, kBottom509);
    u.X1.capacitor = lying("Image2", kX1Left509, sym::kCapacitorLying);
    u.X1.coil = lying("Image4", kX1Left509, sym::kCoilLying);
    u.X3.capacitor = upright("Image9", kX3X509, sym::kCapacitorUpright);
    u.X3.coil = upright("Image10", kX3X509, sym::kCoilUpright);
    networks::wire(f, "Line13", kX3X509, kTop509, kX3X509, kTop509 + 30);
    networks::wire(f, "Line14", kX3X509, kTop509 + 100, kX3X509, kBottom509);
    u.X2.capacitor = lying("Image5", kX2Left509, sym::kCapacitorLying);
    u.X2.coil = lying("Image3", kX2Left509, sym::kCoilLying);

    networks::drawnLabel(f, "Label51", kX4X509 - 40, kTop509 + 56, 24, "X4");
    networks::drawnLabel(f, "Label52", kX1Left509 + 30, kTop509 - 40, 24, "X1");
    networks::drawnLabel(f, "Label53", kX3X509 - 40, kTop509 + 56, 24, "X3");
    networks::drawnLabel(f, "Label54", kX2Left509 + 30, kTop509 - 40, 24, "X2");
    u.Label49 = networks::drawnLabel(f, "Label49", kX4X509 + 20, kTop509 + 40, 96);
    u.Label50 = networks::drawnLabel(f, "Label50", kX4X509 + 20, kTop509 + 60, 96);
    u.Label5 = networks::drawnLabel(f, "Label5", kX1Left509 - 10, kTop509 + 20, 100);
    u.Label16 = networks::drawnLabel(f, "Label16", kX1Left509 - 10, kTop509 + 150, 100);
    u.Label7 = networks::drawnLabel(f, "Label7", kX3X509 + 20, kTop509 + 40, 96);
    u.Label18 = networks::drawnLabel(f, "Label18", kX3X509 + 20, kTop509 + 60, 96);
    u.Label6 = networks::drawnLabel(f, "Label6", kX2Left509 - 10, kTop509 + 20, 100);
    u.Label17 = networks::drawnLabel(f, "Label17", kX2Left509 - 10, kTop509 + 150, 100);
    for (rf::Label *l : {u.Label5, u.Label16, u.Label6, u.Label17})
        l->setAlignment(2);
    for (rf::Label *l : {u.Label5, u.Label16, u.Label6, u.Label17, u.Label7, u.Label18, u.Label49, u.Label50})
        l->setForeColor(Qt::blue);

    // The input boxes, created in their tab order.
    u.Text1 = f.textBox(QStringLiteral("Text1"), px(40), px(kBottom509 + 12), px(52), px(19));
    u.Text2 = f.textBox(QStringLiteral("Text2"), px(8), px(kTop509 + 60), px(44), px(19));
    u.Text3 = f.textBox(QStringLiteral("Text3"), px(kRkX509 + 22), px(kTop509 + 60), px(50), px(19));

    buildCoilPanels(f, {px(8), px(204), {px(222), px(404), px(586)}, px(170), px(290), px(24)});

    u.Command1 = f.button(QStringLiteral("Command1"), px(770), px(330), px(160), px(36), u509("ΥΠΟΛΟΓΙΣΜΟΣ "));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command1->setFontBold(true);

    // The panel tips are set first, then the page's own tips for its boxes and the Rp resistor.
    networks::setTips(f, networks::panelTips());
    networks::setTips(f, {
        {"Text1", "Δωστε την συχνοτητα λειτουργιας σε ΜΗΖ ,(ποτε ομως μηδεν)"},
        {"Text2", "Δωστε την παραλληλη αντισταση φορτιου του τρανσιστορ σε Ω , Rp= (Vcc-Vsat)^2/2.Pout  ,  "
                  "Ποτε ομως μηδεν) πρεπει Rp>Rk"},
        {"Text3", "Δωστε την πραγματικη αντισταση της κεραιας σε Ω ,(ποτε ομως μηδεν),πρεπει Rp>Rk "},
        {"Image1", "Υπολογειστε την αντισταση φορτιου του τρανσιστορ Rp=((Vcc-Vsat)^2)/2.Pout  , η Vsat των "
                   "τρανσιστορ ειναι μεταξυ 1-3V ικανοποιητικη τιμη τα 2V"},
    });
}

void Form509::Command1_Click()
{
    // readBoxes fills the values from the boxes before dataentry checks them. The title is set
    // before the Rp > Rk test, so it shows even when the test fails.
    readBoxes();
    dataentry();
    ui_.Label15->setCaption(u509("ΤΥΠΟΥ  LyCxCyLx"));
    // With the defaults, n = 300/50 = 6 and the design goes on. An Rp equal to Rk gives 1 and
    // stops.
    const double n = value(Rp) / value(Rk);
    if (!rf::inputOk(n > 1, u509(" Δωσε Rp>Rk ")))
        return;
    ypologismos();
}

void Form509::ypologismos()
{
    Ui &u = ui_;
    const double f = value(F);
    // The four reactances come from Rp and Rk alone. f enters only below, where they are turned
    // into pF and μH.
    const networks::FourReactances x = networks::lycxcylxNetwork(value(Rp), value(Rk));
    u.Label5->setCaption(rf::fmt(x.X1, kOhms509));
    u.Label7->setCaption(rf::fmt(x.X3, kOhms509));
    u.Label6->setCaption(rf::fmt(x.X2, kOhms509));
    u.Label49->setCaption(rf::fmt(x.X4, kOhms509));

    // Magnitudes are shown whatever the sign of the reactance. X1 and X3 show as capacitors with
    // their coil images hidden, and X2 and X4 are wound on panels 2 and 1.
    u.Label16->setCaption(rf::fmt(std::abs(CapacitiveReactance(f, x.X1)), QStringLiteral("####0.00 pF")));
    u.X1.showCoil(false);
    Stamp1();
    windCoil(2, std::abs(InductanceFromReactance(f, x.X2)), u.Label17, u509("###0.00 μΗ"), u.X2);
    u.Label18->setCaption(rf::fmt(std::abs(CapacitiveReactance(f, x.X3)), QStringLiteral("###0.00 pF")));
    u.X3.showCoil(false);
    Stamp3();
    windCoil(1, std::abs(InductanceFromReactance(f, x.X4)), u.Label50, u509("####0.00 μΗ"), u.X4);
}

RF_REGISTER_PAGE(Form509);
