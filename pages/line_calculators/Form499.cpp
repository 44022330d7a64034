/*
 * Builds the coaxial-line page and computes its results. build lays out the known quantities on
 * the left (conductor materials, diameters d1 < d2 < d3, insulation) and the frequency, result
 * labels and length on the right, then attaches a handler to each control. Material and insulation
 * buttons fill their boxes from fixed values and recompute. The frequency bar, the length bar and
 * the results button all end in CoaxResults, which reads every box into the member fields, checks
 * them in a fixed order and stops at the first bad value. Form_Load fills example values, then
 * moves bars and selects buttons, each of which computes.
 */
#include "pages/line_calculators/Form499.h"

#include "app/frequency_bar.h"
#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/line_calculators/coax_construction.h"
#include "pages/line_calculators/line_impedance.h"
#include "platform/numbers.h"

#include <QFont>
#include <QFontMetrics>
#include <cmath>

using namespace coax_construction;
using rf::px;

namespace {

// π from the arctangent, used in the leakage term 2π/ρ3 of CoaxResults.
const double kPi = 4.0 * std::atan(1.0);

// The Greek names and captions in the char literals are decoded as UTF-8 through this helper.
QString u8(const char *s) { return QString::fromUtf8(s); }

// A caption label with its box to the right, on one row.
rf::TextBox *captionedBox(rf::Form &f, const char *labelName, const char *caption, const char *boxName, double left,
                          double top, double captionWidth, double boxWidth, QWidget *in)
{
    // The 18-px caption sits 3 px below the 21-px box's top so their texts line up; the box starts
    // where the caption's width ends.
    f.label(u8(labelName), left, top + px(3), captionWidth, px(18), u8(caption), in);
    // With a boxWidth of 0 the box has no width until the caller resizes it, as build does for
    // Text13.
    return f.textBox(u8(boxName), left + captionWidth, top, boxWidth, px(21), QString(), in);
}

// A small frame with its caption around a box.
rf::TextBox *framed(rf::Form &f, const char *frameName, const char *caption, const char *boxName, double left,
                    double top, double width, QWidget *in)
{
    // The frame is a fixed 46 px tall, enough for its caption band and one 21-px box; callers
    // stack these frames 46 or 48 px apart.
    rf::Frame *frame = f.frame(u8(frameName), left, top, width, px(46), u8(caption), in);
    // The box is placed inside the frame, 6 px in from each side, so its width is the frame's
    // minus 12.
    return f.textBox(u8(boxName), px(6), px(18), width - px(12), px(21), QString(), frame);
}

} // namespace

