/*
 * Builds page 3.11 and runs its design. spec511 describes the inputs, the coil panels and the file
 * keys to the NetworkPage frame. build draws the transistor, the rails, the four element places,
 * the result labels and the boxes. Command1_Click reads and checks the boxes, then hands over to
 * ypologismos, which writes the results. Values live in the frame's value list, indexed by
 * Form511::Input, so the order of spec511's inputs must follow that enum. The design draws X1 and
 * X3 as capacitors and winds X2 and X4 as coils on panels 2 and 3.
 */
#include "pages/networks_1/Form511.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/networks_1/networks_calc.h"
#include "platform/numbers.h"

#include <cmath>
#include <string_view>

using rf::px;

namespace {

// Turns a UTF-8 literal into a QString, so the Greek captions and messages survive the conversion.
QString u511(const char *s) { return QString::fromUtf8(s); }

// Each entry of inputs is a key, a box name, a check message and a fallback. The fallback replaces
// a value that fails its check in dataentry. The position of an entry is the index that
// Form511::Input names.
networks::NetworkSpec spec511()
{
    networks::NetworkSpec s;
    s.section = QStringLiteral("ATFormas511RCA2");
    s.fileSection = u511("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ RCA2");
    s.extension = QStringLiteral("dp511");
    // Label13 shows the path of the last data file opened or saved; build creates it at the top of
    // the form.
    s.fileLabel = QStringLiteral("Label13");
    // Key order; boxes and checks run in it as well (Q has no check here:
    // the results press refuses Q ≤ 0 itself).
    s.inputs = {
        {QStringLiteral("F"), QStringLiteral("Text1"), u511(" Δωσε f>0 "), 7.05},
        {QStringLiteral("Rp"), QStringLiteral("Text2"), u511(" Δωσε Rπ>0 "), 2.88},
        {QStringLiteral("Rk"), QStringLiteral("Text3"), u511(" Δωσε Rk>0 "), 50},
        {QStringLiteral("DP1"), QStringLiteral("Text5"), u511(" Δωσε dπ>0 "), 2.5},
        {QStringLiteral("DP2"), QStringLiteral("Text7"), u511(" Δωσε dπ>0 "), 2.5},
        {QStringLiteral("DP3"), QStringLiteral("Text10"), u511(" Δωσε dπ>0 "), 2.5},
        {QStringLiteral("DSP1"), QStringLiteral("Text6"), u511(" Δωσε dσ>0 "), 1},
        {QStringLiteral("DSP2"), QStringLiteral("Text8"), u511(" Δωσε dσ>0 "), 1},
        {QStringLiteral("DSP3"), QStringLiteral("Text11"), u511(" Δωσε dσ>0 "), 1},
        {QStringLiteral("Q"), QStringLiteral("Text9"), QString(), 0},
    };
    // Each pair gives the value indices of one panel's former and wire diameters, which windCoil
    // passes to the winding routine. Three pairs mean three panels, built by buildCoilPanels and
    // stored as keys p1 to p3.
    s.panels = {{Form511::DP1, Form511::DSP1}, {Form511::DP2, Form511::DSP2}, {Form511::DP3, Form511::DSP3}};
    s.fileMenu = u511("Αρχειο");
    s.openCaption = u511("Ανοιγμα Αρχειου");
    s.saveCaption = u511("Αποθηκευση ως...");
    s.helpMenu = u511("Βοηθεια");
    return s;
}

// Display mask for the four reactances written by ypologismos.
const QString kOhms511 = QStringLiteral("####0.00 Ω");

// ---- layout, pixels ---------------------------------------------------------------------------
constexpr double kTop511 = 110, kBottom511 = 240;
// Horizontal places of the drawing. The lying elements start at their Left values, and the upright
// parts are centred on their X values.
constexpr double kTransistorX511 = 30, kRpX511 = 110, kX1Left511 = 160, kX2Left511 = 280, kX3X511 = 420,
                 kX4Left511 = 480, kRkX511 = 660;

} // namespace

