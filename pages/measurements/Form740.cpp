/*
 * Runs the antenna impedance page that works from five voltmeter readings. build lays out the
 * menus, the background drawing with five red leads from the voltmeter to the probe terminals, the
 * frequency and reading boxes, and the result labels. The six working values in values_ (f, then
 * E1 … E5) are the state every path shares. readFrom fills them from the settings or a data file
 * and shows them in the boxes. readAndNormalise refills them from the boxes and normalises the
 * readings, and one of the two voltmeter_impedance methods then searches on a copy. finish writes
 * either the results or a fault message, and storeTo writes the working values out on unload or
 * save.
 */
#include "pages/measurements/Form740.h"

#include "app/input_check.h"
#include "lib/settings.h"
#include "platform/numbers.h"
#include "platform/system.h"

#include <cmath>

namespace form740 {
using voltmeter_impedance::Impedance;

// The settings and the *.z740 data files use this one section name.
const QString kSection = QStringLiteral("OrganoZ");
const QString kFilter = QStringLiteral("Dat Files (*.z740)|*.z740");
// The key order matches the index order of values_: f is 0 and E1 … E5 are 1 … 5.
const char *const kKeys[] = {"f", "E1", "E2", "E3", "E4", "E5"};

// The drawing (the page's background picture): where its circuit starts
// (twips) and, in the circuit's own pixels, the
// voltmeter's top and each probe's "+" terminal, where the leads end.
constexpr double kPictureLeft = 120, kPictureTop = 420;
constexpr double kVoltmeterX = 390, kVoltmeterY = 300;
constexpr double kProbeX[] = {150, 270, 390, 510, 630};
constexpr double kProbeTerminalY = 263;

// Each picture pixel is 15 twips, offset by the picture's corner. For example, kVoltmeterX 390
// becomes 120 + 5850 = 5970 twips.
double twipsX(double px) { return kPictureLeft + px * 15; }
double twipsY(double px) { return kPictureTop + px * 15; }

// A result under the drawing, centred on its column.
rf::Label *valueLabel(rf::Form &form, const QString &name, double centre, double top)
{
    // The label starts 840 twips left of the centre and is 1680 wide, so it is centred on the
    // column; its height is 285 twips (19 px).
    rf::Label *l = form.label(name, centre - 840, top, 1680, 285);
    l->setAlignment(rf::Label::Center);
    l->setForeColor(QColor(0, 0, 0xA0));
    return l;
}

// Only positions 3 to 5 use this text; E1 and E2 have tips of their own.
QString readingTip(int point)
{
    return QStringLiteral("Δωστε την ταση που δειχνει το βολτομετρο στην θεση %1 , και πατειστε Enter").arg(point);
}

const QString kAttempts = QStringLiteral(
    "Εγιναν σφαλματα στις μετρησεις τασεων παρακληση να τις επαναλαβετε αλλαζοντας την σταθμη τασεως Ε2");
} // namespace form740

