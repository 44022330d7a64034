/*
 * Builds and runs the coaxial-trap dipole page: the menus, a drawing of the antenna with labels
 * over its sections and traps, the input rows, five cable options and the result rows. f1, f2, d,
 * dA, dB and the cable code go through one pair of routines, readInputs and writeInputs. At load
 * and unload these use the settings section, and from the file menu they use a data file.
 * Command1_Click rereads all seven boxes, checks them, calls coaxTrapDipole and spreads the
 * results over the drawing and the result rows. It keeps L and C for the hand-offs to the
 * capacitor page Form12 and the coil page Form11. Picking one of the four table cables fills Ck
 * and dk and clicks Command1. "Αλλο" instead empties the cable boxes and the trap results.
 */
#include "pages/multiband_dipoles/Form120.h"

#include "app/input_check.h"
#include "lib/settings.h"
#include "pages/coils/Form11.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "pages/line_calculators/Form12.h"
#include "pages/multiband_dipoles/trap_dipole_calc.h"
#include "pages/multiband_dipoles/trap_dipole_sketch.h"
#include "platform/numbers.h"
#include "platform/system.h"

#include <cmath>

namespace form120 {
using dipoles::kDimension;

const QString kSettingsSection = QStringLiteral("ATFormas120Trap");
const QString kFileSection = QStringLiteral("Dipolo me Traps");
const QString kFilter = QStringLiteral("Dat Files (*.k120)|*.k120");
// The key order must match the value arrays in readInputs and writeInputs (f1, f2, d, dA, dB),
// because both pair them by index.
const char *const kKeys[] = {"F1", "F2", "D1", "DA", "DB"};

// The cables of options 1 to 4: capacitance (pF/cm) and outer diameter (mm).
struct Cable {
    double Ck, dk;
};
// This table is indexed by code - 1 from cableChosen, so only codes 1 to 4 have an entry. Option 5
// ("Αλλο") leaves Ck and dk to the user.
constexpr Cable kCables[] = {{0.93504, 4.953}, {1.0105, 4.953}, {0.68897, 6.1468}, {1.0105, 10.287}};

// The antenna: outer run | trap | inner run | feed | inner run | trap | outer run.
const trap_dipoles::TrapDipoleLayout kAntenna{480, 2880, 4440, 7620, 2820};
const QColor kWire(0xFF, 0, 0);
const QColor kF1Back(255, 192, 255), kF2Back(128, 255, 255);
const QColor kLengthBack(128, 255, 128), kCoilBack(255, 255, 128);
const QColor kRatioBack(255, 255, 192), kTrapBack(192, 192, 0);

// The stored cable code: the number to the nearest integer; a number beyond
// a 16-bit integer is no cable at all (0).
int16_t storedCableCode(const QString &stored)
{
    // Rounds to the nearest integer under the default rounding mode, so a stored "3.4" gives 3 and
    // "4.6" gives 5.
    const double r = std::nearbyint(rf::val(stored));
    // The range test comes before the cast, because converting a double outside int16_t's range is
    // undefined. A stored "70000" therefore becomes 0, which selects no option in readInputs.
    return r >= -32768 && r <= 32767 ? int16_t(r) : int16_t(0);
}

// A row of the inputs or results: the caption, right-aligned, ending at
// `captionRight`, and the control beside it.
rf::Label *rowCaption(rf::Form &form, const char *name, double captionLeft, double captionRight, double top,
                      const QString &text)
{
    // The caption is 255 high and the control 315, so moving the caption down by (315 - 255) / 2 =
    // 30 centres its text on the control's row.
    rf::Label *l = form.label(QString::fromUtf8(name), captionLeft, top + 30, captionRight - captionLeft, 255, text);
    l->setAlignment(rf::Label::RightJustify);
    return l;
}

rf::Label *resultRow(rf::Form &form, const char *captionName, const QString &caption, const char *name, double top,
                     const QColor &back)
{
    // The caption ends at 13380, and the result box starts 60 further right at 13440. Every result
    // row shares these columns.
    rowCaption(form, captionName, 7440, 13380, top, caption);
    rf::Label *r = form.label(QString::fromUtf8(name), 13440, top, 1680, 315);
    r->setBorder(true);
    r->setFontBold(true);
    r->setAlignment(rf::Label::Center);
    r->setBackColor(back);
    return r;
}

// A label of the drawing that hands a value on: a pointing hand and its tip.
void handOff(rf::Control *c, const QString &tip, std::function<void()> click)
{
    c->widget()->setCursor(Qt::PointingHandCursor);
    c->widget()->setToolTip(tip);
    // This replaces any Click handler the control already had. Each hand-off control therefore
    // answers only to the function given here.
    c->Click = std::move(click);
}
} // namespace form120

