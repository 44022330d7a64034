/*
 * Builds and drives the page shared by the network designers that follow a transistor stage.
 * stageSpec turns the page's StagePageSpec into the NetworkSpec that the base NetworkPage uses for
 * its keys, boxes, file order and coil panels. build draws the stage Rp ∥ Cp, its series
 * equivalent Rs + Cs, each network element, the antenna, the inputs and the panels. places_ holds
 * one ElementPlace per element in the order of page_.elements, so a caption finds both through
 * element() and place(). The press reads and checks the boxes, shows Rs, Cs and Xs, then hands
 * over to the page's design(), which fills the element labels with showReactance, showCapacitor
 * and showCoil.
 */
#include "pages/networks_1/stage_network_page.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "lib/module1_vars.h"
#include "platform/numbers.h"

#include <cmath>

namespace networks {

using rf::px;
namespace sym = symbols;

namespace {

// Every string a StagePageSpec carries is a UTF-8 C string, so each one passes through here on its
// way into Qt.
QString u8(const char *s) { return QString::fromUtf8(s); }

// Page-specific strings come from the spec; the keys, defaults and check messages below are the
// same for every stage page.
NetworkSpec stageSpec(const StagePageSpec &p)
{
    NetworkSpec s;
    s.section = u8(p.section);
    s.fileSection = u8(p.fileSection);
    s.extension = u8(p.extension);
    s.fileLabel = u8(p.fileLabel);
    // One warning text for all three dπ boxes and one for all three dσ boxes, because the three
    // coil panels are checked alike.
    const QString dp = QStringLiteral(" Δωσε dπ>0 "), ds = QStringLiteral(" Δωσε dσ>0 ");
    // Key order: the checks run in it; Q and Cp have none.
    s.inputs = {
        {QStringLiteral("F"), QStringLiteral("Text1"), QStringLiteral(" Δωσε f>0 "), 7.05},
        {QStringLiteral("Rp"), QStringLiteral("Text2"), QStringLiteral(" Δωσε Rπ>0 "), 2.88},
        {QStringLiteral("Rk"), QStringLiteral("Text3"), QStringLiteral(" Δωσε Rk>0 "), 250},
        {QStringLiteral("DP1"), QStringLiteral("Text5"), dp, 2.5},
        {QStringLiteral("DP2"), QStringLiteral("Text7"), dp, 2.5},
        {QStringLiteral("DP3"), QStringLiteral("Text10"), dp, 2.5},
        {QStringLiteral("DSP1"), QStringLiteral("Text6"), ds, 1},
        {QStringLiteral("DSP2"), QStringLiteral("Text8"), ds, 1},
        {QStringLiteral("DSP3"), QStringLiteral("Text11"), ds, 1},
        {QStringLiteral("Q"), QStringLiteral("Text9"), QString(), 0},
        {QStringLiteral("Cp"), QStringLiteral("Text4"), QString(), 0},
    };
    using P = StageNetworkPage;
    // Box order differs from key order: Cp's box (Text4) comes fourth, after Rk, and Q's box is
    // last.
    s.boxOrder = {P::F, P::Rp, P::Rk, P::Cp, P::DP1, P::DP2, P::DP3, P::DSP1, P::DSP2, P::DSP3, P::Q};
    // Names the fields of a data file in the order they are read; p1 … p3 have no input entry
    // above, and Cp comes after them, last.
    s.fileReadOrder = {"F", "Rp", "Rk", "DP1", "DP2", "DP3", "DSP1", "DSP2", "DSP3", "Q", "p1", "p2", "p3", "Cp"};
    // Each coil panel pairs its dπ key with its dσ key, in panel order 1, 2, 3.
    s.panels = {{P::DP1, P::DSP1}, {P::DP2, P::DSP2}, {P::DP3, P::DSP3}};
    s.fileMenu = QStringLiteral("Αρχειο");
    s.openCaption = QStringLiteral("Ανοιγμα Αρχειου");
    s.saveCaption = u8(p.saveCaption);
    s.helpMenu = u8(p.helpMenu);
    return s;
}

// ---- layout, pixels ---------------------------------------------------------------------------
constexpr double kTop = 90, kBottom = 210;              // the two wires
// Shunt pictures start 25 px below the top wire and are kUprightH tall; the two leads of each
// shunt bridge the gaps to the two wires.
constexpr double kShuntTop = kTop + 25, kShuntBottom = kShuntTop + sym::kUprightH;
constexpr double kCpX = 110, kRpX = 160, kAntennaX = 760;
constexpr double kInputRow = 224;
constexpr double kEqWire = 292;                          // the series equivalent's wire
// Coil panel rows start at kPanelTop and are kRow apart; the pitch note sits three rows down.
constexpr double kPanelTop = 352, kRow = 24;

} // namespace

// Each pair names a control and the hint it shows.
Tips stageTips()
{
    return {
        {"Text1", "Δωστε την συχνοτητα λειτουργιας σε ΜΗΖ ,(ποτε ομως μηδεν)"},
        {"Text3", "Δωστε την πραγματικη αντισταση της κεραιας σε Ω ,(ποτε ομως μηδεν) "},
        {"Text4", "Δωστε την χωρητικοτητα εξοδου του τρανσιστορ σε pF, τυπικη τιμη Cp~=2.Ccb  (ή και μηδεν)"},
        {"Text9", "Δωσε τον συντελεστη Q>Qc συνηθεις τιμες μεταξυ (1 - 20)"},
        {"Image11", "Δωστε την χωρητικοτητα εξοδου του τρανσιστορ εξοδου σε pF  "},
    };
}

Tips stagePictureTips()
{
    return {
        {"Text2", "Δωστε την παραλληλη αντισταση φορτιου του τρανσιστορ σε Ω , Rp= (Vcc-Vsat)^2/2.Pout  ,  Ποτε ομως μηδεν)"},
        {"Image1", "Υπολογειστε την αντισταση φορτιου του τρανσιστορ Rp=((Vcc-Vsat)^2)/2.Pout  , η Vsat των τρανσιστορ "
                   "ειναι μεταξυ 1-3V ικανοποιητικη τιμη τα 2V"},
        {"Image7", "Απο τον καταλογο των χαρακτηριστικων επιλεξτε την χωρητικοτητα εξοδου του τρανσιστορ , αν δεν την "
                   "δινει βρειτε την Ccb οποτε ( Cout =Cp~=2.Ccb)"},
        {"Image8", "Rs ειναι η εισοδυναμη εν σειρα αντισταση φορτιου του τρανσιστορ που αντιστοιχει στην εν παραλληλω "
                   "αντισταση Rp"},
        {"Image12", "Cs ειναι η εν σειρα εισοδυναμη χωρητικοτητα εξοδου του τρανσιστορ ,που αντιστοιχει στην Cp"},
    };
}

// Concatenates the lists in argument order without merging, so a control named in two parts keeps
// both entries.
Tips joined(std::initializer_list<Tips> parts)
{
    Tips all;
    for (const Tips &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// page_ keeps a reference, so the spec must outlive the page. places_ starts with one place per
// element, so an index into elements is also an index into places_.
StageNetworkPage::StageNetworkPage(const StagePageSpec &page)
    : NetworkPage(QString::fromUtf8(page.name), stageSpec(page)), page_(page), places_(page.elements.size())
{
}

// Linear search by caption text. An unknown caption falls back to the first element, so the spec
// needs at least one element.
const StageElement &StageNetworkPage::element(const char *caption) const
{
    for (const StageElement &e : page_.elements)
        if (qstrcmp(e.caption, caption) == 0)
            return e;
    return page_.elements.front();
}

ElementPlace &StageNetworkPage::place(const char *caption)
{
    // The pointer difference is the element's index because element() returns a reference into
    // page_.elements itself. For example, the third element gives index 2 and so the third place.
    return places_[size_t(&element(caption) - page_.elements.data())];
}

// Controls are looked up by name (ctl, setTips) only after they have been created, so each such
// call must stay after the code that draws its control.
void StageNetworkPage::build(rf::Form &f)
{
    const StagePageSpec &p = page_;
    f.setCaption(u8(p.caption));
    f.setClientSize(px(800), px(560));
    buildMenus(f);

    // Every picture is stretched to the box it is given, so the symbol sizes in sym decide how it
    // looks.
    auto picture = [&](const char *name, double l, double t, double w, double h, const QString &file) {
        rf::Image *i = f.image(u8(name), px(l), px(t), px(w), px(h), file);
        i->setStretch(true);
        return i;
    };
    // An upright symbol is centred on centreX and spans kShuntTop to kShuntBottom. For example,
    // with centreX = 110 its left edge is 110 − kUprightW/2.
    auto upright = [&](const char *name, double centreX, const QString &file) {
        return picture(name, centreX - sym::kUprightW / 2, kShuntTop, sym::kUprightW, sym::kUprightH, file);
    };

    rf::Label *fileName = networks::drawnLabel(f, p.fileLabel, 8, 4, 784);
    fileName->setForeColor(Qt::darkBlue);
    rf::Label *title = networks::drawnLabel(f, "Label15", 300, 24, 200);
    title->setAlignment(2);
    title->setFontBold(true);
    title->setForeColor(Qt::darkRed);

    // ---- the stage: transistor = Rp ∥ Cp ---------------------------------------------------
    picture("Image7", 8, 100, 60, 70, sym::kTransistor);
    // The "=" between the transistor picture and its Rp ∥ Cp equivalent.
    networks::drawnLabel(f, "Label4", 72, 126, 16, "=")->setFontBold(true);
    // Image11 and the wires Line11, Line48, Line46 and Line47 form Cp's branch. Text4_Change hides
    // exactly these when Cp is 0; Rp's own leads stay shown.
    upright("Image11", kCpX, sym::kCapacitorUpright);
    networks::wire(f, QStringLiteral("Line11"), kCpX, kTop, kRpX, kTop);
    networks::wire(f, QStringLiteral("Line48"), kCpX, kBottom, kRpX, kBottom);
    networks::wire(f, QStringLiteral("Line46"), kCpX, kTop, kCpX, kShuntTop);
    networks::wire(f, QStringLiteral("Line47"), kCpX, kShuntBottom, kCpX, kBottom);
    upright("Image1", kRpX, sym::kResistorUpright);
    networks::wire(f, QStringLiteral("RpLead1"), kRpX, kTop, kRpX, kShuntTop);
    networks::wire(f, QStringLiteral("RpLead2"), kRpX, kShuntBottom, kRpX, kBottom);

    // ---- the series equivalent below the transistor ------------------------------------------
    networks::drawnLabel(f, "Label2", 32, 182, 20, "||")->setFontBold(true);
    // Line51 overlaps Cs's picture place (x 140 to 220) and is shown only while Image12 is hidden,
    // so the series wire stays closed when Cp = 0.
    networks::wire(f, QStringLiteral("EqLead1"), 38, 204, 38, kEqWire);
    networks::wire(f, QStringLiteral("EqLead2"), 38, kEqWire, 50, kEqWire);
    picture("Image8", 50, kEqWire - sym::kLyingH / 2, sym::kLyingW, sym::kLyingH, sym::kResistorLying);
    picture("Image12", 140, kEqWire - sym::kLyingH / 2, sym::kLyingW, sym::kLyingH, sym::kCapacitorLying);
    networks::wire(f, QStringLiteral("Line51"), 140, kEqWire, 220, kEqWire);
    networks::wire(f, QStringLiteral("EqLead3"), 220, kEqWire, 232, kEqWire);
    networks::drawnLabel(f, "Label12", 50, 312, 26, "Rs=");
    networks::drawnLabel(f, "Label56", 76, 312, 70);
    networks::drawnLabel(f, "Label57", 146, 312, 26, "Cs=");
    networks::drawnLabel(f, "Label58", 172, 312, 84);
    networks::drawnLabel(f, p.xsCaption, 50, 330, 26, "Xs=");
    networks::drawnLabel(f, p.xsValue, 76, 330, 70);
    for (const char *n : {"Label56", "Label58", p.xsValue})
        ctl<rf::Label>(u8(n))->setForeColor(Qt::blue);
    // Label59 exists only on pages that set kLabel; it is created empty here.
    if (p.kLabel)
        networks::drawnLabel(f, "Label59", 174, 70, 70)->setForeColor(Qt::blue);

    // ---- the network -------------------------------------------------------------------------
    networks::wire(f, QStringLiteral("BottomWire"), kRpX, kBottom, kAntennaX, kBottom);
    // wireFrom is the right end of the last series element, starting at Rp's lead. For series
    // elements at x = 300 and x = 500, the top wire goes 160→300, 300+kLyingW→500, then
    // 500+kLyingW→760. Series elements must therefore come in increasing x. Shunt elements leave
    // it alone and tap the wire.
    double wireFrom = kRpX;
    for (size_t i = 0; i < p.elements.size(); ++i) {
        const StageElement &e = p.elements[i];
        ElementPlace &pl = places_[i];
        const QString id = u8(e.caption);
        // A shunt element's capacitor and coil pictures share one place; the ElementPlace kept
        // here lets showCapacitor and showCoil choose which one shows.
        if (e.shunt) {
            pl.capacitor = upright(e.capacitor, e.x, sym::kCapacitorUpright);
            pl.coil = upright(e.coil, e.x, sym::kCoilUpright);
            networks::wire(f, id + QStringLiteral("Lead1"), e.x, kTop, e.x, kShuntTop);
            networks::wire(f, id + QStringLiteral("Lead2"), e.x, kShuntBottom, e.x, kBottom);
            // The caption label's name is "Caption" plus the element caption, for example
            // "CaptionX1", so each element needs a distinct caption.
            networks::drawnLabel(f, ("Caption" + id).toUtf8().constData(), e.x + 18, 124, 22, e.caption)->setFontBold(true);
            networks::drawnLabel(f, e.reactance, e.x + 40, 124, 84);
            networks::drawnLabel(f, e.value, e.x + 40, 142, 84);
        } else {
            networks::wire(f, id + QStringLiteral("Wire"), wireFrom, kTop, e.x, kTop);
            wireFrom = e.x + sym::kLyingW;
            pl.capacitor = picture(e.capacitor, e.x, kTop - sym::kLyingH / 2, sym::kLyingW, sym::kLyingH,
                                   sym::kCapacitorLying);
            pl.coil = picture(e.coil, e.x, kTop - sym::kLyingH / 2, sym::kLyingW, sym::kLyingH, sym::kCoilLying);
            networks::drawnLabel(f, ("Caption" + id).toUtf8().constData(), e.x - 12, 44, 22, e.caption)->setFontBold(true);
            networks::drawnLabel(f, e.reactance, e.x + 10, 44, 84);
            networks::drawnLabel(f, e.value, e.x + 10, 60, 84);
        }
        for (const char *n : {e.reactance, e.value})
            ctl<rf::Label>(u8(n))->setForeColor(Qt::blue);
    }
    // Closes the top wire from the last series element (or from Rp if there is none) to the
    // antenna.
    networks::wire(f, QStringLiteral("AntennaWire"), wireFrom, kTop, kAntennaX, kTop);

    // ---- the antenna -------------------------------------------------------------------------
    networks::drawnLabel(f, "Label14", kAntennaX - 30, 60, 60, "Κεραια")->setFontBold(true);
    // The antenna is drawn as an upright resistor (Rk) across the two wires.
    upright("Image6", kAntennaX, sym::kResistorUpright);
    networks::wire(f, QStringLiteral("AntennaLead1"), kAntennaX, kTop, kAntennaX, kShuntTop);
    networks::wire(f, QStringLiteral("AntennaLead2"), kAntennaX, kShuntBottom, kAntennaX, kBottom);

    // ---- the inputs, created in their tab order ----------------------------------------------
    auto box = [&](const char *name, const char *before, double l, double w, const char *after) {
        // Each box gets a caption label to its left named after the box (for example
        // "Text1Caption"). A unit label ("Text1Unit") is added only when `after` is non-empty, so
        // the Q box has none.
        networks::drawnLabel(f, (QByteArray(name) + "Caption").constData(), l - 28, kInputRow + 2, 26, before)->setAlignment(1);
        rf::TextBox *t = f.textBox(u8(name), px(l), px(kInputRow), px(w), px(19));
        if (*after)
            networks::drawnLabel(f, (QByteArray(name) + "Unit").constData(), l + w + 3, kInputRow + 2, 30, after);
        return t;
    };
    // These calls run in tab order f, Rp, Cp, Q, Rk, which differs from the left-to-right order on
    // screen.
    box("Text1", " f=", 476, 46, "MHz");
    box("Text2", "Rp=", 196, 46, "Ω");
    box("Text4", "Cp=", 84, 46, "pF");
    box("Text9", "Q=", 312, 40, "");
    // The "> Qc=" hint and its value label Label50 sit between the Q box and Rk; they exist only
    // on pages with qcRow.
    if (p.qcRow) {
        networks::drawnLabel(f, "QcSign", 356, kInputRow + 2, 10, ">");
        networks::drawnLabel(f, "QcCaption", 368, kInputRow + 2, 28, "Qc=");
        networks::drawnLabel(f, "Label50", 396, kInputRow + 2, 50)->setForeColor(Qt::blue);
    }
    box("Text3", "Rk=", 726, 44, "Ω");
    // Typing in the Cp box switches its pictures at once, without waiting for the press.
    ctl<rf::TextBox>(QStringLiteral("Text4"))->Change = [this] { Text4_Change(); };

    // ---- coil panels ----------------------------------------------------------------------------
    buildCoilPanels(f, {px(8), px(204), {px(222), px(404), px(586)}, px(170), px(kPanelTop), px(kRow)});
    // Label32 is created by buildCoilPanels, so its caption can only be replaced after that call.
    // The three panels sit at x = 222, 404 and 586.
    ctl<rf::Label>(QStringLiteral("Label32"))->setCaption(QStringLiteral("Αριθμος σπειρων πηνιου αερος Ν="));
    // The pitch note fills the left column below the three panel rows (kPanelTop + 3·kRow), with
    // word wrap.
    rf::Label *note = f.label(QStringLiteral("Label19"), px(8), px(kPanelTop + 3 * kRow), px(204), px(44),
                              u8(p.pitchNote));
    note->setWordWrap(true);
    note->setAlignment(1);

    rf::CommandButton *press = f.button(QStringLiteral("Command1"), px(586), px(262), px(170), px(38),
                                        QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ "));
    press->setFontBold(true);
    press->Click = [this] { Command1_Click(); };

    // Last, so that every control a tip names already exists.
    setTips(f, p.tips);
}

// The stage capacitance's pictures follow the box as it is typed.
void StageNetworkPage::Text4_Change()
{
    // Reads the box as typed. A negative value only warns and leaves the pictures as they were.
    const double cp = rf::val(ctl<rf::TextBox>(QStringLiteral("Text4"))->text());
    if (cp < 0) {
        rf::inputOk(false, QStringLiteral(" Δωσε Cp >= 0 "));
        return;
    }
    // Cp = 0 hides Cp's branch, the Cs picture and the Cs labels and shows the bridging Line51;
    // any Cp > 0 does the reverse.
    const bool shown = cp > 0;
    std::vector<const char *> names = {"Image11", "Line11", "Line48", "Line47", "Line46", "Image12", "Label57", "Label58"};
    // On these pages Xs is hidden with Cs when Cp is 0.
    if (page_.xsFollowsCp) {
        names.push_back(page_.xsCaption);
        names.push_back(page_.xsValue);
    }
    for (const char *n : names)
        form().control(u8(n))->setVisibleFlag(shown);
    ctl<rf::Line>(QStringLiteral("Line51"))->setVisibleFlag(!shown);
}

void StageNetworkPage::Command1_Click()
{
    // The boxes are read and the data entry runs before any check, so value(Cp) and value(Q) below
    // are the values just typed.
    readBoxes();
    dataentry();
    // A negative stage capacitance has no meaning. At start-up and open the
    // box has just warned within the same action, so the message shows once.
    if (!rf::inputOk(value(Cp) >= 0, QStringLiteral(" Δωσε Cp >= 0 ")))
        return;
    // Only pages that set refusesNonPositiveQ refuse Q ≤ 0; the others go on to design() with any
    // Q.
    if (page_.refusesNonPositiveQ && !rf::inputOk(value(Q) > 0, QStringLiteral(" Δωσε Q>0 ")))
        return;
    label("Label15")->setCaption(u8(page_.title));
    // Converts the stage Rp ∥ Cp at frequency F to its series form; the results are read back from
    // Rs, Cs and Xs just below.
    ParallelRcToSeries(value(F), value(Rp), value(Cp));
    label("Label56")->setCaption(rf::fmt(Rs, QStringLiteral("####0.000Ω")));
    label("Label58")->setCaption(rf::fmt(Cs, u8(page_.csMask)));
    label(page_.xsValue)->setCaption(rf::fmt(Xs, QStringLiteral("####0.000Ω")));
    // Runs after Rs, Cs and Xs are on screen.
    design();
}

// The element's reactance label shows X with two decimals and the Ω unit.
void StageNetworkPage::showReactance(const char *caption, double X)
{
    label(element(caption).reactance)->setCaption(rf::fmt(X, QStringLiteral("####0.00 Ω")));
}

void StageNetworkPage::showCapacitor(const char *caption, double X, const char *mask)
{
    // The capacitance for reactance X at F is shown as a magnitude, so a negative reactance still
    // gives a positive value. The element's place then hides its coil picture.
    label(element(caption).value)->setCaption(rf::fmt(std::abs(CapacitiveReactance(value(F), X)), u8(mask)));
    place(caption).showCoil(false);
}

void StageNetworkPage::showCoil(const char *caption, double X, int panel, const char *mask)
{
    // The inductance magnitude for reactance X at F is handed to windCoil with the element's value
    // label and place, on the given coil panel.
    windCoil(panel, std::abs(InductanceFromReactance(value(F), X)), label(element(caption).value), u8(mask),
             place(caption));
}

} // namespace networks