// Creates every control at fixed pixel positions inside three frames and stores the pointers in
// ui_; handlers are attached only at the end, once every control exists, and they reach controls
// through ui_ when they run.
void Form499::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("2.21 Yπολογισμός απωλειών και της χαρακτηριστικής αντίστασης ομοαξονικής γραμμής  "));
    f.setClientSize(px(1010), px(640));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;

    // ---- left: what is known of the line -------------------------------------------------------
    rf::Frame *known = f.frame(QStringLiteral("Frame1"), px(6), px(4), px(496), px(630),
                               QStringLiteral("ΓΝΩΣΤΑ ΜΕΓΕΘΗ ΟΜΟΑΞΟΝΙΚΗΣ ΓΡΑΜΜΗΣ"));
    const char *rhoTip = "Δώστε την ειδική αντισταση του υλικου σε  μΩ Cm";
    const char *murTip = "Δώστε την σχετική μαγνητική διαπερατότητα του υλικού";
    struct MaterialFrame {
        rf::OptionButton *copper, *aluminium, *brass, *other;
        rf::TextBox *rho, *mur;
    };
    // Builds one conductor's frame: four buttons 22 px apart (tops 20, 42, 64, 86) captioned
    // copper, aluminium, brass, other in that order, then the ρ and μr boxes in framed rows at 108
    // and 154. The caller's name array must follow the same order, because the returned struct
    // maps index 0 to copper and so on.
    const auto materialFrame = [&](const char *frameName, const char *caption, double left,
                                   const char *const options[4], const char *rhoFrame, const char *rhoCaption,
                                   const char *rhoBox, const char *murFrame, const char *murCaption,
                                   const char *murBox) {
        rf::Frame *frame = f.frame(u8(frameName), left, px(20), px(236), px(204), u8(caption), known);
        const char *captions[4] = {"Χαλκος", "Αλουμινιο", "Ορείχαλκος", "Άλλο"};
        rf::OptionButton *o[4];
        for (int i = 0; i < 4; ++i)
            o[i] = f.option(u8(options[i]), px(10), px(20 + i * 22), px(200), px(20), u8(captions[i]), false, frame);
        rf::TextBox *rho = framed(f, rhoFrame, rhoCaption, rhoBox, px(8), px(108), px(220), frame);
        rf::TextBox *mur = framed(f, murFrame, murCaption, murBox, px(8), px(154), px(220), frame);
        rho->setToolTip(u8(rhoTip));
        mur->setToolTip(u8(murTip));
        return MaterialFrame{o[0], o[1], o[2], o[3], rho, mur};
    };
    const char *innerOptions[4] = {"Option3", "Option4", "Option11", "Option5"};
    const char *outerOptions[4] = {"Option6", "Option7", "Option12", "Option8"};
    const MaterialFrame inner = materialFrame("Frame2", "Υλικό εσωτερικού αγωγου", px(8), innerOptions, "Frame4",
                                              "ρ1(μΩ*Cm)", "Text3", "Frame5", "μr1 =", "Text4");
    // The outer conductor's frame starts at 252: the inner frame's 236-px width plus 8-px margins.
    const MaterialFrame outer = materialFrame("Frame3", "Υλικό εξωτερικού αγωγου", px(252), outerOptions, "Frame6",
                                              "ρ2(μΩ*Cm)", "Text5", "Frame7", "μr2 =", "Text6");
    // The Ui fields take the same names as the controls, so Option3, Option4, Option11, Option5
    // are the inner conductor's buttons and Option6, Option7, Option12, Option8 the outer's; the
    // handlers below rely on this pairing.
    u.Option3 = inner.copper;
    u.Option4 = inner.aluminium;
    u.Option11 = inner.brass;
    u.Option5 = inner.other;
    u.Text3 = inner.rho;
    u.Text4 = inner.mur;
    u.Option6 = outer.copper;
    u.Option7 = outer.aluminium;
    u.Option12 = outer.brass;
    u.Option8 = outer.other;
    u.Text5 = outer.rho;
    u.Text6 = outer.mur;

    // ---- the line's cross-section with its diameters ----------------------------------------------
    const double cx = px(200), cy = px(300);
    // A 112-px circle centred on (cx, cy) by offsetting half its size, with a 7-px grey border;
    // the 48-px inner circle is centred the same way.
    rf::Shape *outerConductor = f.shape(QStringLiteral("Shape1"), cx - px(56), cy - px(56), px(112), px(112),
                                        rf::Shape::Circle, known);
    outerConductor->setBorderWidth(7);
    outerConductor->setBorderColor(QColor(0x90, 0x90, 0x90));
    outerConductor->setFillStyle(0);
    outerConductor->setFillColor(QColor(0xFF, 0xF6, 0xC8));
    rf::Shape *innerConductor = f.shape(QStringLiteral("Shape2"), cx - px(24), cy - px(24), px(48), px(48),
                                        rf::Shape::Circle, known);
    innerConductor->setFillStyle(0);
    innerConductor->setFillColor(QColor(0xD0, 0x70, 0x30));
    // Each pair of vertical extension lines is followed by a dimension between them: ±24 px spans
    // the inner circle (d1, above it), while ±53 px (d2) and ±60 px (d3) lie on either side of the
    // outer circle's 7-px border, below it.
    rf::LineDrawing draw(f, 1, known);
    draw(cx - px(24), cy, cx - px(24), cy - px(66));
    draw(cx + px(24), cy, cx + px(24), cy - px(66));
    draw.dimension(cx - px(24), cy - px(62), cx + px(24), cy - px(62));
    draw(cx - px(53), cy, cx - px(53), cy + px(70));
    draw(cx + px(53), cy, cx + px(53), cy + px(70));
    draw.dimension(cx - px(53), cy + px(66), cx + px(53), cy + px(66));
    draw(cx + px(60), cy - px(4), cx + px(60), cy + px(84));
    draw(cx - px(60), cy - px(4), cx - px(60), cy + px(84));
    draw.dimension(cx - px(60), cy + px(80), cx + px(60), cy + px(80));
    // Bold 24×16 labels with transparent backgrounds, placed beside the dimension lines.
    const auto mark = [&](const char *name, const char *text, double left, double top) {
        rf::Label *l = f.label(u8(name), left, top, px(24), px(16), u8(text), known);
        l->setTransparent(true);
        l->setFontBold(true);
    };
    mark("Label2", "d1", cx + px(28), cy - px(72));
    mark("Label3", "d2", cx + px(8), cy + px(52));
    mark("Label4", "d3", cx + px(64), cy + px(72));
    rf::Label *zoCaption = f.label(QStringLiteral("Label5"), px(10), px(266), px(100), px(18),
                                   QStringLiteral("Zo ="), known);
    zoCaption->setFontBold(true);
    // Label14 receives the impedance that CoaxResults computes from d1, d2 and εr alone, before
    // any loss term.
    u.Label14 = line_impedance::resultLabel(f, QStringLiteral("Label14"), px(10), px(288), px(110), known);
    u.Text1 = framed(f, "Frame8", "d1(mm)=", "Text1", px(300), px(236), px(186), known);
    u.Text2 = framed(f, "Frame9", "d2(mm)=", "Text2", px(300), px(284), px(186), known);
    u.Text12 = framed(f, "Frame10", "d3(mm) =", "Text12", px(300), px(332), px(186), known);
    u.Label10 = f.label(QStringLiteral("Label10"), px(10), px(394), px(476), px(18), QStringLiteral("A1"), known);
    u.Label11 = f.label(QStringLiteral("Label11"), px(10), px(414), px(476), px(18), QStringLiteral("A2"), known);

    // ---- insulation -----------------------------------------------------------------------------
    rf::Frame *ins = f.frame(QStringLiteral("Frame11"), px(8), px(438), px(480), px(184),
                             QStringLiteral(" Μονωτικό Υλικο"), known);
    u.Option10 = f.option(QStringLiteral("Option10"), px(10), px(20), px(130), px(20), QStringLiteral("Αέρας"), false, ins);
    u.Option1 = f.option(QStringLiteral("Option1"), px(10), px(42), px(130), px(20),
                         QStringLiteral("Πολυαιθυλένιο"), false, ins);
    u.Option2 = f.option(QStringLiteral("Option2"), px(10), px(64), px(130), px(20),
                         QStringLiteral("(PTFE) Τεφλον"), false, ins);
    u.Option9 = f.option(QStringLiteral("Option9"), px(10), px(86), px(130), px(20), QStringLiteral("Άλλο"), false, ins);
    rf::Frame *knownQuantity = f.frame(QStringLiteral("Frame12"), px(142), px(16), px(330), px(94),
                                       QStringLiteral("Σημαδέψτε τι γνωρίζετε"), ins);
    u.Option13 = f.option(QStringLiteral("Option13"), px(6), px(24), px(236), px(20),
                          QStringLiteral("Την σχετική διηλεκτρικη.σταθερα εr ="), false, knownQuantity);
    u.Text7 = f.textBox(QStringLiteral("Text7"), px(244), px(22), px(78), px(21), QString(), knownQuantity);
    u.Option14 = f.option(QStringLiteral("Option14"), px(6), px(58), px(236), px(20),
                          QStringLiteral("Τον συντελεστης ταχύτητας vf ="), false, knownQuantity);
    u.Text11 = f.textBox(QStringLiteral("Text11"), px(244), px(56), px(78), px(21), QString(), knownQuantity);
    u.Text8 = captionedBox(f, "Label6", "Συντελεστής διηλεκτρικών απωλειών  tan(δ) =", "Text8", px(10), px(120),
                           px(300), px(100), ins);
    // Created with zero width because the 300-px caption is followed by the fixed "1*10^" label at
    // x 310; setBounds then moves the box to 352, right of that label, so only the exponent is
    // typed.
    u.Text13 = captionedBox(f, "Label8", "Ειδική αντίσταση μονωτικού υλικού ρ3(Ω m) =", "Text13", px(10), px(150),
                            px(300), px(0), ins);
    f.label(QStringLiteral("Label9"), px(310), px(153), px(40), px(18), QStringLiteral("1*10^"), ins);
    u.Text13->setBounds(px(352), px(150), px(58), px(21));
    u.Text7->setToolTip(QStringLiteral("Δώστε την σχετική διηλεκτρική σταθερά του μονωτικού υλικού εr"));
    u.Text11->setToolTip(QStringLiteral("Δώστε τον συντελεστή ταχύτητας  vf του υλικού"));
    u.Text8->setToolTip(QStringLiteral("Δώστε την εφαπτομένη της γωνίας απωλειών του  διηλεκτρικού υλικού"));
    u.Text13->setToolTip(QStringLiteral(
        "Γραψτε την δύναμη του 10 σε ακέραιο αριθμό όπως:(Για αερα,αφρώδες PTFE,Polysterene, γράψτε  16, Ενώ για "
        "το PTFE Τεφλον γραψτε 18 )"));

    // ---- right: frequency, results, length --------------------------------------------------------
    rf::Frame *calc = f.frame(QStringLiteral("Frame13"), px(508), px(4), px(496), px(630),
                              QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ ΑΓΝΩΣΤΩΝ ΜΕΓΕΘΩΝ  :"));
    f.label(QStringLiteral("Label12"), px(10), px(20), px(476), px(18),
            QStringLiteral("Επιλέξτε την συχνότητα λειτουργίας   f ( ΜΗΖ)"), calc);
    u.hsbF = rf::frequencyBar(f, px(10), px(42), px(290), px(18), calc);
    // Text9 accepts the frequency in MHz beside the bar; onFrequencyChange below keeps the two in
    // step.
    u.Text9 = captionedBox(f, "Label15", "f(MHZ) =", "Text9", px(306), px(40), px(70), px(110), calc);
    u.Text9->setToolTip(QStringLiteral("Δώστε την συχνότητα λειτουργίας σε ΜΗΖ"));
    rf::Label *heading = f.label(QStringLiteral("Label16"), px(10), px(70), px(476), px(18),
                                 QStringLiteral("Αποτελέσματα υπολογισμών"), calc);
    heading->setFontBold(true);
    heading->setAlignment(rf::Label::Center);
    // The 10-px height is temporary; it is set from the font's line spacing below.
    u.Label1 = f.label(QStringLiteral("Label1"), px(10), px(92), px(476), px(10), QStringLiteral("Label1"), calc);
    u.Label1->setAlignment(rf::Label::LeftJustify);
    u.Label1->setWordWrap(false);
    // A fixed font, so that the exponent label can stand on the last line.
    QFont resultsFont = u.Label1->font();
    resultsFont.setPixelSize(12);
    u.Label1->setFont(resultsFont);
    const int line = QFontMetrics(resultsFont).lineSpacing();
    // Room for the 23 rows CoaxResults writes, blank ones included; adding or removing a row there
    // also means changing this 23, the 22 used for Label13 and the 23 in the next offset.
    u.Label1->setHeight(px(23 * line + 4));
    // The exponent completes the last line of the results.
    u.Label13 = f.label(QStringLiteral("Label13"), px(380), px(92 + 22 * line), px(106), px(line),
                        QStringLiteral("Label13"), calc);
    // Label13 sits at x 380 on the 23rd row (22 line spacings below 92), right of the αg value, in
    // the same font, so "αg = 1.234" and "*10^-16 db/m" read as one line.
    u.Label13->setAlignment(rf::Label::LeftJustify);
    u.Label13->setFont(resultsFont);
    u.Label13->setWordWrap(false);
    // Top of the totals block, 12 px below the results; with a line spacing of 14 it is 92 + 322 +
    // 12 = 426, and every control below is offset from it.
    const double below = 92 + 23 * line + 12;
    // Three lines tall for the total attenuation, a blank line and the attenuation over the whole
    // length.
    u.Label7 = f.label(QStringLiteral("Label7"), px(10), px(below), px(476), px(3 * line + 4),
                       QStringLiteral("Label7"), calc);
    u.Label7->setAlignment(rf::Label::LeftJustify);
    u.Label7->setWordWrap(false);
    QFont totalsFont = resultsFont;
    totalsFont.setBold(true);
    u.Label7->setFont(totalsFont);
    f.label(QStringLiteral("Label17"), px(10), px(below + 3 * line + 16), px(476), px(18),
            QStringLiteral("Επιλέξτε το μήκος της γραμμής  L σε μέτρα"), calc);
    u.HScroll1 = f.hScroll(QStringLiteral("HScroll1"), px(10), px(below + 3 * line + 38), px(290), px(18), calc);
    u.Text10 = captionedBox(f, "Label18", "L(m) =", "Text10", px(306), px(below + 3 * line + 36), px(70), px(110),
                            calc);
    u.Text10->setToolTip(QStringLiteral("Δώστε το μήκος της γραμμής σε μέτρα"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(10), px(below + 3 * line + 72), px(200), px(32),
                          QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), calc);
    u.Command3 = f.button(QStringLiteral("Command3"), px(286), px(below + 3 * line + 72), px(200), px(32),
                          QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), calc);

    // The length bar counts tenths of a metre: 1 to 1000 becomes 0.1 to 100 m through the division
    // by 10 in its Change handler, and a large step of 100 is 10 m.
    u.HScroll1->setMin(1);
    u.HScroll1->setMax(1000);
    u.HScroll1->setSmallChange(1);
    u.HScroll1->setLargeChange(100);

    // Tab runs through the diameters, materials and insulation, then frequency and length, and
    // reaches the results button before the clear button.
    line_impedance::tabOrder({u.Text1, u.Text2, u.Text12, u.Text3, u.Text4, u.Text5, u.Text6, u.Text7, u.Text8,
                              u.Text11, u.Text13, u.Text9, u.Text10, u.Command3, u.Command2});

    // ---- handlers ------------------------------------------------------------------------------------
    u.Command3->Click = [this] { CoaxResults(); };
    u.Command2->Click = [this] { Command2_Click(); };
    rf::onFrequencyChange(u.hsbF, u.Text9, f_, [this] { CoaxResults(); });   // CoaxResults reads f_ from Text9
    // CoaxResults reads the length only from Text10, so the bar's tenths are written there first,
    // e.g. 25 → "2.5".
    u.HScroll1->Change = [this] {
        ui_.Text10->setText(rf::numText(ui_.HScroll1->value() / 10.0));
        CoaxResults();
    };
    u.Option13->Click = [this] { Option13_Click(); };
    u.Option14->Click = [this] { Option14_Click(); };
    // Each material button writes its ρ (μΩ·cm) and μr into its own conductor's boxes and
    // recomputes; both conductors use the same values for the same material.
    u.Option3->Click = [this] { conductor(ui_.Text3, ui_.Text4, "1.673", "0.999991"); };
    u.Option4->Click = [this] { conductor(ui_.Text3, ui_.Text4, "2.65", "1.00002"); };
    u.Option11->Click = [this] { conductor(ui_.Text3, ui_.Text4, "5.88", "1"); };
    // "Other" only empties the two boxes and does not compute; the next computation stops at the ρ
    // > 0 check until values are typed.
    u.Option5->Click = [this] {
        ui_.Text3->setText(QString());
        ui_.Text4->setText(QString());
    };
    u.Option6->Click = [this] { conductor(ui_.Text5, ui_.Text6, "1.673", "0.999991"); };
    u.Option7->Click = [this] { conductor(ui_.Text5, ui_.Text6, "2.65", "1.00002"); };
    u.Option12->Click = [this] { conductor(ui_.Text5, ui_.Text6, "5.88", "1"); };
    u.Option8->Click = [this] {
        ui_.Text5->setText(QString());
        ui_.Text6->setText(QString());
    };
    // The presets give εr, tan δ and the exponent n of ρ3, as text, in that order.
    u.Option10->Click = [this] { insulation("1.00054", "0.0001", "16"); };
    u.Option1->Click = [this] { insulation("2.295", "0.00031", "16"); };
    u.Option2->Click = [this] { insulation("2.1", "0.00015", "18"); };
    // Unlike the presets, "other" empties the boxes without computing.
    u.Option9->Click = [this] { Option9_Click(); };
}