void Form120::build(rf::Form &form)
{
    using namespace form120;
    form.setCaption(QStringLiteral("1.1.2 ΔΙΠΟΛΟ ΜΕ ΠΑΓΙΔΕΣ (Coaxial Traps)"));
    form.setClientSize(15240, 10080);
    form.setBackColor(Qt::white);
    Ui &u = ui_;

    // ---- menus ------------------------------------------------------------------------------
    rf::MenuItem *file = form.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));
    u.mnuOpenItem = file->add(QStringLiteral("mnuOpenItem"), QStringLiteral("Ανοιγμα Αρχειου"));
    u.mnuSaveAsItem = file->add(QStringLiteral("mnuSaveAsItem"), QStringLiteral("Αποθηκευση ως..."));
    u.mnuOpenItem->Click = [this] { mnuOpenItem_Click(); };
    u.mnuSaveAsItem->Click = [this] { mnuSaveAsItem_Click(); };
    file->add(QStringLiteral("mnuTipota1Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Print, file);
    file->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Exit, file);
    // The balun menu calls back into this page, so the balun gets f1 as this page last read it.
    dipoles::balunMenu(*this, form, [this] { mnuCurrentBalUnItem_Click(); });

    u.Label39 = form.label(QStringLiteral("Label39"), 120, 60, 15000, 255);
    u.Label39->setForeColor(QColor(0, 0, 0x80));

    // ---- the drawing ------------------------------------------------------------------------
    dipoles::Sketch s(form);
    const trap_dipoles::TrapDipoleLayout &a = kAntenna;
    // By their use below, e[0] to e[6] are the boundaries of the seven segments: outer run B,
    // trap, inner run A, inner run A, trap, outer run B. The feed point is e[3].
    const auto e = a.edges();

    // f1 over the whole antenna, f2 over the two inner sections.
    const double dimF1 = 660, dimF2 = 1320;
    // The f1 dimension spans the whole wire at height 660. The f2 dimension at 1320 spans only
    // e[2] to e[4], the two A sections between the traps, which resonate alone at f2.
    trap_dipoles::span(s, a, a.left, a.right(), dimF1);
    trap_dipoles::span(s, a, e[2], e[4], dimF2);
    auto frequency = [&](const char *captionName, const char *text, const char *name, double y, const QColor &back) {
        rf::Label *c = dipoles::caption(form, QString::fromUtf8(captionName), a.centre - 1320, y - 300, 480,
                                        QString::fromUtf8(text), true, kDimension);
        c->setAlignment(rf::Label::RightJustify);
        return trap_dipoles::lengthLabel(form, QString::fromUtf8(name), a.centre - 780, a.centre + 780, y - 30, 1560,
                                         back);
    };
    u.Label11 = frequency("Label6", "f1=", "Label11", dimF1, kF1Back);
    u.Label10 = frequency("Label7", "f2=", "Label10", dimF2, kF2Back);

    // The wire, the traps wound from coax, the feed line.
    trap_dipoles::wireRuns(s, a, kWire, kWire, 3);
    // Keeps the trap picture's 120:64 aspect. For example, a trap 1200 wide is drawn 640 high,
    // centred on the wire. Both trap images take the left trap's width e[2] - e[1].
    const double trapH = (e[2] - e[1]) * 64 / 120;   // the picture's proportions
    u.Image5 = form.image(QStringLiteral("Image5"), e[1], a.wire - trapH / 2, e[2] - e[1], trapH,
                          QStringLiteral("Form120_Image1.svg"));
    u.Image1 = form.image(QStringLiteral("Image1"), e[4], a.wire - trapH / 2, e[2] - e[1], trapH,
                          QStringLiteral("Form120_Image1.svg"));
    trap_dipoles::feedLine(s, a, a.wire, a.wire + 1500);
    u.Label1 = dipoles::caption(form, QStringLiteral("Label1"), a.centre + 240, a.wire + 1020, 1800,
                                QStringLiteral("Z0=50 Ω η 75Ω "), true);

    // Lengths over the runs and the traps, the runs' letters under them.
    const double lengths = a.wire - 480;
    // All six length labels sit in one row 480 above the wire, each centred over its own segment.
    // The trap segments use the coil colour.
    u.Label2 = trap_dipoles::lengthLabel(form, QStringLiteral("Label2"), e[0], e[1], lengths, 1200, kLengthBack);
    u.Label23 = trap_dipoles::lengthLabel(form, QStringLiteral("Label23"), e[1], e[2], lengths, 1140, kCoilBack);
    u.Label4 = trap_dipoles::lengthLabel(form, QStringLiteral("Label4"), e[2], e[3], lengths, 1200, kLengthBack);
    u.Label5 = trap_dipoles::lengthLabel(form, QStringLiteral("Label5"), e[3], e[4], lengths, 1200, kLengthBack);
    u.Label24 = trap_dipoles::lengthLabel(form, QStringLiteral("Label24"), e[4], e[5], lengths, 1140, kCoilBack);
    u.Label3 = trap_dipoles::lengthLabel(form, QStringLiteral("Label3"), e[5], e[6], lengths, 1200, kLengthBack);
    auto letter = [&](const char *name, const char *text, double x1, double x2) {
        return dipoles::boldLabel(form, QString::fromUtf8(name), (x1 + x2) / 2 - 240, a.wire - 300, 480, 255,
                                  QString::fromUtf8(text), kWire);
    };
    u.Label35 = letter("Label35", "Β", e[0], e[1]);
    u.Label8 = letter("Label8", "Α", e[2], e[3]);
    u.Label9 = letter("Label9", "Α", e[3], e[4]);
    u.Label36 = letter("Label36", "Β", e[5], e[6]);

    // The conductor diameters, pointed at from under the wire.
    auto conductor = [&](const char *name, const char *text, double x) {
        rf::Label *l = dipoles::boldLabel(form, QString::fromUtf8(name), x - 300, a.wire + 480, 600, 255,
                                          QString::fromUtf8(text), kDimension);
        trap_dipoles::pointer(s, x, a.wire + 480, x, a.wire + 60, kDimension);
        return l;
    };
    u.Label25 = conductor("Label25", "dB", (e[0] + e[1]) / 2);
    u.Label26 = conductor("Label26", "dA", (e[2] + e[3]) / 2);
    u.Label27 = conductor("Label27", "dA", (e[3] + e[4]) / 2);
    u.Label28 = conductor("Label28", "dB", (e[5] + e[6]) / 2);

    // Under each trap its circuit, a coil with a capacitor across it.
    u.Image2 = form.image(QStringLiteral("Image2"), (e[1] + e[2]) / 2 - 540, a.wire + 480, 1080, 720,
                          QStringLiteral("Trap_ParallelLC.svg"));
    u.Image3 = form.image(QStringLiteral("Image3"), (e[4] + e[5]) / 2 - 540, a.wire + 480, 1080, 720,
                          QStringLiteral("Trap_ParallelLC.svg"));

    // ---- inputs -----------------------------------------------------------------------------
    u.Label12 = dipoles::boldLabel(form, QStringLiteral("Label12"), 120, 4440, 7200, 285, QStringLiteral("ΔΕΔΟΜΕΝΑ"),
                                   Qt::black);
    u.Label12->setFontSize(10);
    auto inputRow = [&](const char *captionName, const char *caption, const char *box, double top) {
        rowCaption(form, captionName, 120, 6060, top, QString::fromUtf8(caption));
        return form.textBox(QString::fromUtf8(box), 6120, top, 1200, 315);
    };
    u.Text1 = inputRow("Label13", "Χαμηλοτερη συχνοτητα λειτουργιας κεραιας σε ΜΗΖ : f1=", "Text1", 4800);
    u.Text2 = inputRow("Label14", "Υψηλoτερη συχνοτητα λειτουργιας κεραιας σε ΜΗΖ : f2=", "Text2", 5220);
    u.Text3 = inputRow("Label15", "Διαμετρος πλαστικου σωληνα που θα τυλιχτει η παγιδα σε cm : d=", "Text3", 5640);
    u.Text4 = inputRow("Label16", "Διαμετρος αγωγου τμηματος Α σε mm  : dA=", "Text4", 6060);
    u.Text5 = inputRow("Label17", "Διαμμετρος αγωγου τμηματος Β σε mm : dB=", "Text5", 6480);
    u.Text1->setBackColor(kF1Back);
    u.Text2->setBackColor(kF2Back);

    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 6960, 7200, 660,
                          QStringLiteral("Τυπος κατασκευης Ομοαξονικου Καλωδιου  Παγιδας:"));
    // Each entry holds a reference to a Ui pointer, so the loop below stores the created option
    // straight into u.Option1 to u.Option5.
    const struct {
        rf::OptionButton *&option;
        const char *caption;
        double left, width;
    } options[] = {{u.Option1, "RG58-RG58A-RG58B", 120, 1980},
                   {u.Option2, "RG58C/U", 2160, 1200},
                   {u.Option3, "RG59 ", 3420, 1080},
                   {u.Option4, "RG213", 4560, 1080},
                   {u.Option5, "Αλλο", 5700, 1080}};
    int n = 0;
    // n runs from 1 to 5, naming the options Option1 to Option5 in table order. That order is the
    // cable code order used by cableOptions and selectedCable.
    for (const auto &o : options)
        o.option = form.option(QStringLiteral("Option%1").arg(++n), o.left, 300, o.width, 255,
                               QString::fromUtf8(o.caption), false, u.Frame1);
    // This must run after the options exist, because cableOptions reads the Ui pointers. Only
    // codes 1 to 4 map to cableChosen. Option5 gets its own handler below.
    for (int code = 1; code <= 4; ++code)
        cableOptions()[std::size_t(code - 1)]->Click = [this, code] { cableChosen(code); };
    u.Option5->Click = [this] { Option5_Click(); };

    u.Text6 = inputRow("Label18", "Χωρητικοτητα καλωδιου σε pF/cm    : Cκ=", "Text6", 7800);
    u.Text7 = inputRow("Label19", "Διαμετρος καλωδιου σε mm : dκ=", "Text7", 8220);

    u.Command1 = form.button(QStringLiteral("Command1"), 2520, 8880, 2400, 495, QStringLiteral("ΑΠΟΤΕΛΕΣΜΑΤΑ"));
    u.Command1->setBackColor(QColor(0, 255, 0));
    u.Command1->Click = [this] { Command1_Click(); };

    // ---- results ----------------------------------------------------------------------------
    u.Label20 = resultRow(form, "Label29", QStringLiteral("Aριθμος σπειρων καθε πηνιου : Ν="), "Label20", 4800, kCoilBack);
    u.Label21 = resultRow(form, "Label30", QStringLiteral("Μηκος απαιτουμενου Ομοαξονικου καλωδιου για καθε παγιδα="),
                          "Label21", 5220, kCoilBack);
    u.Label22 = resultRow(form, "Label31", QStringLiteral("Μηκος καθε πηνιου παγιδας="), "Label22", 5640, kCoilBack);
    u.Label33 = resultRow(form, "Label32",
                          QStringLiteral("Iσοδυναμoς Πυκνωτης που μπορει να κατασκευαστει η Παγιδα :        C="),
                          "Label33", 6060, kTrapBack);
    u.Label34 = resultRow(
        form, "Label37",
        QStringLiteral("Iσοδυναμο Πηνιο που μπορει να κατασκευαστει η Παγιδα :                  L="), "Label34",
        6480, kTrapBack);
    u.Label41 = resultRow(form, "Label38", QStringLiteral("Λογος   : L/C="), "Label41", 6900, kRatioBack);
    u.Label43 = resultRow(form, "Label40", QStringLiteral("Λογος : διαμετρου πηνιου/μηκος πηνιου ="), "Label43", 7320,
                          kRatioBack);
    u.Label44 = form.label(QStringLiteral("Label44"), 7560, 7860, 7560, 255,
                           QStringLiteral("Η παγιδα απο ομοαξονικο καλωδιο δεν θελει πυκνωτη και αντεχει μεγαλη ισχυ"));
    u.Label44->setForeColor(QColor(0, 0, 0xC0));
    form.label(QStringLiteral("Label42"), 7560, 8220, 7560, 255,
               QStringLiteral("Ο λογος :( διαμετρου πηνιου/μηκος πηνιου )  ειναι μεταξυ 1 και 2,25"));
    form.label(QStringLiteral("Label45"), 7560, 8520, 7560, 255,
               QStringLiteral("Τιμες του λογου κοντα στο 2,25 δινουν βελτιστα αποτελεσματα"));

    // ---- hand-offs --------------------------------------------------------------------------
    handOff(u.Label33, QStringLiteral("Πατειστε εδω για να υπολογισετε τον πυκνωτη απο το Coaxial"),
            [this] { Label33_Click(); });
    handOff(u.Label34, QStringLiteral("Πατειστε εδω για να υπολογισετε το σωληνοειδες πηνιο"),
            [this] { Label34_Click(); });
    handOff(u.Image2, QStringLiteral("Πατειστε εδω για υπολογισετε το πηνιο σωληνοειδους μορφης"),
            [this] { coilPicture_Click(); });
    handOff(u.Image3, QStringLiteral("Πατειστε εδω για να υπολογισετε το  πηνιο σωληνοειδους μορφης"),
            [this] { coilPicture_Click(); });
}