Form511::Form511() : NetworkPage(QStringLiteral("Form511"), spec511()) {}

void Form511::build(rf::Form &f)
{
    namespace sym = networks::symbols;
    // Sets the caption, the size, the menus and every control of the page; the frame calls it
    // before Form_Load fills the boxes.
    f.setCaption(u511("3.11  Δικτυωμα τυπου RCA2"));
    f.setClientSize(px(940), px(500));
    buildMenus(f);

    // Each drawn text is 17 high, and its default caption is empty for labels that results fill
    // later.
    auto text = [&](const char *name, double l, double t, double w, const char *caption = "") {
        return f.label(u511(name), px(l), px(t), px(w), px(17), u511(caption));
    };
    // Centres an upright picture on centreX. It spans from 30 below the top rail, where the
    // vertical wires end, so the wires meet it.
    auto upright = [&](const char *name, double centreX, const QString &picture) {
        rf::Image *i = f.image(u511(name), px(centreX - sym::kUprightW / 2), px(kTop511 + 30), px(sym::kUprightW),
                               px(sym::kUprightH), picture);
        i->setStretch(true);
        return i;
    };
    // Places a lying picture from left, centred vertically on the top rail.
    auto lying = [&](const char *name, double left, const QString &picture) {
        rf::Image *i = f.image(u511(name), px(left), px(kTop511 - sym::kLyingH / 2), px(sym::kLyingW),
                               px(sym::kLyingH), picture);
        i->setStretch(true);
        return i;
    };

    // The file-name label is created blank; Open and Save as write the chosen path into it.
    text("Label13", 8, 4, 924)->setForeColor(Qt::darkBlue);
    rf::Label *title = text("Label15", 260, 30, 280);
    title->setAlignment(2);
    title->setFontBold(true);
    title->setForeColor(Qt::darkRed);

    // ---- transistor, Rp, the rails -------------------------------------------------------------
    rf::Image *transistor = f.image(QStringLiteral("Image20"), px(kTransistorX511 - 25), px(kTop511 + 30), px(50),
                                    px(70), sym::kTransistor);
    transistor->setStretch(true);
    text("Label1", kTransistorX511 + 28, kTop511 + 56, 12, "=");
    rf::Image *rp = upright("Image1", kRpX511, sym::kResistorUpright);
    // The top rail is drawn in pieces that stop at each lying element's left edge and resume
    // kLyingW after it, so the element pictures fill the gaps.
    networks::wire(f, "Line1", kRpX511, kTop511, kX1Left511, kTop511);
    networks::wire(f, "Line2", kX1Left511 + sym::kLyingW, kTop511, kX2Left511, kTop511);
    networks::wire(f, "Line3", kX2Left511 + sym::kLyingW, kTop511, kX4Left511, kTop511);
    networks::wire(f, "Line4", kX4Left511 + sym::kLyingW, kTop511, kRkX511, kTop511);
    networks::wire(f, "Line5", kRpX511, kBottom511, kRkX511, kBottom511);
    // Vertical wires join each upright part to the rails, leaving the span from kTop511+30 to
    // kTop511+100 for its picture.
    networks::wire(f, "Line8", kRpX511, kTop511, kRpX511, kTop511 + 30);
    networks::wire(f, "Line9", kRpX511, kTop511 + 100, kRpX511, kBottom511);
    networks::wire(f, "Line10", kX3X511, kTop511, kX3X511, kTop511 + 30);
    networks::wire(f, "Line11", kX3X511, kTop511 + 100, kX3X511, kBottom511);
    networks::wire(f, "Line12", kRkX511, kTop511, kRkX511, kTop511 + 30);
    networks::wire(f, "Line13", kRkX511, kTop511 + 100, kRkX511, kBottom511);
    upright("Image6", kRkX511, sym::kResistorUpright);
    text("Label9", kRkX511 - 24, kTop511 - 40, 60, "Κεραια")->setFontBold(true);
    text("Label2", kRpX511 - 50, kTop511 + 150, 30, "Rp=");
    text("Label4", kRpX511 + 30, kTop511 + 150, 16, "Ω");
    text("Label11", kRkX511 + 22, kTop511 + 40, 26, "Rk=");
    text("Label14", kRkX511 + 22, kTop511 + 82, 16, "Ω");
    text("Label3", 200, kBottom511 + 14, 24, " f=");
    text("Label8", 282, kBottom511 + 14, 30, "MHz");
    text("Label10", 360, kBottom511 + 14, 24, "Q=");
    text("Label19", 442, kBottom511 + 14, 40, ">Qc=");
    // Label12 receives the guide Q value when Command1 is pressed.
    text("Label12", 484, kBottom511 + 14, 60)->setForeColor(Qt::blue);

    // ---- the four elements -------------------------------------------------------------------
    X1_.capacitor = lying("Image2", kX1Left511, sym::kCapacitorLying);
    X1_.coil = lying("Image4", kX1Left511, sym::kCoilLying);
    X2_.capacitor = lying("Image5", kX2Left511, sym::kCapacitorLying);
    X2_.coil = lying("Image3", kX2Left511, sym::kCoilLying);
    X3_.capacitor = upright("Image9", kX3X511, sym::kCapacitorUpright);
    X3_.coil = upright("Image10", kX3X511, sym::kCoilUpright);
    X4_.coil = lying("Image13", kX4Left511, sym::kCoilLying);
    text("Label51", kX1Left511 + 30, kTop511 - 40, 24, "X1");
    text("Label53", kX2Left511 + 30, kTop511 - 40, 24, "X2");
    text("Label54", kX3X511 - 40, kTop511 + 56, 24, "X3");
    text("Label55", kX4Left511 + 30, kTop511 - 40, 24, "X4");
    // Two result labels per element: the reactance on top and the capacitance or inductance below
    // it.
    for (auto [name, l, t, w] : {std::tuple{"Label5", kX1Left511 - 10, kTop511 + 20, 100.0},
                                 {"Label16", kX1Left511 - 10, kTop511 + 40, 100.0},
                                 {"Label6", kX2Left511 - 10, kTop511 + 20, 100.0},
                                 {"Label17", kX2Left511 - 10, kTop511 + 40, 100.0},
                                 {"Label7", kX3X511 + 20, kTop511 + 40, 96.0},
                                 {"Label18", kX3X511 + 20, kTop511 + 60, 96.0},
                                 {"Label50", kX4Left511 - 10, kTop511 + 20, 100.0},
                                 {"Label52", kX4Left511 - 10, kTop511 + 40, 100.0}}) {
        // Label7 and Label18 sit to the right of the upright X3 and keep the default alignment;
        // the others are aligned with 2, as the title is.
        rf::Label *r = text(name, l, t, w);
        r->setForeColor(Qt::blue);
        if (std::string_view(name) != "Label7" && std::string_view(name) != "Label18")
            r->setAlignment(2);
    }

    // The input boxes, created in their tab order.
    f.textBox(QStringLiteral("Text1"), px(226), px(kBottom511 + 12), px(52), px(19));
    // Creating Text9 (Q) before buildCoilPanels puts Q ahead of the panel boxes in the tab order.
    f.textBox(QStringLiteral("Text2"), px(kRpX511 - 20), px(kTop511 + 148), px(48), px(19));
    f.textBox(QStringLiteral("Text3"), px(kRkX511 + 22), px(kTop511 + 60), px(50), px(19));
    f.textBox(QStringLiteral("Text9"), px(386), px(kBottom511 + 12), px(52), px(19));

    // The caption column starts at 8, and the three panel columns start at 222, 404 and 586.
    buildCoilPanels(f, {px(8), px(204), {px(222), px(404), px(586)}, px(170), px(290), px(24)});

    rf::CommandButton *c1 = f.button(QStringLiteral("Command1"), px(770), px(330), px(160), px(36), u511("ΥΠΟΛΟΓΙΣΜΟΣ "));
    // The button's handler runs the whole calculation.
    c1->Click = [this] { Command1_Click(); };
    c1->setFontBold(true);

    // The shared panel tips come first, then the tips of this page's own boxes.
    networks::setTips(f, networks::panelTips());
    networks::setTips(f, {
        {"Text1", "Δωστε την συχνοτητα λειτουργιας σε ΜΗΖ ,(ποτε ομως μηδεν)"},
        {"Text2", "Δωστε την παραλληλη αντισταση φορτιου του τρανσιστορ σε Ω , Rp= (Vcc-Vsat)^2/2.Pout  ,  "
                  "Ποτε ομως μηδεν)"},
        {"Text3", "Δωστε την πραγματικη αντισταση της κεραιας σε Ω ,(ποτε ομως μηδεν) "},
        {"Text9", "Δωσε τον συντελεστη Q>Qc συνηθεις τιμες μεταξυ (1 - 20)"},
    });
    rp->widget()->setToolTip(u511("Υπολογειστε την αντισταση φορτιου του τρανσιστορ Rp=((Vcc-Vsat)^2)/2.Pout  , η "
                                  "Vsat των τρανσιστορ ειναι μεταξυ 1-3V ικανοποιητικη τιμη τα 2V"));
}