// The example data is written before any bar or button moves, because each move below runs
// CoaxResults and needs the diameters and materials already present.
void Form499::Form_Load()
{
    Ui &u = ui_;
    const std::pair<rf::TextBox *, const char *> examples[] = {
        {u.Text1, "14"},  {u.Text2, "32.2"},   {u.Text12, "35"}, {u.Text3, "1.673"},  {u.Text4, "0.999991"},
        {u.Text5, "2.65"}, {u.Text6, "1.00002"}, {u.Text7, "1.43"}, {u.Text8, "0.0004"}, {u.Text13, "16"},
    };
    for (const auto &[box, value] : examples)
        box->setText(u8(value));
    // Each move computes, the first one with the length and the velocity
    // factor still empty (a length of 0 is accepted).
    u.hsbF->setValue(12962);
    u.Text9->setText(QStringLiteral("1296.2"));
    u.HScroll1->setValue(10);
    u.Text10->setText(QStringLiteral("1"));
    // εr known; copper, copper and air, each computing.
    u.Option13->setValue(true);
    u.Option3->setValue(true);
    u.Option6->setValue(true);
    u.Option10->setValue(true);
}

// Used by both conductors' material buttons; the boxes passed in decide which conductor changes.
void Form499::conductor(rf::TextBox *rho, rf::TextBox *mur, const char *rhoText, const char *murText)
{
    rho->setText(u8(rhoText));
    mur->setText(u8(murText));
    CoaxResults();
}