std::array<rf::OptionButton *, 5> Form120::cableOptions()
{
    // Array position i holds the option for cable code i + 1.
    return {ui_.Option1, ui_.Option2, ui_.Option3, ui_.Option4, ui_.Option5};
}

int Form120::selectedCable()
{
    const auto options = cableOptions();
    // Returns the code of the first selected option, counting from 1. For example, Option3 gives
    // 3, and no selection gives 0.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i]->value())
            return int(i) + 1;
    return 0;
}

// f1 … dB and the cable code from a section, into the boxes and the cable
// options; then the cable data of the run into their boxes.
void Form120::readInputs(const std::function<QString(const QString &key)> &read)
{
    using namespace form120;
    // Pointers let one loop fill the members and a second loop show the same values in the boxes
    // in the same order.
    double *values[] = {&f1, &f2, &d, &dA, &dB};
    for (std::size_t i = 0; i < 5; ++i)
        *values[i] = rf::val(read(QString::fromUtf8(kKeys[i])));
    rg = storedCableCode(read(QStringLiteral("rg")));
    Ui &u = ui_;
    rf::TextBox *boxes[] = {u.Text1, u.Text2, u.Text3, u.Text4, u.Text5};
    for (std::size_t i = 0; i < 5; ++i)
        boxes[i]->setText(rf::numText(*values[i]));
    // Codes outside 1 to 5, including the 0 that storedCableCode returns for an unusable value,
    // select nothing. Setting codes 1 to 4 reaches cableChosen and so a full computation, but only
    // if the selection changes. Reopening data with the same cable therefore leaves the results as
    // they were.
    if (rg >= 1 && rg <= 5)
        cableOptions()[std::size_t(rg - 1)]->setValue(true);   // runs its handler when it changes
    // This runs after the option is set, so for a table cable the boxes show the values
    // cableChosen just stored. Otherwise they show whatever Ck and dk already held, 0 before any
    // input.
    u.Text6->setText(rf::numText(Ck));
    u.Text7->setText(rf::numText(dk));
}

