/*
 * Converts a resistance with a series reactance into the equivalent parallel pair, and back, in
 * two independent halves of one page: the upper half takes Rs with Cs or Ls, the lower half Rp
 * with Cp or Lp. Each half has a frame of two options choosing capacitor or coil. Choosing one
 * shows that part's boxes, labels and images, blanks two results and presses the half's conversion
 * button. Command1_Click and Command2_Click read their boxes, check them, and show the reactances,
 * the resistance and the element value. Form_Load chooses Cs and Cp after the frame's start-up, so
 * each half converts once.
 */
#include "pages/networks_1/Form510.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/networks_1/networks_calc.h"
#include "platform/numbers.h"

using rf::px;

namespace {

// Turns a UTF-8 literal into a QString; used for every Greek text and every control name passed
// through the page's helpers.
QString u510(const char *s) { return QString::fromUtf8(s); }

networks::NetworkSpec spec510()
{
    networks::NetworkSpec s;
    s.section = QStringLiteral("ATFormas510SP");
    s.fileSection = u510("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ SP");
    s.extension = QStringLiteral("dp510");
    s.fileLabel = QStringLiteral("Label37");
    // Only f is checked by dataentry; the others inside their conversion.
    s.inputs = {
        {QStringLiteral("F"), QStringLiteral("Text1"), u510(" Δωσε f>0 "), 7.05},
        {QStringLiteral("Rs"), QStringLiteral("Text2"), QString(), 0},
        {QStringLiteral("Cs"), QStringLiteral("Text3"), QString(), 0},
        {QStringLiteral("Ls"), QStringLiteral("Text4"), QString(), 0},
        {QStringLiteral("Rpp"), QStringLiteral("Text5"), QString(), 0},
        {QStringLiteral("Cpp"), QStringLiteral("Text6"), QString(), 0},
        {QStringLiteral("Lpp"), QStringLiteral("Text7"), QString(), 0},
    };
    s.startButtons = {QStringLiteral("Command1"), QStringLiteral("Command2")};
    // pressAtStartUp is off, so the first conversion of each half comes through the option choice
    // made in Form_Load.
    s.pressAtStartUp = false;
    s.fileMenu = u510("Αρχειο");
    s.openCaption = u510("Ανοιγμα Αρχειου");
    s.saveCaption = u510("Αποθηκευση ως...");
    s.helpMenu = u510("Βοηθεια");
    return s;
}

// Three decimals for every result: resistance, reactance, capacitance and inductance alike.
const QString kOhms510 = QStringLiteral("####0.000 Ω");
const QString kPicoFarads510 = QStringLiteral("####0.000 pF");
const QString kMicroHenries510 = u510("####0.000 μΗ");

// ---- layout, pixels: conversion 1 in the upper half, 2 in the lower ----------------------------
constexpr double kHalf510 = 210;    // offset of the lower half
// Given values sit in the left column and results in the right; the lower half adds kHalf510 to
// each top.
constexpr double kGivenX510 = 20, kResultX510 = 520;

} // namespace

Form510::Form510() : NetworkPage(QStringLiteral("Form510"), spec510()) {}

// Sets the visibility flag of each named control. chooseSeriesKind and chooseParallelKind use it
// to swap the capacitor widgets for the coil widgets.
void Form510::setShown(std::initializer_list<const char *> names, bool shown)
{
    for (const char *n : names)
        form().control(u510(n))->setVisibleFlag(shown);
}

// Replaces a label's caption by name. The conversions and the choosers write their results through
// it.
void Form510::setCaption(const char *label, const QString &text) { ctl<rf::Label>(u510(label))->setCaption(text); }