// Writes εr even when vf is the known quantity; in that case CoaxResults recomputes εr from Text11
// and overwrites Text7.
void Form499::insulation(const char *er, const char *tanDelta, const char *n)
{
    ui_.Text7->setText(u8(er));
    ui_.Text8->setText(u8(tanDelta));
    ui_.Text13->setText(u8(n));
    CoaxResults();
}

// Empties εr, tan δ, the exponent and vf without computing; the next computation stops at
// whichever of the εr or vf checks is selected.
void Form499::Option9_Click()
{
    for (rf::TextBox *box : {ui_.Text7, ui_.Text8, ui_.Text13, ui_.Text11})
        box->setText(QString());
}

// Only the box of the known quantity accepts typing; the other is locked because CoaxResults
// overwrites it with the derived value.
void Form499::Option13_Click()
{
    ui_.Text11->setLocked(true);
    ui_.Text7->setLocked(false);
}

void Form499::Option14_Click()
{
    ui_.Text7->setLocked(true);
    ui_.Text11->setLocked(false);
}

// Reads every box into the fields, fills in whichever of εr and vf is derived, runs the checks,
// then sets Label14, Label10, Label11, Label13, Label1 and Label7. A failed check returns before
// any of these labels changes, so the previous results stay on screen.
void Form499::CoaxResults()
{
    Ui &u = ui_;
    f_ = rf::val(u.Text9->text());
    d1_ = rf::val(u.Text1->text());
    d2_ = rf::val(u.Text2->text());
    d3_ = rf::val(u.Text12->text());
    rho1_ = rf::val(u.Text3->text());
    mur1_ = rf::val(u.Text4->text());
    rho2_ = rf::val(u.Text5->text());
    mur2_ = rf::val(u.Text6->text());
    er_ = rf::val(u.Text7->text());
    vf_ = rf::val(u.Text11->text());
    // The insulation must exist: εr below 1 (or an empty box) would give a
    // line faster than light, or 1/√0; the results stay as they were.
    if (u.Option13->value()) {
        if (!rf::inputOk(er_ >= 1, QStringLiteral(" Δωστε την σχετική διηλεκτρικη σταθερα εr > =1 ")))
            return;
        // For example, εr = 2.295 gives vf = 1/√2.295 ≈ 0.660, written back to Text11 with three
        // decimals.
        vf_ = 1 / std::sqrt(er_);
        u.Text11->setText(rf::fmt(vf_, QStringLiteral("####0.000")));
    }
    if (u.Option14->value()) {
        if (!rf::inputOk(vf_ > 0 && vf_ <= 1, QStringLiteral(" Δωστε  vf>0 και vf <=1 ")))
            return;
        // For example, vf = 0.8 gives εr = 1/0.64 = 1.5625, shown as 1.563.
        er_ = 1 / (vf_ * vf_);
        u.Text7->setText(rf::fmt(er_, QStringLiteral("####0.000")));
    }
    tanDelta_ = rf::val(u.Text8->text());
    // The exponent is rounded to a whole number and stored in a 16-bit integer; the checks below
    // then hold it between 10 and 308.
    n_ = rf::cint(rf::val(u.Text13->text()));
    length_ = rf::val(u.Text10->text());

    // 10^n must stay a finite number: n up to 308.
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d1_ > 0, QStringLiteral(" Δωστε διαμετρο d1 >0   ")) ||
        !rf::inputOk(d2_ > d1_, QStringLiteral(" Δωστε διαμετρο d2 >d1>0   ")) ||
        !rf::inputOk(d3_ > d2_, QStringLiteral(" Δωστε διαμετρο d3>d2 >d1>0   ")) ||
        !rf::inputOk(rho1_ > 0, QStringLiteral(" Δωστε ρ1 > 0 ")) ||
        !rf::inputOk(mur1_ > 0, QStringLiteral(" Δωστε  μr1> 0 ")) ||
        !rf::inputOk(rho2_ > 0, QStringLiteral(" Δωστε ρ2 > 0 ")) ||
        !rf::inputOk(mur2_ > 0, QStringLiteral(" Δωστε  μr2> 0 ")) ||
        !rf::inputOk(tanDelta_ >= 0, QStringLiteral(" Δωστε tand >= 0 ")) ||
        !rf::inputOk(n_ >= 10 && n_ <= 308,
                     QStringLiteral(" Δωστε τον ακέραιο εκθετη του 10 στην ειδική αντίσταση του μονωτικού.Τυπικές "
                                    "τιμές 16 ή  18 ανάλογα με την ποιότητα του μονωτικού ")) ||
        !rf::inputOk(length_ >= 0, QStringLiteral(" Δωστε μηκoς γραμμής L > 0 ")))
        return;

    // The checks make x greater than 1, so ln x in G and in the leakage term is positive; the
    // example 32.2/14 gives x = 2.3 and ln x ≈ 0.833.
    const double x = d2_ / d1_;
    // Wavelength in metres from f in MHz: 300/1296.2 ≈ 0.2314 m for the example.
    const double lambda = 300 / f_;
    u.Label14->setCaption(rf::fmt(Z0c(d1_, d2_, er_), QStringLiteral("####0.00Ω")));
    const double C = Capacity(d1_, d2_, er_);
    const double L = Inductancy(d1_, d2_);
    const double delta1 = sk(f_, mur1_, rho1_);
    const double delta2 = sk(f_, mur2_, rho2_);
    const SkinArea a1 = InnerSkinArea(d1_, delta1, rho1_);
    // Areas are shown ×10⁶ with the unit mm², so A is taken to be in m².
    u.Label10->setCaption(rf::fmt(a1.A * 1e6, QStringLiteral("####0.000000000 mm^2=A1")));
    const SkinArea a2 = OuterSkinArea(d2_, d3_, delta2, rho2_);
    u.Label11->setCaption(rf::fmt(a2.A * 1e6, QStringLiteral("####0.000000000 mm^2=A2")));
    const double R = a1.R + a2.R;
    // The shunt conductance as C·tan δ (without ω), formed like the
    // capacitance.
    const double G = 1e-9 * (1.0 / 18) * er_ * tanDelta_ / std::log(x);
    // The Zo row and every attenuation below use this z0, which depends on R, L, G and C at f, not
    // the value shown in Label14.
    const double z0 = Z0New(f_, R, L, G, C);
    // Each conductor's term has its own R over the same 2·z0, so α1 + α2 equals αμ.
    const double alpha1 = 8.686 * a1.R / (2 * z0);
    const double alpha2 = 8.686 * a2.R / (2 * z0);
    const double alphaMu = 8.686 * R / (2 * z0);
    // For the example data: √1.43 · 27.28753 · 0.0004 / 0.2314 ≈ 0.0564 db/m.
    const double alphaDelta = std::sqrt(er_) * 27.28753 * tanDelta_ / lambda;
    const double rho3 = std::pow(10.0, n_);
    // The negated exponent is shown, e.g. "*10^-16 db/m", because the αg row prints αg multiplied
    // by 10^n.
    u.Label13->setCaption(QStringLiteral("*10^%1 db/m").arg(-static_cast<int>(n_)));
    const double leakage = (2 * kPi / rho3) / std::log(x);
    const double alphaG = leakage * 8.686 * z0 / 2;
    // The sum uses the unscaled αg, so the display scaling does not affect the total; with L = 0
    // the total attenuation is 0.
    const double alpha = alphaMu + alphaDelta + alphaG;
    const double total = alpha * length_;
    // For the example data: 171.45 / (46.2 · √1.43) ≈ 3.10 GHz.
    const double fc = 171.45 / ((d2_ + d1_) * std::sqrt(er_));

    const auto row = [](const char *text, double value, const char *mask) {
        return u8(text) + rf::fmt(value, u8(mask));
    };
    // The order of this list fixes the rows on screen; the αg row must stay 23rd and last so that
    // Label13 stands beside it.
    const QStringList lines = {
        u8("  Συχνοτητα    f = ") + rf::numText(f_) + u8(" MHz."),
        row("   Μήκος κύματος       λ = ", lambda, "######0.#### m"),
        QString(),
        row("   Χαρακτηριστική αντίσταση coaxial:  Zo = ", z0, "####0.## Ω"),
        row("   Λόγος διαμέτρων coaxial  d2/d1 = ", x, "####0.### "),
        QString(),
        row("   Χωρητικότητα Ομοαξονικής γραμμής Co = ", C * 1e12, "######0.### pF/m"),
        row("   Αυτεπαγωγή Ομοαξονικής γραμμής Lo = ", L * 1e9, "######0.### nH/m"),
        row("   Συχνότητα αποκοπής καλωδίου σε ρυθμούς ΤΕΜ   fc = ", fc, "####0.## GHZ"),
        QString(),
        row("   Βάθος διείσδυσης RF στον εσωτ. αγωγό: δ1 = ", delta1 * 1e6, "####0.### μm"),
        row("   Βάθος διείσδυσης RF στον αγωγό θωράκισης: δ2 = ", delta2 * 1e6, "####0.### μm"),
        QString(),
        row("   Aντίσταση στην RF του εσωτερικού αγωγού R1 = ", a1.R, "####0.### Ω/m"),
        row("   Aντίσταση στην RF του εξωτερικού αγωγού R2 = ", a2.R, "####0.### Ω/m"),
        row("   Ολική αντίσταση στην RF (R=R1+R2)   R = ", R, "####0.### Ω/m"),
        QString(),
        row("   Απόσβεση επιδερμικού φαινομένου στον έσω αγωγό α1 = ", alpha1, "####0.### db/m"),
        row("   Απόσβεση επιδερμικού φαινομένου στον έξω αγωγό α2 = ", alpha2, "####0.### db/m"),
        row("   Ολική Απόσβεση επιδερμικού φαινομένου (αμ=α1+α2)   αμ = ", alphaMu, "####0.### db/m"),
        QString(),
        row("   Απόσβεση λόγω διηλεκτρικών απωλειών αδ = ", alphaDelta, "####0.### db/m"),
        row("   Απόσβεση λόγω αγώγιμότητας διηλεκτρικού αg = ", alphaG * std::pow(10.0, n_), "####0.###"),
    };
    u.Label1->setCaption(lines.join(CrLf()));
    u.Label7->setCaption(row("  Ολικη απόσβεση α=αμ+αδ+αg = ", alpha, "####0.### db/m") + CrLf() + CrLf() +
                         row("   Για το συνολικό μήκος του καλωδίου η απόσβεση είναι Α = ", total, "####0.### db"));
}

// Empties the result labels except Label14 and puts the cursor in the frequency box; the inputs
// keep their values.
void Form499::Command2_Click()
{
    for (rf::Label *l : {ui_.Label1, ui_.Label7, ui_.Label10, ui_.Label11, ui_.Label13})
        l->setCaption(QString());
    ui_.Text9->setFocus();
}
RF_REGISTER_PAGE(Form499);
