/*
 * Computes long Yagi-Uda antennas by the DL6WU method for a chosen count of 2 to 50 elements, from
 * the frequency, one element diameter and the boom diameter. build lays out the page. The count
 * options, the mounting options and the calculate button all end in Command1_Click, which reads
 * the three boxes, derives λ, band, cutting tolerance and boom correction, and cuts every element
 * and spacing into a copy of the last design. Counts up to dl6wu::kElements fill the page's own
 * rows; larger ones go to the long_yagi result page for that count. Form_Load and Form_Unload read
 * and write the committed inputs, and the menu hand-offs read the committed set rather than the
 * boxes.
 */
#include "pages/yagi/Form171c.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "lib/settings.h"
#include "pages/yagi/dl6wu_calc.h"
#include "pages/yagi/long_yagi_result_page.h"
#include "pages/yagi/yagi_handoffs.h"
#include "platform/numbers.h"

#include <QFontMetricsF>
#include <vector>

namespace {
const QString kSection171c = QStringLiteral("ATFormas171cYagiUda");
// The key order must match the order of the value arrays in Form_Load and Form_Unload, which pair
// keys and values by index.
const char *const kKeys171c[] = {"f", "dst", "dboom"};
// Taken as a whole whenever any stored value is missing or not positive, so a partly valid stored
// set is never mixed with defaults.
constexpr Form171c::Inputs kDefaults171c = {2450, 2, 5};

const QColor kValueBlue171c(0, 0, 160);
const QColor kResultBack171c(255, 255, 225);

// The element counts: option, caption, N and the boom of N elements in λ,
// the sum of the first N − 1 spacings of the list below (fixed here, as
// the DL6WU table gives them).
struct Count171c {
    const char *option;
    const char *caption;
    int n;
    double boomFactor;
};
// The table order is the order of the options in Frame1 and the index used by countAt,
// countOptionName and u.counts, so u.counts[15] in Form_Load is N = 17. Each boomFactor is a
// running sum of the spacing list: N = 3 gives 0.24 + 0.075 = 0.315, N = 5 adds 0.18 and 0.215 to
// reach 0.71, and N = 17 reaches 4.835. Counts such as 18 or 20 have no row.
constexpr Count171c kCountTable171c[Form171c::kCountOptions] = {
    {"Option10", "N=2", 2, 0.24},     {"Option1", "N=3", 3, 0.315},
    {"Option11", "Ν=4", 4, 0.495},   // a Greek capital Nu
    {"Option2", "N=5", 5, 0.71},      {"Option3", "N=6", 6, 0.96},       {"Option14", "N=7", 7, 1.24},
    {"Option15", "N=8", 8, 1.54},     {"Option16", "N=9", 9, 1.855},     {"Option17", "N=10", 10, 2.185},
    {"Option18", "N=11", 11, 2.53},   {"Option4", "N=12", 12, 2.89},     {"Option19", "N=13", 13, 3.265},
    {"Option20", "N=14", 14, 3.65},   {"Option21", "N=15", 15, 4.04},    {"Option6", "N=16", 16, 4.435},
    {"Option5", "N=17", 17, 4.835},   {"Option22", "N=19", 19, 5.635},   {"Option23", "N=21", 21, 6.435},
    {"Option24", "N=27", 27, 8.835},  {"Option25", "N=30", 30, 10.035},  {"Option26", "N=34", 34, 11.635},
    {"Option12", "N=39", 39, 13.635}, {"Option27", "N=44", 44, 15.635},  {"Option13", "N=50", 50, 18.035},
};

// A linear search by N. It returns nullptr when no count is chosen (n = 0) or when n has no row,
// and Command1_Click then keeps the previous boom and N.
const Count171c *countRow171c(int n)
{
    for (const Count171c &c : kCountTable171c)
        if (c.n == n)
            return &c;
    return nullptr;
}

// The DL6WU spacing list in λ: spacing j joins element j and j + 1
// (reflector to driven element 0.24 λ, driven element to director 1
// 0.075 λ, then growing to 0.40 λ from the fifteenth director on).
double spacingFactor171c(int j)
{
    static constexpr double first[] = {0.24,  0.075, 0.18, 0.215, 0.25, 0.28,  0.30, 0.315,
                                       0.33, 0.345, 0.36, 0.375, 0.385, 0.39, 0.395};
    // j counts from 1. Spacings 1 to 15 come from the list, and every later one is 0.40 λ. For
    // example, j = 16, between elements 16 and 17, gives 0.40.
    return j <= int(std::size(first)) ? first[j - 1] : 0.40;
}

// Width in twips of a caption in the page font.
double textWidth171c(const QString &text)
{
    // The advance comes in pixels; times 15 turns it into twips at 96 pixels per inch (1440 twips
    // per inch), the unit every position on the page uses.
    return QFontMetricsF(rf::pageFont()).horizontalAdvance(text) * 15;
}

// The colour bands match the table: N = 2 to 7 yellow, 8 to 17 green, and 19 to 50 grey.
QColor countBack171c(int n)
{
    if (n <= 7)
        return QColor(255, 255, 0);
    if (n <= 17)
        return QColor(128, 255, 128);
    return QColor(224, 224, 224);
}
} // namespace