// f1 … dB as last read, and the code of the selected cable (the code last
// read when none is selected).
void Form120::writeInputs(const std::function<void(const QString &key, const QString &value)> &write)
{
    using namespace form120;
    // These are the member values from the last readInputs or Command1_Click, not the boxes'
    // current text. Edits that were never computed are not saved.
    const double values[] = {f1, f2, d, dA, dB};
    for (std::size_t i = 0; i < 5; ++i)
        write(QString::fromUtf8(kKeys[i]), rf::numText(values[i]));
    // The code is refreshed only when an option is selected. With none selected, the code last
    // read is written back unchanged.
    if (const int cable = selectedCable())
        rg = int16_t(cable);
    write(QStringLiteral("rg"), QString::number(rg));
}

void Form120::Form_Load()
{
    // The settings file holds the same keys as the data files, but under its own section.
    readInputs([](const QString &key) { return ReadIniValue(form120::kSettingsSection, key); });
}

void Form120::Form_Unload()
{
    writeInputs([](const QString &key, const QString &value) {
        WriteIniValue(form120::kSettingsSection, key, value);
    });
}

void Form120::Command1_Click()
{
    Ui &u = ui_;
    // All seven members are overwritten before any check. If a check then fails, the balun
    // hand-off and writeInputs still see the new, rejected values.
    f1 = rf::val(u.Text1->text());
    f2 = rf::val(u.Text2->text());
    d = rf::val(u.Text3->text());
    dA = rf::val(u.Text4->text());
    dB = rf::val(u.Text5->text());
    Ck = rf::val(u.Text6->text());
    dk = rf::val(u.Text7->text());
    // The chain stops at the first failing check and returns with every result left as before. For
    // example, f1 = 14 and f2 = 7 fail only the f2 > f1 test.
    if (!rf::inputOk(f1 > 0, QStringLiteral(" Δωστε συχνοτητα  f1 > 0 ")) ||
        !rf::inputOk(f2 > 0, QStringLiteral(" Δωστε συχνοτητα  f2 > 0 ")) ||
        !rf::inputOk(f2 > f1, QStringLiteral(" Δωστε συχνοτητα  f2 >f1 ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο d > 0 ")) ||
        !rf::inputOk(dA > 0, QStringLiteral(" Δωστε διαμετρο dA > 0 ")) ||
        !rf::inputOk(dB > 0, QStringLiteral(" Δωστε διαμετρο dB > 0 ")) ||
        !rf::inputOk(Ck > 0, QStringLiteral(" Δωστε την χωρητικοτητα του καλωδιου Ck > 0 ")) ||
        !rf::inputOk(dk > 0, QStringLiteral(" Δωστε την διαμετρο του καλωδιου dκ > 0 ")))
        return;

    // L and C change only here, after every check has passed. This is why the hand-offs carry the
    // last completed computation.
    const trap_dipoles::CoaxTrapDipole r = trap_dipoles::coaxTrapDipole({f1, f2, d, dA, dB, Ck, dk});
    L = r.L;
    C = r.C;
    const QString m2 = QStringLiteral("####0.00 m"), cm = QStringLiteral("####0.00 cm");
    u.Label2->setCaption(rf::fmt(r.B, m2));
    // The antenna is symmetric, so the right-hand B and A labels copy the left-hand captions.
    u.Label3->setCaption(u.Label2->caption());
    u.Label4->setCaption(rf::fmt(r.A, m2));
    u.Label5->setCaption(u.Label4->caption());
    u.Label20->setCaption(rf::fmt(r.N, QStringLiteral("####0.00")));
    u.Label21->setCaption(rf::fmt(r.cableLength, cm));
    // One coil length is shown three times: in the results row and over both traps in the drawing.
    for (rf::Label *l : {u.Label22, u.Label23, u.Label24})
        l->setCaption(rf::fmt(r.coilLength, cm));
    u.Label11->setCaption(rf::fmt(f1, QStringLiteral("####0.00 MHZ")));
    u.Label10->setCaption(rf::fmt(f2, QStringLiteral("####0.00 MHZ")));
    u.Label33->setCaption(rf::fmt(C, QStringLiteral("####0.000 pF")));
    u.Label34->setCaption(rf::fmt(L, QStringLiteral("####0.000 μΗ")));
    // L is in µH and C in pF, so L * 1e6 / C is L/C in henries per farad. For example, 2 µH and
    // 100 pF give 2e6 / 100 = 20000.000.
    u.Label41->setCaption(rf::fmt(L * 1e6 / C, QStringLiteral("####0.000")));
    // d and the coil length are both in cm, so the ratio has no unit. For example, d = 5 and a 2.5
    // cm coil give 2.000, inside the 1 to 2.25 range the page's note names.
    u.Label43->setCaption(rf::fmt(d / r.coilLength, QStringLiteral("####0.000")));
}