void Form511::Command1_Click()
{
    // The boxes are read into the value list before the checks. A value that fails its check is
    // replaced by its fallback from spec511, for example F typed as 0 becomes 7.05.
    readBoxes();
    dataentry();
    // Q ≤ 0 would divide by zero or turn every reactance's sign while the
    // pictures stay: refused before anything is written.
    if (!rf::inputOk(value(Q) > 0, u511(" Δωσε Q>0 ")))
        return;
    // The title and the guide value are written before the acceptance check, so Label12 shows the
    // guide even when the typed Q is refused.
    label("Label15")->setCaption(u511("ΤΥΠΟΥ  CxLxCyLx"));
    label("Label12")->setCaption(rf::fmt(networks::rca2GuideQ(value(Rp), value(Rk)), QStringLiteral("####0")));
    // When inputOk returns false, nothing below runs, and the element labels and pictures keep the
    // previous results.
    if (!rf::inputOk(networks::rca2QAccepted(value(Rp), value(Rk), value(Q)), u511(" Μεγαλωστε το Q > Qc ")))
        return;
    ypologismos();
}

// Computes the four reactances from Rp, Rk and Q, writes them, and turns each one into a part at
// f. X1 and X3 are shown as capacitors, and X2 and X4 are wound on panels 2 and 3.
void Form511::ypologismos()
{
    const double f = value(F);
    const networks::FourReactances x = networks::rca2Network(value(Rp), value(Rk), value(Q));
    label("Label5")->setCaption(rf::fmt(x.X1, kOhms511));
    label("Label6")->setCaption(rf::fmt(x.X2, kOhms511));
    label("Label7")->setCaption(rf::fmt(x.X3, kOhms511));
    label("Label50")->setCaption(rf::fmt(x.X4, kOhms511));
    // The magnitude is taken, so a reactance of either sign shows as a positive capacitance.
    label("Label16")->setCaption(rf::fmt(std::abs(CapacitiveReactance(f, x.X1)), QStringLiteral("####0.00 pF")));
    // Shows the capacitor picture of X1 and hides its coil.
    X1_.showCoil(false);
    Stamp1();
    // Writes L2 into Label17 and panel 2's inductance row, shows X2's coil picture and fills that
    // panel's turns, length and wire length.
    windCoil(2, std::abs(InductanceFromReactance(f, x.X2)), label("Label17"), u511("###0.00 μΗ"), X2_);
    label("Label18")->setCaption(rf::fmt(std::abs(CapacitiveReactance(f, x.X3)), QStringLiteral("###0.00 pF")));
    X3_.showCoil(false);
    Stamp3();
    // X4 is wound on panel 3, with the former and wire diameters of DP3 and DSP3.
    windCoil(3, std::abs(InductanceFromReactance(f, x.X4)), label("Label52"), u511("###0.00 μΗ"), X4_);
}

RF_REGISTER_PAGE(Form511);