void Form510::build(rf::Form &f)
{
    namespace sym = networks::symbols;
    f.setCaption(u510("3.10  Μετατροπη Δικτυωματος Σειρας σε Παραλληλο και Αντιστροφα"));
    f.setClientSize(px(800), px(470));
    buildMenus(f);

    auto image = [&](const char *name, double l, double t, double w, double h, const QString &picture) {
        rf::Image *i = f.image(u510(name), px(l), px(t), px(w), px(h), picture);
        i->setStretch(true);
        return i;
    };
    auto result = [&](const char *name, double l, double t) {
        rf::Label *r = networks::drawnLabel(f, name, l, t, 110);
        r->setForeColor(Qt::blue);
        return r;
    };

    networks::drawnLabel(f, "Label37", 8, 4, 784)->setForeColor(Qt::darkBlue);
    networks::drawnLabel(f, "Label1", 8, 28, 24, "f=");
    networks::drawnLabel(f, "Label2", 90, 28, 30, "MHz");
    // The two half headings, the second moved down by kHalf510.
    for (auto [name, top, text] : {std::tuple{"Label11", 56.0, "1) Rs+Xs = Rp//Xp"},
                                   {"Label14", 56.0 + kHalf510, "2) Rp//Xp = Rs+Xs"}}) {
        rf::Label *h = networks::drawnLabel(f, name, 8, top, 200, text);
        h->setFontBold(true);
        h->setForeColor(Qt::darkRed);
    }
    // The divider line between the halves, at 50 + 210 − 10 = 250 px.
    networks::wire(f, "Line1", 8, 50 + kHalf510 - 10, 792, 50 + kHalf510 - 10);

    // ---- drawings: a series pair lying on a wire, a parallel pair standing between two rails --
    auto seriesDrawing = [&](double left, double top, const char *r, const char *c, const char *l,
                             const char *wire1, const char *wire2) {
        networks::wire(f, wire1, left, top + 15, left + 20, top + 15);
        image(r, left + 20, top, sym::kLyingW, sym::kLyingH, sym::kResistorLying);
        image(c, left + 100, top, sym::kLyingW, sym::kLyingH, sym::kCapacitorLying);
        image(l, left + 100, top, sym::kLyingW, sym::kLyingH, sym::kCoilLying);
        networks::wire(f, wire2, left + 180, top + 15, left + 200, top + 15);
    };
    // The upright capacitor and coil share one position beside the resistor and are again shown
    // one at a time. The lower rail starts 30 px in from the upper one.
    auto parallelDrawing = [&](double left, double top, const char *r, const char *c, const char *l,
                               const char *rail1, const char *rail2) {
        networks::wire(f, rail1, left, top, left + 120, top);
        networks::wire(f, rail2, left + 30, top + sym::kUprightH, left + 120, top + sym::kUprightH);
        image(r, left + 15, top, sym::kUprightW, sym::kUprightH, sym::kResistorUpright);
        image(c, left + 75, top, sym::kUprightW, sym::kUprightH, sym::kCapacitorUpright);
        image(l, left + 75, top, sym::kUprightW, sym::kUprightH, sym::kCoilUpright);
    };
    // Upper half: the given series pair at the left and its parallel result at the right. The
    // lower half is the other way round.
    seriesDrawing(kGivenX510, 90, "Image1", "Image2", "Image3", "Line2", "Line3");
    parallelDrawing(kResultX510 - 160, 80, "Image4", "Image5", "Image6", "Line4", "Line5");
    parallelDrawing(kGivenX510 + 40, 80 + kHalf510, "Image7", "Image8", "Image9", "Line6", "Line7");
    seriesDrawing(kResultX510 - 200, 100 + kHalf510, "Image10", "Image11", "Image12", "Line8", "Line9");

    // ---- conversion 1: given Rs with Cs or Ls; results beside the parallel drawing ------------
    const double g1 = 130;
    networks::drawnLabel(f, "Label3", kGivenX510, g1, 30, "Rs=");
    networks::drawnLabel(f, "Label4", kGivenX510 + 90, g1, 20, "Ω");
    // The Cs and Ls labels overlap on the same row, as do Cp/Lp and their result labels below;
    // visibility decides which one reads.
    networks::drawnLabel(f, "Label5", kGivenX510, g1 + 26, 30, "Cs=");
    networks::drawnLabel(f, "Label6", kGivenX510 + 90, g1 + 26, 20, "pF");
    networks::drawnLabel(f, "Label7", kGivenX510, g1 + 26, 30, "Ls=");
    networks::drawnLabel(f, "Label8", kGivenX510 + 90, g1 + 26, 20, "μΗ");
    networks::drawnLabel(f, "Label9", kResultX510, 80, 30, "Χs=");
    networks::drawnLabel(f, "Label12", kResultX510, 100, 30, "Rp=");
    networks::drawnLabel(f, "Label15", kResultX510, 120, 30, "Cp=");
    networks::drawnLabel(f, "Label18", kResultX510, 120, 30, "Lp=");
    networks::drawnLabel(f, "Label21", kResultX510, 140, 30, "Xp=");
    result("Label10", kResultX510 + 34, 80);
    result("Label13", kResultX510 + 34, 100);
    result("Label16", kResultX510 + 34, 120);
    result("Label19", kResultX510 + 34, 120);
    result("Label22", kResultX510 + 34, 140);

    // ---- conversion 2: given Rp with Cp or Lp; results beside the series drawing --------------
    const double g2 = 160 + kHalf510;
    networks::drawnLabel(f, "Label23", kGivenX510, g2, 30, "Rp=");
    networks::drawnLabel(f, "Label24", kGivenX510 + 90, g2, 20, "Ω");
    networks::drawnLabel(f, "Label35", kGivenX510, g2 + 26, 30, "Cp=");
    networks::drawnLabel(f, "Label36", kGivenX510 + 90, g2 + 26, 20, "pF");
    networks::drawnLabel(f, "Label38", kGivenX510, g2 + 26, 30, "Lp=");
    networks::drawnLabel(f, "Label39", kGivenX510 + 90, g2 + 26, 20, "μΗ");
    networks::drawnLabel(f, "Label25", kResultX510, 80 + kHalf510, 30, "Χp=");
    networks::drawnLabel(f, "Label27", kResultX510, 100 + kHalf510, 30, "Rs=");
    networks::drawnLabel(f, "Label29", kResultX510, 120 + kHalf510, 30, "Cs=");
    networks::drawnLabel(f, "Label31", kResultX510, 120 + kHalf510, 30, "Ls=");
    networks::drawnLabel(f, "Label33", kResultX510, 140 + kHalf510, 30, "Xs=");
    result("Label26", kResultX510 + 34, 80 + kHalf510);
    result("Label28", kResultX510 + 34, 100 + kHalf510);
    result("Label30", kResultX510 + 34, 120 + kHalf510);
    result("Label32", kResultX510 + 34, 120 + kHalf510);
    result("Label34", kResultX510 + 34, 140 + kHalf510);

    // ---- boxes, options and buttons, created in their tab order --------------------------------
    auto box = [&](const char *name, double l, double t) {
        return f.textBox(u510(name), px(l), px(t), px(54), px(19));
    };
    // Each frame holds its own two options, so Cs/Ls and Cp/Lp are chosen independently of each
    // other.
    rf::Frame *frame1 = f.frame(QStringLiteral("Frame1"), px(240), px(g1 - 10), px(100), px(64), u510("Επιλεξτε"));
    rf::Frame *frame2 = f.frame(QStringLiteral("Frame2"), px(240), px(g2 - 10), px(100), px(64), u510("Επιλεξτε"));
    box("Text1", 34, 26);
    rf::OptionButton *o1 = f.option(QStringLiteral("Option1"), px(10), px(18), px(80), px(18), u510("Cs "), false, frame1);
    rf::OptionButton *o2 = f.option(QStringLiteral("Option2"), px(10), px(40), px(80), px(18), u510("Ls"), false, frame1);
    box("Text2", kGivenX510 + 34, g1 - 2);
    box("Text4", kGivenX510 + 34, g1 + 24);
    rf::OptionButton *o3 = f.option(QStringLiteral("Option3"), px(10), px(18), px(80), px(18), u510("Cp"), false, frame2);
    rf::OptionButton *o4 = f.option(QStringLiteral("Option4"), px(10), px(40), px(80), px(18), u510("Lp"), false, frame2);
    box("Text5", kGivenX510 + 34, g2 - 2);
    box("Text7", kGivenX510 + 34, g2 + 24);
    // Text3 is created after the lower-half boxes, so in tab order it comes after Text7 rather
    // than beside Text4.
    box("Text3", kGivenX510 + 34, g1 + 24);
    rf::CommandButton *c1 = f.button(QStringLiteral("Command1"), px(kResultX510 - 150), px(g1 + 56), px(60), px(28),
                                     QStringLiteral(">=>"));
    box("Text6", kGivenX510 + 34, g2 + 24);
    rf::CommandButton *c2 = f.button(QStringLiteral("Command2"), px(kResultX510 - 150), px(g2 + 30), px(60), px(28),
                                     QStringLiteral(">=>"));
    c1->Click = [this] { Command1_Click(); };
    c2->Click = [this] { Command2_Click(); };
    o1->Click = [this] { Option1_Click(); };
    o2->Click = [this] { Option2_Click(); };
    o3->Click = [this] { Option3_Click(); };
    o4->Click = [this] { Option4_Click(); };

    const std::pair<const char *, const char *> tips[] = {
        {"Text1", "Γραψτε την συχνοτητα λειτουργιας σε ΜΗΖ "},
        {"Text2", "Γραψτε την αντισταση σειρας σε Ω"},
        {"Text3", "Δωστε την εν σειρα χωρητικοτητα σε pF"},
        {"Text4", "Δωστε την εν σειρα αυτεπαγωγη σε μΗ "},
        {"Text5", "Δωστε την παραλληλη αντισταση σε Ω"},
        {"Text6", "Δωστε την παραλληλη χωρητικοτητα σε pF"},
        {"Text7", "Δωστε την παραλληλη αυτεπαγωγη σε μH"},
        {"Command1", "Πατειστε εδω για να υπολογισετε το εισοδυναμο παραλληλο δικτυωμα"},
        {"Command2", "Πατειστε εδω για να υπολογισετε το ισοδυναμο δικτυωμα σειρας"},
        {"Label1", "Δωστε την συχνοτητα σε ΜΗΖ ΠΟΤΕ μηδεν"},
        {"Label3", "Δωσε την αντισταση σειρας σε Ω"},
        {"Label5", "Δωστε την εν σειρα χωρητικοτητα σε pF"},
        {"Label7", "Δωστε την εν σειρα αυτεπαγωγη σε μΗ"},
    };
    // Tips are set on each named control's widget; every name in the table must be a control
    // created above.
    for (const auto &[name, tip] : tips)
        f.control(u510(name))->widget()->setToolTip(u510(tip));
}