void Form740::build(rf::Form &form)
{
    using namespace form740;
    form.setCaption(QStringLiteral("10.1  Μετρηση Συνθετης Αντιστασης Κεραιας Z=R+jX με 5 βολτομετρησεις"));
    form.setClientSize(15240, 9600);
    form.setBackColor(Qt::white);
    Ui &u = ui_;

    // ---- menus ------------------------------------------------------------------------------
    rf::MenuItem *file = form.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));
    u.mnuOpenFileItem = file->add(QStringLiteral("mnuOpenFileItem"), QStringLiteral("Ανοιγμα Αρχειου"));
    u.mnuSaveAsItem = file->add(QStringLiteral("mnuSaveAsItem"), QStringLiteral("Αποθηκευση ως..."));
    u.mnuOpenFileItem->Click = [this] { mnuOpenFileItem_Click(); };
    u.mnuSaveAsItem->Click = [this] { mnuSaveAsItem_Click(); };
    file->add(QStringLiteral("mnuTipota1Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Print, file);
    file->add(QStringLiteral("mnuTipota3Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Exit, file);
    addHelpMenu();

    u.Label48 = form.label(QStringLiteral("Label48"), 120, 60, 15000, 255);
    u.Label48->setForeColor(QColor(0, 0, 0x80));

    // ---- the drawing and its leads ----------------------------------------------------------
    form.setPicture(QStringLiteral("Form740_Picture.svg"));   // behind the leads and every control
    leads_.lines.clear();   // a new window: its own lines
    for (int i = 0; i < 5; ++i) {
        // Lead i runs from the voltmeter top (5970, 4920 twips) to 38 px left of probe i's x. For
        // probe 0 that is 150 − 38 = 112 px, or 1800 twips, at y 263 px, or 4365 twips. The lines
        // are named Line66 to Line70.
        rf::Line *l = form.line(QStringLiteral("Line%1").arg(66 + i), twipsX(kVoltmeterX), twipsY(kVoltmeterY),
                                twipsX(kProbeX[i] - 38), twipsY(kProbeTerminalY), Qt::red);
        l->setBorderWidth(2);
        leads_.lines.push_back(l);
    }
    // Label28 shows the capacitor that Pyknotis suggests, placed above the drawing at picture
    // pixel (535, 30).
    u.Label28 = form.label(QStringLiteral("Label28"), twipsX(535), twipsY(30), 1500, 285);
    u.Label28->setFontBold(true);
    u.Label28->setForeColor(QColor(0xA0, 0, 0));
    u.Label28->setToolTip(QStringLiteral("Η τιμη του πυκνωτη που θα χρησιμοποιηθει μπορει να ειναι η πλησιεστερη "
                                         "τιμη που υπαρχει στο εμποριο ή συνδιασμος αυτων "));

    // ---- the antenna's results --------------------------------------------------------------
    const auto antenna = voltmeter_impedance::antennaFrame(form, 10920, 600, 4080, QStringLiteral("R="),
                                                           QStringLiteral("X="), 1800);
    u.Label8 = antenna.Label8;
    u.Label10 = antenna.Label10;
    u.Label47 = antenna.Label47;
    // Label11 sits in the antenna frame after the X value and carries the "J  Ω" that finish
    // writes, because X itself is shown without a unit; it shares X's tooltip.
    u.Label11 = form.label(QStringLiteral("Label11"), 2760, 690, 900, 285, QString(), antenna.frame);
    u.Label11->setFontBold(true);
    u.Label11->setToolTip(u.Label10->toolTip());

    // ---- inputs -----------------------------------------------------------------------------
    u.Text1 = voltmeter_impedance::readingBox(
        form, QStringLiteral("Label1"), QStringLiteral("f(MHz)="), QStringLiteral("Text1"), 10920, 2400,
        QStringLiteral("Δωστε την συχνοτητα για να υπολογισετε την τιμη του πυκνωτη C .Μετα ρυθμιστε την ισχυ του "
                       "πομπου ωστε η ταση Ε2 να ειναι μεταξυ 2V  εως  5V , και   πατειστε Enter"));
    rf::TextBox **boxes[] = {&u.Text2, &u.Text3, &u.Text4, &u.Text5, &u.Text6};
    for (int i = 0; i < 5; ++i) {
        // E1 and E2 get fixed texts, and E3 to E5 get readingTip(i + 1). Each box is placed 1020
        // twips left of its probe's column, at y 5700.
        const QString tip = i == 1 ? QStringLiteral("Ρυθμιστε την ισχυ ωστε η ταση να ειναι μεταξυ 2V εως 5V, και "
                                                    "πατειστε Enter")
                            : i == 0 ? QStringLiteral("Δωστε την ταση που δειχνει το βολτομετρο στην θεση 1 ,και "
                                                      "πατειστε Enter")
                                     : readingTip(i + 1);
        *boxes[i] = voltmeter_impedance::readingBox(form, QStringLiteral("Label%1").arg(2 + i),
                                                    QStringLiteral("E%1(V)=").arg(i + 1),
                                                    QStringLiteral("Text%1").arg(2 + i), twipsX(kProbeX[i]) - 1020,
                                                    5700, tip);
    }
    // Every edit of the frequency recomputes the suggested capacitor, and through Pyknotis it also
    // overwrites values_[0].
    u.Text1->Change = [this] { Pyknotis(); };
    // A click on a reading box passes leads_.show the zero-based probe index of that reading; the
    // frequency box uses index 1, the same as E2.
    u.Text1->Click = [this] { leads_.show(1); };
    u.Text2->Click = [this] { leads_.show(0); };
    u.Text3->Click = [this] { leads_.show(1); };
    u.Text4->Click = [this] { leads_.show(2); };
    u.Text5->Click = [this] { leads_.show(3); };
    u.Text6->Click = [this] { leads_.show(4); };

    // ---- buttons ----------------------------------------------------------------------------
    const auto b = voltmeter_impedance::buttons(form, 10680, 3000);
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // The angle method: a 9 × 9 pixel button without caption over Command1's lower right corner.
    u.Command3 = form.button(QStringLiteral("Command3"), 10680 + 2160 - 135, 3000 + 495 - 135, 135, 135, QString());
    u.Command3->Click = [this] { Command3_Click(); };

    // ---- intermediate values ----------------------------------------------------------------
    rf::Label **e[] = {&u.Label32, &u.Label33, &u.Label34, &u.Label35, &u.Label36};
    // The e labels sit 120 twips right of each probe column at y 6120. The r and x labels stand
    // only under probes 2 to 4 (kProbeX[1 … 3]), at y 6600 and 6960.
    for (int i = 0; i < 5; ++i)
        *e[i] = valueLabel(form, QStringLiteral("Label%1").arg(32 + i), twipsX(kProbeX[i]) + 120, 6120);
    rf::Label **r[] = {&u.Label38, &u.Label39, &u.Label40};
    rf::Label **x[] = {&u.Label41, &u.Label42, &u.Label43};
    for (int i = 0; i < 3; ++i) {
        *r[i] = valueLabel(form, QStringLiteral("Label%1").arg(38 + i), twipsX(kProbeX[i + 1]) + 120, 6600);
        *x[i] = valueLabel(form, QStringLiteral("Label%1").arg(41 + i), twipsX(kProbeX[i + 1]) + 120, 6960);
    }
}

// ---- start-up and unload --------------------------------------------------------------------

void Form740::Form_Load()
{
    // The stored values fill the boxes, and the same lead as a click on Text1 is shown.
    readFrom([](const QString &key) { return ReadIniValue(form740::kSection, key); });
    leads_.show(1);   // the rule of Text1
}

// Coming to the page recomputes from the boxes. A reading not given yet
// (the first use: nothing stored) ends that quietly: the check speaks only
// to a press the user makes.
void Form740::Form_Activate()
{
    if (readAndNormalise(false))
        mainMethod();
}

void Form740::Form_Unload()
{
    // What is written is values_, which holds what the last press, activation or frequency edit
    // left there, not necessarily the current box texts.
    storeTo([this](const QString &key, const QString &value) { WriteIniValue(form740::kSection, key, value); });
}

void Form740::readFrom(const std::function<QString(const QString &key)> &read)
{
    // Each key is parsed with rf::val into its slot before showStored copies the values into the
    // boxes.
    for (std::size_t i = 0; i < 6; ++i)
        values_[i] = rf::val(read(QString::fromUtf8(form740::kKeys[i])));
    showStored();
}

void Form740::showStored()
{
    Ui &u = ui_;
    // Setting Text1 fires Change, so Pyknotis runs and writes the frequency back into values_[0]
    // from the box text.
    u.Text1->setText(rf::numText(values_[0]));   // the suggestion follows through Change
    rf::TextBox *boxes[] = {u.Text2, u.Text3, u.Text4, u.Text5, u.Text6};
    for (std::size_t i = 0; i < 5; ++i)
        boxes[i]->setText(rf::numText(values_[i + 1] / 10));
}

void Form740::storeTo(const std::function<void(const QString &key, const QString &value)> &write)
{
    // Each value is written as rf::numText under its key from kKeys.
    for (std::size_t i = 0; i < 6; ++i)
        write(QString::fromUtf8(form740::kKeys[i]), rf::numText(values_[i]));
}

// ---- the capacitor suggestion ---------------------------------------------------------------

void Form740::Pyknotis()
{
    // f is in MHz, as the label of Text1 says.
    const double f = rf::val(ui_.Text1->text());
    values_[0] = f;
    struct Band {
        double low, high;
        const char *text;
    };
    // These are fixed frequency ranges in MHz with a capacitor text for each. The first range
    // containing f wins, and both ends are inclusive; for example, f 7.05 gives "560pF".
    static constexpr Band kBands[] = {{1.8, 1.9, "2nF"},     {3.5, 3.8, "1nF"},   {7, 7.1, "560pF"},
                                      {14, 14.4, "390pF"},   {21, 21.4, "180pF"}, {28, 29.7, "100pF"},
                                      {50, 50.1, "49pF"},    {144, 146, "22pF"}};
    for (const Band &b : kBands)
        if (f >= b.low && f <= b.high) {
            ui_.Label28->setCaption(QString::fromUtf8(b.text));
            return;
        }
    // Zero lies in no range, so it reaches this check, which also keeps the division below from
    // dividing by zero.
    if (f == 0) {
        ui_.Label28->setCaption(QStringLiteral("Δωσε τιμη =/= 0"));
        return;
    }
    const double pi = 4 * std::atan(1.0);
    // This is the capacitance in pF whose reactance is 50 Ω at f MHz: 1/(2π·f·10⁶·C·10⁻¹²) = 50.
    // For example, f 10 gives 10⁶/3141.6 ≈ 318 pF.
    ui_.Label28->setCaption(rf::fmt(1e6 / (2 * pi * f * 50), QStringLiteral("####0 pF")));
}

// ---- the two methods ------------------------------------------------------------------------

bool Form740::readAndNormalise(bool speak)
{
    Ui &u = ui_;
    rf::TextBox *boxes[] = {u.Text1, u.Text2, u.Text3, u.Text4, u.Text5, u.Text6};
    // All six slots are overwritten before any check, so values_ holds the raw box values even
    // when the check fails; mnuSaveAsItem_Click copies values_ first for that reason.
    for (std::size_t i = 0; i < 6; ++i)
        values_[i] = rf::val(boxes[i]->text());
    // Only the readings are checked, not f. The first reading at or below 0 ends the call.
    for (std::size_t i = 1; i < 6; ++i) {
        if (values_[i] > 0)
            continue;
        if (speak)
            rf::inputMessage(QStringLiteral(" Δωστε τασεις Ε1,Ε2,Ε3,Ε4,Ε5 > 0 "));
        return false;
    }
    voltmeter_impedance::Readings e{values_[1], values_[2], values_[3], values_[4], values_[5]};
    // normalise works in place on the copy, and the result then replaces E1 … E5 in values_.
    voltmeter_impedance::normalise(e);
    std::copy(e.begin(), e.end(), values_.begin() + 1);
    return true;
}

void Form740::Command1_Click()
{
    if (readAndNormalise(true))
        mainMethod();
}

void Form740::mainMethod()
{
    // The normalised readings are kept apart because the search can change e, and finish needs
    // both sets.
    const voltmeter_impedance::Readings normalised{values_[1], values_[2], values_[3], values_[4], values_[5]};
    voltmeter_impedance::Readings e = normalised;
    const auto z = voltmeter_impedance::mainMethod(e);
    finish(z, e, normalised);
}

void Form740::Command3_Click()
{
    if (!readAndNormalise(true))
        return;
    const voltmeter_impedance::Readings normalised{values_[1], values_[2], values_[3], values_[4], values_[5]};
    voltmeter_impedance::Readings e = normalised;
    const auto z = voltmeter_impedance::angleMethod(e);
    // When the angle method gives up, finish is not called: the result labels stay unchanged and
    // values_ keeps the normalised readings from readAndNormalise.
    if (z.outcome == form740::Impedance::Outcome::TooManyFaults) {
        // Written on the page itself, each time one line lower.
        form().surface()->print(QStringLiteral("Επαναλαβατε τις 5 μετρησεις ξανα"));
        return;
    }
    finish(z, e, normalised);
}

void Form740::finish(const voltmeter_impedance::Impedance &z, const voltmeter_impedance::Readings &searched,
                     const voltmeter_impedance::Readings &normalised)
{
    using Outcome = form740::Impedance::Outcome;
    // Any outcome other than Found puts the normalised readings back in values_. NegativeR gets
    // its own message; every other fault gets kAttempts.
    if (z.outcome != Outcome::Found) {
        std::copy(normalised.begin(), normalised.end(), values_.begin() + 1);
        if (z.outcome == Outcome::NegativeR)
            rf::inputMessage(QStringLiteral(
                " Με τα δεδομενα που δοθηκαν υπολογιστηκε αρνητικη αντισταση κεραιας πραγμα αδυνατον,Παρακληση να "
                "επαλαβατε τις μετρησεις αλλαζοντας την σταθμη της τασεως Ε2 "));
        else
            rf::inputMessage(form740::kAttempts);
        return;
    }
    // The readings as the search left them (raised where it raised them).
    std::copy(searched.begin(), searched.end(), values_.begin() + 1);
    // raises_ is updated only when results are found, so lastRaises keeps the count from the last
    // successful press.
    raises_ = z.raises;
    Ui &u = ui_;
    u.Label8->setCaption(rf::fmt(z.R, QStringLiteral("####0.0 Ω")));
    // X is formatted without a unit; Label11 supplies "J  Ω".
    u.Label10->setCaption(rf::fmt(z.X, QStringLiteral("####0.0")));
    u.Label47->setCaption(rf::fmt(z.SWR, QStringLiteral("###0.0 /1 ")));
    u.Label11->setCaption(QStringLiteral("J  Ω"));
    const double r[] = {z.r1, z.r2, z.r3}, x[] = {z.x1, z.x2, z.x3};
    rf::Label *rl[] = {u.Label38, u.Label39, u.Label40}, *xl[] = {u.Label41, u.Label42, u.Label43};
    for (int i = 0; i < 3; ++i)
        rl[i]->setCaption(rf::fmt(r[i], QStringLiteral("####0.0 Ω=R%1").arg(i + 1)));
    for (int i = 0; i < 3; ++i)
        xl[i]->setCaption(rf::fmt(x[i], QStringLiteral("####0.0 Ω=X%1").arg(i + 1)));
    rf::Label *el[] = {u.Label32, u.Label33, u.Label34, u.Label35, u.Label36};
    // The e labels read values_, which was just filled from the searched readings, so they show
    // any raise the search made.
    for (int i = 0; i < 5; ++i)
        el[i]->setCaption(rf::fmt(values_[std::size_t(i) + 1], QStringLiteral("####0.0 =E%1").arg(i + 1)));
}

void Form740::Command2_Click()
{
    Ui &u = ui_;
    // Only the five reading boxes and the four main results are cleared. Text1, the intermediate
    // labels and values_ keep their contents.
    for (rf::TextBox *t : {u.Text2, u.Text3, u.Text4, u.Text5, u.Text6})
        t->setText(QString());
    for (rf::Label *l : {u.Label8, u.Label10, u.Label11, u.Label47})
        l->setCaption(QString());
}

// ---- data files -----------------------------------------------------------------------------

void Form740::mnuOpenFileItem_Click()
{
    const QString path = rf::fileDialogs().openFile(&form(), QStringLiteral("Ανοιγμα Αρχειου"), form740::kFilter);
    // The path is shown before the empty check, so cancelling the dialog blanks Label48.
    ui_.Label48->setCaption(path);
    if (path.isEmpty())
        return;
    // The file's values fill values_ and the boxes; the press on Command1 then reads the boxes
    // back and normalises them. For example, a stored E2 of 50 shows as 5 and is normalised back
    // to 50.
    readFrom([&path](const QString &key) { return ReadDatFileValue(form740::kSection, key, path); });
    ui_.Command1->click();
}

// The readings in the boxes, normalised as a press stores them; the working
// values stay as the last press left them.
void Form740::mnuSaveAsItem_Click()
{
    const QString path = rf::fileDialogs().saveFile(&form(), QStringLiteral("Αποθηκευση ως..."), form740::kFilter);
    ui_.Label48->setCaption(path);
    if (path.isEmpty())
        return;
    // readAndNormalise overwrites values_ even when it fails, so the working values are copied
    // here and put back after the save.
    const std::array<double, 6> kept = values_;
    // When a reading is not above 0, the message appears and nothing is written to the file.
    if (readAndNormalise(true))
        storeTo([&path](const QString &key, const QString &value) {
            WriteDatFileValue(form740::kSection, key, value, path);
        });
    values_ = kept;
}

RF_REGISTER_PAGE(Form740);