// Option1_Click … Option4_Click: the cable's data into the boxes, computed.
void Form120::cableChosen(int code)
{
    // Valid only for codes 1 to 4; the table has no fifth entry.
    const form120::Cable &c = form120::kCables[code - 1];
    Ck = c.Ck;
    dk = c.dk;
    ui_.Text6->setText(rf::numText(Ck));
    ui_.Text7->setText(rf::numText(dk));
    // Command1_Click rereads Text6 and Text7, just filled, together with the other boxes. Any
    // empty or invalid input therefore stops this computation at its check.
    ui_.Command1->click();
}

// Another cable: its boxes and the trap's results are emptied for the
// user's own data (the ratios and the frequencies stay).
void Form120::Option5_Click()
{
    Ui &u = ui_;
    u.Text6->setText(QString());
    u.Text7->setText(QString());
    // The members L and C are not cleared. The C and L hand-offs still pass the last computed
    // values even though their labels are now empty.
    for (rf::Label *l : {u.Label2, u.Label23, u.Label4, u.Label5, u.Label24, u.Label3, u.Label20, u.Label21, u.Label22,
                         u.Label33, u.Label34})
        l->setCaption(QString());
}

// Reads a data file into the inputs; the results are computed again only
// when the file's cable selects another of the four cables.
void Form120::mnuOpenItem_Click()
{
    const QString path =
        rf::fileDialogs().openFile(&form(), QStringLiteral("Ανοιγμα Αρχειου"), form120::kFilter);
    // A cancelled dialog returns an empty path, and the page is left untouched.
    if (path.isEmpty())
        return;
    // The path is shown before reading, so it appears even if the file lacks some keys.
    ui_.Label39->setCaption(path);
    // The lambda captures path by reference, which stays valid because readInputs finishes before
    // this function returns.
    readInputs([&path](const QString &key) { return ReadDatFileValue(form120::kFileSection, key, path); });
}