// The options are never stored: Cs and Cp are chosen at every start, and
// choosing runs the conversion (once: no press follows).
void Form510::Form_Load()
{
    // The frame's start-up runs first, before either half converts.
    NetworkPage::Form_Load();
    for (auto [name, handler] : {std::pair{"Option1", &Form510::Option1_Click}, {"Option3", &Form510::Option3_Click}}) {
        rf::OptionButton *o = ctl<rf::OptionButton>(u510(name));
        if (o->value())
            (this->*handler)();   // already chosen: selecting it again would run nothing
        else
            o->setValue(true);
    }
}

void Form510::readFrequency()
{
    // Reads f and runs dataentry, which by the spec checks only f. The caller goes on after it
    // either way.
    v(F) = rf::val(ctl<rf::TextBox>(QStringLiteral("Text1"))->text());
    dataentry();
}

void Form510::Command1_Click()
{
    // All three boxes of the half are read on each press, although the option then decides whether
    // Cs or Ls is used.
    for (auto [input, name] : {std::pair{Rs, "Text2"}, {Cs, "Text3"}, {Ls, "Text4"}})
        v(input) = rf::val(ctl<rf::TextBox>(u510(name))->text());
    readFrequency();
    // A set Option1 means a capacitor; otherwise the coil path runs, whatever Option2 shows.
    const bool capacitor = ctl<rf::OptionButton>(QStringLiteral("Option1"))->value();
    if (!rf::inputOk(value(Rs) > 0, u510(" Δωστε Rs>0 ")))
        return;
    const double f = value(F);
    double Xs1;
    if (capacitor) {
        if (!rf::inputOk(value(Cs) > 0, u510(" Δωστε Cs>0 ")))
            return;
        // CapacitiveReactance turns pF into Ω here, and below the same call turns Ω back into pF.
        Xs1 = CapacitiveReactance(f, value(Cs));
    } else {
        if (!rf::inputOk(value(Ls) > 0, u510(" Δωστε Ls>0 ")))
            return;
        Xs1 = InductiveReactance(f, value(Ls));
    }
    // p.R is the parallel resistance and p.X the parallel reactance. The captions follow the upper
    // drawing: Xs, Rp, then Cp or Lp, then Xp.
    const networks::ResistanceReactance p = networks::seriesToParallel(value(Rs), Xs1);
    setCaption("Label10", rf::fmt(Xs1, kOhms510));
    setCaption("Label13", rf::fmt(p.R, kOhms510));
    // Only the element label that is visible is written; the hidden one keeps its old text.
    if (capacitor)
        setCaption("Label16", rf::fmt(CapacitiveReactance(f, p.X), kPicoFarads510));
    else
        setCaption("Label19", rf::fmt(InductanceFromReactance(f, p.X), kMicroHenries510));
    setCaption("Label22", rf::fmt(p.X, kOhms510));
}