// The index is not checked and must lie in 0 … kCountOptions − 1.
int Form171c::countAt(int index) { return kCountTable171c[index].n; }

QString Form171c::countOptionName(int index) { return QString::fromUtf8(kCountTable171c[index].option); }

void Form171c::build(rf::Form &form)
{
    form.setCaption(QStringLiteral(
        "1.6.6   Υπολογισμος μακριων κεραιων Yagi-Uda   κατα  DL6WU  (για περισσοτερα απο 8 στοιχεια)"));
    form.setClientSize(15240, 10620);
    form.setBackColor(Qt::white);
    Ui &u = ui_;

    // ---- menus -------------------------------------------------------------------------------
    rf::MenuItem *file = form.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));
    addStandardItem(StandardItem::Print, file, QStringLiteral("mnuprintItem"));
    file->add(QStringLiteral("mnuTipota1Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Exit, file);
    rf::MenuItem *match = form.menu(QStringLiteral("mnuMatcingItem"), QStringLiteral("Προσαρμογες"));
    match->add(QStringLiteral("mnuGammaItem"), QStringLiteral("Διπολο Γ"))->Click = [this] { mnuGammaItem_Click(); };
    match->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    match->add(QStringLiteral("mnuFoldedItem"), QStringLiteral("Αναδιπλωμενο διπολο"))->Click = [this] {
        mnuFoldedItem_Click();
    };
    form.menuCommand(QStringLiteral("mnuStackingItem"), QStringLiteral("Κεραιες σε φαση"))->Click = [this] {
        mnuStackingItem_Click();
    };

    // ---- the element drawing and the cutting tolerance ----------------------------------------
    u.Label49 = form.label(QStringLiteral("Label49"), 120, 60, 6000, 255,
                           QStringLiteral("Προσοχη : Ολες  οι διαστασεις ειναι σε cm"));
    u.Label49->setFontBold(true);
    u.Label49->setForeColor(QColor(192, 0, 0));
    const QString toleranceCaption = QStringLiteral("Tα μηκη των στοιχειων να κοπουν με ακριβεια :  +/-");
    // The tolerance value and all five result values share this column, and their captions end 60
    // twips before it.
    constexpr double valueLeft = 12840, valueW = 1920;
    u.Label58 = form.label(QStringLiteral("Label58"), 6600, 60, valueLeft - 60 - 6600, 255, toleranceCaption);
    u.Label58->setAlignment(rf::Label::RightJustify);
    u.Label59 = form.label(QStringLiteral("Label59"), valueLeft, 45, valueW, 285);
    yagi::ElementRowsLayout rows;   // the defaults are this page's layout
    u.rows.build(form, rows);
    u.Label48 = form.label(QStringLiteral("Label48"), 0, 4260, 15240, 300);
    u.Label48->setBackColor(Qt::white);

    // ---- inputs ------------------------------------------------------------------------------
    constexpr double captionLeft = 240, boxW = 1080, boxH = 285;
    u.Label38 = form.label(QStringLiteral("Label38"), captionLeft, 4800, 2400, 255, QStringLiteral("ΔΕΔΟΜΕΝΑ"));
    u.Label38->setFontBold(true);
    // The frequency box stands in the blanks after "f=", the band after "(+/- )".
    const QString fCaption = QStringLiteral("Συχνοτητα λειτουργιας σε (ΜΗΖ) :  f=");
    // The 54 blanks leave room for Text1, which is placed just after the width of fCaption.
    // Label57, the band half-width, is placed after the full caption, inside the "(+/- )".
    const QString fFull = fCaption + QString(54, QLatin1Char(' ')) + QStringLiteral("(+/- )");
    u.Label35 = form.label(QStringLiteral("Label35"), captionLeft, 5280, textWidth171c(fFull) + 120, 255, fFull);
    u.Text1 = form.textBox(QStringLiteral("Text1"), captionLeft + textWidth171c(fCaption) + 60, 5250, boxW, boxH);
    u.Text1->setToolTip(QStringLiteral(" Δωστε την συχνοτητα λειτουργιας σε ΜΗΖ"));
    u.Label57 = form.label(QStringLiteral("Label57"), captionLeft + textWidth171c(fFull) + 60, 5280, 1200, 255);

    const QString dstCaption = QStringLiteral("Διαμετρος  στοιχειων σε (mm) :   dστ  =");
    const QString boomCaption =
        QStringLiteral("Διαμετρος κυκλικης ή πλευρα τετραγωνικης, διατομης δοκου σε (mm): dδ=");
    u.Label36 = form.label(QStringLiteral("Label36"), captionLeft, 5760, textWidth171c(dstCaption) + 60, 255,
                           dstCaption);
    u.Text2 = form.textBox(QStringLiteral("Text2"), captionLeft + textWidth171c(dstCaption) + 90, 5730, boxW, boxH);
    u.Text2->setToolTip(QStringLiteral("Δωστε την διαμετρο  στοιχειου σε (mm)"));
    u.Label37 = form.label(QStringLiteral("Label37"), captionLeft, 6240, textWidth171c(boomCaption) + 60, 255,
                           boomCaption);
    u.Text4 = form.textBox(QStringLiteral("Text4"), captionLeft + textWidth171c(boomCaption) + 90, 6210, boxW, boxH);
    u.Text4->setToolTip(QStringLiteral(
        "Δωστε την διαμετρο ή την πλευρα της μεταλλικης δοκου στηριξης στων στοιχειων για να γινη η σχετικη "
        "επιμηκυνσης των στοιχειων λογω της παρουσιας της μεταλλικη δοκου."));

    // ---- buttons ------------------------------------------------------------------------------
    u.Command2 = form.button(QStringLiteral("Command2"), 7560, 4680, 3240, 435, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ "));
    u.Command2->setToolTip(
        QStringLiteral("Πατειστε εδω για να καθαρισεται τα προηγουμενα υπολογισθεντα στοιχεια."));
    u.Command1 = form.button(QStringLiteral("Command1"), 10920, 4680, 3840, 435, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command1->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε τα στοιχεια της κεραιας."));
    u.Command1->setFontBold(true);

    // ---- results: captions right-aligned to the value column ------------------------------------
    const struct {
        const char *captionName, *caption, *valueName;
        double top;
        rf::Label **captionLabel, **value;
    } results[] = {
        {"Label39", "Συνολικο πληθος στοιχειων κεραιας: Ν=", "Label40", 5280, &u.Label39, &u.Label40},
        {"Label41", "Μηκος δοκου στηριξεως στοιχειων  σε (cm): =", "Label34", 5760, &u.Label41, &u.Label34},
        {"Label42", "Απολαβη κεραιας σε  (dbd) : G=", "Label43", 6240, &u.Label42, &u.Label43},
        {"Label55", "Ευρος δεσμης  (στα -3db) ,περιπου σε (μοιρες)  φE=", "Label56", 6720, &u.Label55, &u.Label56},
        {"Label60", "Ευρος δεσμης  (στα -3db) ,περιπου σε (μοιρες)  φH=", "Label61", 7080, &u.Label60, &u.Label61},
    };
    for (const auto &r : results) {
        // Each caption runs from 7680 to just before the value column and is right-justified, so
        // every caption ends at the same x whatever its length.
        rf::Label *caption = form.label(QString::fromUtf8(r.captionName), 7680, r.top, valueLeft - 60 - 7680, 255,
                                        QString::fromUtf8(r.caption));
        caption->setAlignment(rf::Label::RightJustify);
        *r.captionLabel = caption;
        *r.value = form.label(QString::fromUtf8(r.valueName), valueLeft, r.top - 15, valueW, 285);
    }
    // Label59, the tolerance, is styled like the five result values although it was built in the
    // drawing section.
    for (rf::Label *value : {u.Label40, u.Label34, u.Label43, u.Label56, u.Label61, u.Label59}) {
        value->setFontBold(true);
        value->setForeColor(kValueBlue171c);
        value->setBackColor(kResultBack171c);
        value->setBorder(true);
    }
    u.Label57->setFontBold(true);
    u.Label57->setForeColor(kValueBlue171c);

    // ---- element count: eight columns of three, in rising N ------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 720, 6720, 6840, 1260,
                          QStringLiteral("Ολικο πληθος στοιχειων κεραιας Ν"));
    // i / 3 picks one of eight columns 840 twips apart and i % 3 one of three rows, so the options
    // read top to bottom, then left to right, in rising N.
    for (int i = 0; i < kCountOptions; ++i) {
        const Count171c &c = kCountTable171c[i];
        rf::OptionButton *o = form.option(QString::fromUtf8(c.option), 120 + (i / 3) * 840, 270 + (i % 3) * 315,
                                          780, 285, QString::fromUtf8(c.caption), false, u.Frame1);
        o->setToolTip(QStringLiteral("Αφορα κεραια %1 στοιχειων").arg(c.n));
        o->setBackColor(countBack171c(c.n));
        // The lambda keeps its own copy of N, so each option reports its own count without looking
        // the option up again.
        o->Click = [this, n = c.n] { countChosen(n); };
        u.counts[i] = o;
    }

    // ---- mounting -----------------------------------------------------------------------------
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 720, 8520, 6840, 1440,
                          QStringLiteral("Τροπος στερεωσης των στοιχειων στην μεταλλικη δοκο στηριξης"));
    constexpr double optionW = 4920;
    u.Option7 = form.option(QStringLiteral("Option7"), 120, 300, optionW, 285,
                            QStringLiteral("Mονωμενα πανω απο την  δοκο"), false, u.Frame2);
    u.Option7->setToolTip(QStringLiteral(
        "Τα στοιχεια θα ειναι μονωμενα πανω απο την δοκο με παχος μονωτικου >= την διαμετρο του στοιχειου ή περαστα "
        "σε μονωτικη δοκο πχ PVC,Plexiglass κλπ . ΟΥΔΕΜΙΑ ΠΡΟΣΑΥΞΗΣΗ"));
    u.Option9 = form.option(QStringLiteral("Option9"), 120, 660, optionW, 285,
                            QStringLiteral("Σε επαφη πανω απο κυκλικη δοκο   , ή Περαστα μονωμενα "), false, u.Frame2);
    u.Option9->setToolTip(QStringLiteral(
        "Τα στοιχεια εναι ή 1) Σε επαφη πανω απο την ματαλλικη δοκο ή 2) Περαστα στην μεταλλικη δοκο μεσω "
        "μονωτικων δακτυλιων για να μην ερχονται σε επαφη με την μεταλλικη δοκο.ΜΙΚΡΗ ΠΡΟΣΑΥΞΗΣΗ"));
    // Option8 lies under Option28, at the same place and narrower: out of
    // sight, but the keyboard still reaches it.
    u.Option8 = form.option(QStringLiteral("Option8"), 120, 1020, optionW - 1200, 285,
                            QStringLiteral("Περαστα  εν επαφη  ARRL"), false, u.Frame2);
    u.Option8->setToolTip(
        QStringLiteral("Ταστοιχεια εινα περαστα στη μεταλλικη δοκο στηριξης  ΜΕΓΙΣΤΗ ΠΡΟΣΑΥΞΗΣΗ"));
    u.Option28 = form.option(QStringLiteral("Option28"), 120, 1020, optionW, 285,
                             QStringLiteral("Περαστα σε επαφη με την δοκο "), false, u.Frame2);
    for (rf::OptionButton *o : {u.Option7, u.Option9, u.Option8, u.Option28})
        o->setBackColor(Qt::white);
    // Frame6 is a child of Frame2, so its position is relative to the mounting frame, beside the
    // three visible options.
    u.Frame6 = form.frame(QStringLiteral("Frame6"), 5100, 360, 1620, 840, QStringLiteral("Προσαυξηση="), u.Frame2);
    u.Label51 = form.label(QStringLiteral("Label51"), 120, 360, 1380, 285, QString(), u.Frame6);
    u.Label51->setAlignment(rf::Label::Center);
    u.Label51->setFontBold(true);
    u.Label51->setForeColor(kValueBlue171c);
    u.Option7->Click = [this] { mountingChosen(yagi::MountingPicture::Insulated); };
    u.Option9->Click = [this] { mountingChosen(yagi::MountingPicture::ContactAndRings); };
    u.Option8->Click = [this] { mountingChosen(yagi::MountingPicture::Through); };
    // Option8 and Option28 uncover the same sketch, and Command1_Click gives both the full
    // correction.
    u.Option28->Click = [this] { mountingChosen(yagi::MountingPicture::Through); };

    // ---- mounting sketches, one element of diameter dστ each -----------------------------------
    yagi::MountingLabelNames names;
    // The page has a single element diameter, so the sketch keeps only one diameter mark where the
    // tapered-element layout has two.
    names.throughDmin.clear();   // one diameter: one mark in the through-the-boom sketch
    names.ringsDmax.clear();     // and one in the lower sketch
    names.insulatorText = QStringLiteral("Παχος μονωτικου >= dστ");
    names.dminText = names.dmaxText = QStringLiteral("dστ");
    u.pictures.build(form, 7680, 7500, names, {QColor(192, 255, 255)});

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { ClearResults(); };
}

void Form171c::Form_Load()
{
    Ui &u = ui_;
    // These pointers follow the order of kKeys171c.
    double *values[] = {&remembered_.f, &remembered_.dst, &remembered_.dboom};
    for (int i = 0; i < 3; ++i)
        *values[i] = rf::val(ReadIniValue(kSection171c, QString::fromUtf8(kKeys171c[i])));
    // One value missing or unusable and the whole set is the default one.
    if (remembered_.f <= 0 || remembered_.dst <= 0 || remembered_.dboom <= 0)
        remembered_ = kDefaults171c;
    // The boxes start from the remembered set, so a first press reproduces the last committed
    // design.
    u.Text1->setText(rf::numText(remembered_.f));
    u.Text2->setText(rf::numText(remembered_.dst));
    u.Text4->setText(rf::numText(remembered_.dboom));
    // The mounting comes first and presses with no count chosen yet; the
    // count and the last press replace whatever that one showed.
    u.Option28->setValue(true);
    u.counts[15]->setValue(true);   // N = 17
    u.Command1->click();
}

void Form171c::Form_Unload()
{
    // This stores remembered_, not the box text, so values from a press that failed its checks are
    // never written to the settings file.
    const double values[] = {remembered_.f, remembered_.dst, remembered_.dboom};
    for (int i = 0; i < 3; ++i)
        WriteIniValue(kSection171c, QString::fromUtf8(kKeys171c[i]), rf::numText(values[i]));
}

// Returns N of the first checked count option, or 0 when none is checked.
int Form171c::chosenCount()
{
    for (int i = 0; i < kCountOptions; ++i)
        if (ui_.counts[i]->value())
            return kCountTable171c[i].n;
    return 0;
}

void Form171c::Command1_Click()
{
    Ui &u = ui_;
    const Inputs in = {rf::val(u.Text1->text()), rf::val(u.Text2->text()), rf::val(u.Text4->text())};
    // Freq takes the frequency even when a check below then refuses the press.
    Freq = in.f;
    // The checks short-circuit: after the first failed check the later ones are not evaluated and
    // the press ends with design_ and remembered_ unchanged.
    if (!rf::inputOk(in.f > 0, QStringLiteral(" Δωστε συχνοτητα σε (MHZ)    f >0 MhZ ")) ||
        !rf::inputOk(in.dst > 0, QStringLiteral(" Δωστε διαμετρο στοιχειων σε (mm) dst>0 ")) ||
        !rf::inputOk(in.dboom > 0, QStringLiteral(" Δωστε διαμετρο δοκου στηριξης σε (mm) dδ > 0 ")))
        return;

    // The page variables carry over: the boom and N when no count is chosen.
    Design r = design_;
    r.in = in;
    r.lambda = dl6wu::wavelengthCm(in.f);
    Lamda = r.lambda;
    // The band half-width is 1 % of f. For f = 2450 MHz it is 24.5 MHz.
    r.band = in.f * 0.01;
    u.Label57->setCaption(rf::fmt(r.band, QStringLiteral("####0.0 MHZ")));
    // λ is in cm, so 0.3 % of λ times 10 is the tolerance in mm. For λ = 12 cm it is 0.036 cm,
    // shown as 0.36 mm.
    r.tolerance = r.lambda * 0.003 * 10;
    u.Label59->setCaption(rf::fmt(r.tolerance, QStringLiteral("#####0.00 mm")));
    // The director formula depends on the element diameter over λ. The diameter in mm times 0.1
    // gives cm, to match λ.
    const dl6wu::DirectorFormula formula = dl6wu::directorFormula(in.dst * 0.1 / r.lambda);

    // Option8 takes the full correction of elements through the boom, as
    // its tooltip and the sketch it uncovers say.
    dl6wu::Mounting mounting = dl6wu::Mounting::None;
    if (u.Option7->value())
        mounting = dl6wu::Mounting::Insulated;
    else if (u.Option9->value())
        mounting = dl6wu::Mounting::Half;
    else if (u.Option28->value() || u.Option8->value())
        mounting = dl6wu::Mounting::Full;
    // With no mounting option checked the mounting is None. The previous c from the copied design
    // is passed in as well.
    r.c = dl6wu::mountingCorrection(mounting, in.dboom, r.lambda, r.c);
    u.Label51->setCaption(rf::fmt(r.c, QStringLiteral("####0.00 cm")));

    // This branch applies only to counts the page's own rows can show. Longer counts set boom and
    // N in ShowLongDesign, and an unmatched N leaves both as carried over.
    const int n = chosenCount();
    const Count171c *count = countRow171c(n);
    if (count && n <= dl6wu::kElements) {
        HideElementRows();
        ShowElementRows(n);
        r.boom = r.lambda * count->boomFactor;
        r.n = n;
    }

    const double ratio1 = formula.ratio(1);
    // The reflector and the driven element are scaled from the first director ratio. Every
    // director k is cut from its own ratio, and all kMaxElements lengths are computed whatever N
    // is.
    r.lengths[0] = dl6wu::cutLength(dl6wu::kReflectorFactor * ratio1, r.lambda, r.c);
    r.lengths[1] = dl6wu::cutLength(dl6wu::kDrivenFactor * ratio1, r.lambda, r.c);
    for (int k = 1; k <= kMaxElements - 2; ++k)
        r.lengths[k + 1] = dl6wu::cutLength(formula.ratio(k), r.lambda, r.c);
    // All spacings are filled regardless of N; the rows and the long result page show only as many
    // as they have room for.
    for (int j = 1; j <= kMaxSpacings; ++j)
        r.spacings[j - 1] = r.lambda * spacingFactor171c(j);

    if (count && n > dl6wu::kElements)
        ShowLongDesign(r, n, count->boomFactor);

    // No count chosen (the first press of start-up): b = 0 takes Log10V's
    // small-number path and gives a value the next press replaces.
    const double b = r.boom / r.lambda;
    // b is the boom in wavelengths. For N = 17, b = 4.835. The gain then gives φE, and φE together
    // with b gives φH.
    r.gain = 7.8 * Log10V(b) + 9.2;
    r.phiE = dl6wu::beamwidthE(r.gain);
    r.phiH = dl6wu::beamwidthH(r.phiE, b);

    u.Label56->setCaption(rf::fmt(r.phiE, QStringLiteral("####0.0 μοιρες")));
    u.Label61->setCaption(rf::fmt(r.phiH, QStringLiteral("####0.0 μοιρες")));
    u.Label34->setCaption(rf::fmt(r.boom, QStringLiteral("####0.00cm")));
    u.Label40->setCaption(rf::fmt(r.n, QStringLiteral("### στοιχεια")));
    u.Label43->setCaption(rf::fmt(r.gain, QStringLiteral("#0.0 dbd")));
    const QString mask = QStringLiteral("####0.00");
    // Captions are set for every row, hidden ones included, so showing more rows later reveals
    // values from this same press.
    for (int k = 1; k <= yagi::kMaxRowElements; ++k)
        u.rows.length(k)->setCaption(rf::fmt(r.lengths[k - 1], mask));
    for (int j = 1; j <= yagi::kMaxRowSpacings; ++j)
        u.rows.spacing(j)->setCaption(rf::fmt(r.spacings[j - 1], mask));
    // Only a computation that went through to the end replaces what the
    // page stores and hands on.
    design_ = r;
    remembered_ = in;
}

void Form171c::ShowLongDesign(Design &r, int n, double boomFactor)
{
    // The page's own rows are hidden because the long result page shows this design.
    HideElementRows();
    r.boom = r.lambda * boomFactor;
    r.n = n;
    // Lengths and spacings as plain number text; the page takes as many as
    // it has rows for and formats them when it activates.
    long_yagi::resultPageFor(n)->fill(std::vector<double>(r.lengths.begin(), r.lengths.end()),
                                      std::vector<double>(r.spacings.begin(), r.spacings.end()));
}

// It clears first, then presses Command1. For long counts it also unloads the result pages of
// every other long count, leaving only the page of N.
void Form171c::countChosen(int n)
{
    // Sixteen elements keep the last results on view until the press
    // replaces them (so a refused press leaves them standing).
    if (n != 16)
        ClearResults();
    ui_.Command1->click();
    // N below the first long count has no result page of its own, so any long page already open
    // stays open.
    if (n < long_yagi::kCounts[0])
        return;
    for (int other : long_yagi::kCounts)
        if (other != n)
            long_yagi::resultPageFor(other)->unload();
}

void Form171c::mountingChosen(yagi::MountingPicture picture)
{
    // The sketch changes before the press, so the new picture stays in view even if the checks
    // then refuse the press.
    ui_.pictures.uncover(picture);
    ui_.Command1->click();
}

// It clears only what is on view, including c, band and tolerance. design_ and remembered_ are
// untouched, so the menus still hand on the last committed design.
void Form171c::ClearResults()
{
    Ui &u = ui_;
    u.rows.clearCaptions();
    for (rf::Label *l : {u.Label34, u.Label40, u.Label43, u.Label51, u.Label56, u.Label57, u.Label59, u.Label61})
        l->setCaption(QString());
}

void Form171c::HideElementRows() { ui_.rows.hideAll(); }

void Form171c::ShowElementRows(int n) { ui_.rows.show(n); }

void Form171c::mnuGammaItem_Click()
{
    // Hands on the committed frequency, the element diameter and the driven-element length
    // lengths[1] in cm, not the current box text.
    yagi_handoffs::gamma(remembered_.f, remembered_.dst, design_.lengths[1]);
}

void Form171c::mnuFoldedItem_Click()
{
    // The folded dipole also receives the boom diameter and the boom correction c of the committed
    // design.
    yagi_handoffs::foldedDipole(remembered_.f, remembered_.dboom, remembered_.dst, design_.lengths[1], design_.c);
}

// Stacking needs only the frequency and the two committed −3 dB beamwidths.
void Form171c::mnuStackingItem_Click() { yagi_handoffs::stacking(remembered_.f, design_.phiE, design_.phiH); }

RF_REGISTER_PAGE(Form171c);