void Form120::mnuSaveAsItem_Click()
{
    const QString path =
        rf::fileDialogs().saveFile(&form(), QStringLiteral("Αποθηκευση ως..."), form120::kFilter);
    if (path.isEmpty())
        return;
    ui_.Label39->setCaption(path);
    // The file gets the same six keys as the settings file, but not Ck or dk.
    writeInputs([&path](const QString &key, const QString &value) {
        WriteDatFileValue(form120::kFileSection, key, value, path);
    });
}

// The choke for f1 as last read, on a 15 cm PVC pipe.
void Form120::mnuCurrentBalUnItem_Click()
{
    // Uses f1 as last read, which may be a value Command1_Click later rejected.
    dipoles::balunOnPipe(f1);
}

// The trap's capacitor made of a piece of the same cable.
void Form120::Label33_Click()
{
    // The page object exists whether or not its window is open, so C can be passed before it is
    // shown.
    auto &capacitor = rf::pages().get<Form12>();
    if (const int cable = selectedCable()) {
        auto &t = capacitor.ui();   // first touch loads it
        rf::OptionButton *same[] = {t.Option1, t.Option2, t.Option3, t.Option4, t.Option5};
        // Cable code 1 to 5 selects Form12's option of the same number.
        same[cable - 1]->setValue(true);
    }
    // Before any completed computation, C is 0, and "0" is what Form12 receives.
    capacitor.ui().Label3->setCaption(rf::numText(C));
    capacitor.show();
}

// The trap's coil wound on the pipe; the wire and the pitch stay as the
// coil page has them.
void Form120::Label34_Click()
{
    // L is in µH and d in cm, both passed as text.
    Form11::CoilLink(rf::numText(L), rf::numText(d));
}

void Form120::coilPicture_Click()
{
    // The capacitor page is handed off first and the coil page second, so the coil page is the
    // last one shown.
    Label33_Click();
    Label34_Click();
}

RF_REGISTER_PAGE(Form120);