void Form510::Command2_Click()
{
    // Same steps as Command1_Click, for the lower half: Rp with Cp or Lp in, Rs and Xs out.
    for (auto [input, name] : {std::pair{Rpp, "Text5"}, {Cpp, "Text6"}, {Lpp, "Text7"}})
        v(input) = rf::val(ctl<rf::TextBox>(u510(name))->text());
    readFrequency();
    const bool capacitor = ctl<rf::OptionButton>(QStringLiteral("Option3"))->value();
    if (!rf::inputOk(value(Rpp) > 0, u510(" Δωστε Rp>0 ")))
        return;
    const double f = value(F);
    double Xp2;
    if (capacitor) {
        if (!rf::inputOk(value(Cpp) > 0, u510(" Δωστε Cp>0 ")))
            return;
        Xp2 = CapacitiveReactance(f, value(Cpp));
    } else {
        if (!rf::inputOk(value(Lpp) > 0, u510(" Δωστε Lp>0 ")))
            return;
        Xp2 = InductiveReactance(f, value(Lpp));
    }
    const networks::ResistanceReactance s = networks::parallelToSeries(value(Rpp), Xp2);
    // Label34 takes the series reactance s.X and Label26 the given Xp2, matching the lower result
    // labels Xs= and Xp=.
    setCaption("Label34", rf::fmt(s.X, kOhms510));
    setCaption("Label28", rf::fmt(s.R, kOhms510));
    if (capacitor)
        setCaption("Label30", rf::fmt(CapacitiveReactance(f, s.X), kPicoFarads510));
    else
        setCaption("Label32", rf::fmt(InductanceFromReactance(f, s.X), kMicroHenries510));
    setCaption("Label26", rf::fmt(Xp2, kOhms510));
}

// Swaps the upper half between capacitor and coil, showing the matching input, drawing and result.
// It then blanks the two reactance results and presses Command1 to convert again.
void Form510::chooseSeriesKind(bool capacitor)
{
    setShown({"Label5", "Text3", "Label6", "Image2", "Image5", "Label15", "Label16"}, capacitor);
    setShown({"Label7", "Text4", "Label8", "Image3", "Image6", "Label18", "Label19"}, !capacitor);
    setCaption("Label10", QString());
    setCaption("Label22", QString());
    // If Rs or the chosen element fails its check, the press returns early and the blanked
    // reactances stay empty.
    ctl<rf::CommandButton>(QStringLiteral("Command1"))->click();
}

// The lower-half counterpart: shows the Cp or Lp widgets, blanks Xp and Xs, then presses Command2.
void Form510::chooseParallelKind(bool capacitor)
{
    setShown({"Label35", "Text6", "Label36", "Image8", "Image11", "Label29", "Label30"}, capacitor);
    setShown({"Label38", "Text7", "Label39", "Image9", "Image12", "Label31", "Label32"}, !capacitor);
    setCaption("Label26", QString());
    setCaption("Label34", QString());
    ctl<rf::CommandButton>(QStringLiteral("Command2"))->click();
}

RF_REGISTER_PAGE(Form510);
