/*
 * Builds and runs the Yagi-Uda designer page whose caption cites ARRL and NBS. build lays out the
 * element drawing, the four input boxes, the element-count and mounting options, the result labels
 * and the menus. Every computation goes through Command1_Click, which reads the boxes into f_,
 * dmax_, dmin_ and dboom_, checks them, gets a design from yagi_nbs::computeDesign and writes its
 * lengths, spacings, boom, count and gain. Form_Load restores the stored values and computes.
 * Option clicks recompute, the file menu loads or saves f, the mean diameter and the boom
 * diameter, and the matching menu hands f_ and the last design to the matching pages.
 */
#include "pages/yagi_nbs/Form170.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/matching_methods/Form162b.h"
#include "pages/matching_methods/Form163.h"
#include "pages/yagi/yagi_handoffs.h"
#include "platform/numbers.h"
#include "platform/quiet_step.h"
#include "platform/system.h"

using yagi_nbs::Mounting;

namespace {

// The same section name keys the settings values and the keys inside .yg170 data files.
const QString kYagiSection = QStringLiteral("ATFormas170YagiUdaWexol");
const QString kYagiFilter = QStringLiteral("Dat Files (*.yg170)|*.yg170");
const QString kYagiCm = QStringLiteral("####0.0 cm");

// Olive is the cover colour passed to pictures.build for the mounting sketches.
const QColor kYagiOlive(128, 128, 0);
const QColor kYagiResult(192, 255, 192);
const QColor kYagiButton(128, 255, 128);

// The count options, left to right, with the N each selects and whether its
// click clears the results before computing.
struct CountOption {
    const char *name;
    const char *caption;
    const char *tip;
    int n;
    bool clears;
};
// The entries are in the on-screen order, matched by index to countOptions in build. selectedCount
// finds the checked one by control name.
const CountOption kYagiCounts[] = {
    {"Option10", "N=2", "Αφορα κεραια 2 στοιχειων ,Απολαβης 4.5 dbd.", 2, false},
    {"Option1", "N=3", "Αφορα κεραια 3 στοιχειων,Απολαβης 7.4 dbd.", 3, true},
    {"Option11", "Ν=4", "Αφορα κεραια 4 στοιχειων,Απολαβης 9.1 dbd.", 4, false},
    {"Option2", "N=5", "Αφορα κεραια 5 στοιχειων , Απολαβης  9.2 dbd", 5, true},
    {"Option3", "N=6", "Αφορα κεραια 6 στοιχειων ,Απολαβης 10.5 dbd. ", 6, true},
    {"Option4", "N=12", "Αφορα κεραια 12 στοιχειων , Απολαβης 12.25 dbd.", 12, true},
    {"Option6", "N=15", "Αφορα κεραια 15 στοιχειων ,Απολαβης 14.2 dbd.", 15, false},
    {"Option5", "N=17", "Αφορα κεραια 17 στοιχειων ,Απολαβης 13.4 dbd.", 17, true},
};

// ---- layout, twips -------------------------------------------------------------------------
constexpr double kYagiClientW = 15240, kYagiClientH = 9960;
// The spacing labels are placed 127 twips above this line so that the boom runs through them.
constexpr double kBoomY = 2290;                          // through the spacing labels' middle
constexpr double kInputTop = 4860, kRow = 375;           // the input table
constexpr double kCaptionW = 6480, kBoxLeft = 6720, kBoxW = 1140;
constexpr double kRightLeft = 8280;                     // results
constexpr double kSketchLeft = 8400, kSketchTop = 6540;  // the mounting sketches

} // namespace

// build only creates the controls and wires their clicks; the values are first written by
// Form_Load.
void Form170::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.4.1  Υπολογισμος κεραιων Yagi-Uda  κατα ARRL και ΝΒS"));
    form.setClientSize(kYagiClientW, kYagiClientH);
    form.setBackColor(Qt::white);
    Ui &u = ui_;

    // ---- menus ---------------------------------------------------------------------------
    rf::MenuItem *file = form.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));
    u.mnuOpenFileItem = file->add(QStringLiteral("mnuOpenFileItem"), QStringLiteral("Ανοιγμα Αρχειου"));
    u.mnuSaveAsItem = file->add(QStringLiteral("mnuSaveAsItem"), QStringLiteral("Αποθηκευση ως..."));
    u.mnuOpenFileItem->Click = [this] { mnuOpenFileItem_Click(); };
    u.mnuSaveAsItem->Click = [this] { mnuSaveAsItem_Click(); };
    file->add(QStringLiteral("mnuTipota1Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Print, file);
    file->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Exit, file);

    rf::MenuItem *matching = form.menu(QStringLiteral("mnuMatchingItem"), QStringLiteral("Προσαρμογες"));
    // item is a reference to the Ui pointer, so the loop below fills u.mnugammaItem and the rest
    // directly.
    struct Item {
        rf::MenuItem *&item;
        const char *name;
        const char *caption;
        void (Form170::*handler)();
    };
    const Item items[] = {
        {u.mnugammaItem, "mnugammaItem", "1.   Προσαρμογη τυπου Γαμμα", &Form170::mnugammaItem_Click},
        {u.mnuWmegaItem, "mnuWmegaItem", "2.  Προσαρμογη τυπου Ωμεγα", &Form170::mnuWmegaItem_Click},
        {u.mnuBitaItem, "mnuBitaItem", "3.  Προσαρμογη τυπου Bητα  (b)", &Form170::mnuBitaItem_Click},
        {u.mnuHairpinItem, "mnuHairpinItem", "4.  Προσαρμογη τυπου Φουρκετας", &Form170::mnuHairpinItem_Click},
        {u.mnuClemensItem, "mnuClemensItem", "5.  Προσαρμογη  Clemen's", &Form170::mnuClemensItem_Click},
        {u.mnuDeltaItem, "mnuDeltaItem", "6.  Προσαρμογη τυπου Δελτα", &Form170::mnuDeltaItem_Click},
        {u.mnuDambrelItem, "mnuDambrelItem", "7.  Προσαρμογη με τμημα διπλης γραμμης κατα μηκος της δοκου",
         &Form170::mnuDambrelItem_Click},
    };
    // Separators go between items, never before the first. The seven items therefore use
    // mnuTipota3 to mnuTipota8, after the two file-menu separators, leaving mnuTipota9 for the
    // help menu.
    int separator = 3;
    for (const Item &i : items) {
        if (&i != items)
            matching->add(QStringLiteral("mnuTipota%1Item").arg(separator++), QStringLiteral("-"));
        i.item = matching->add(QString::fromUtf8(i.name), QString::fromUtf8(i.caption));
        // The handler is captured by value, so each menu item keeps its own member-function
        // pointer after the loop.
        i.item->Click = [this, h = i.handler] { (this->*h)(); };
    }
    addHelpMenu(QStringLiteral("Βοηθεια"), QStringLiteral("mnuHelpItem"), QStringLiteral("mnuTipota9Item"));

    // ---- the element drawing ---------------------------------------------------------------
    u.Label54 = form.label(QStringLiteral("Label54"), 120, 60, 5400, 255,
                           QStringLiteral("Προσοχη : Ολες  οι διαστασεις ειναι σε cm"));
    u.Label54->setForeColor(Qt::red);
    u.Label54->setFontBold(true);
    u.Line1 = form.line(QStringLiteral("Line1"), 480, kBoomY, 14400, kBoomY, Qt::black);
    u.Line1->setBorderWidth(2);
    yagi::ElementRowsLayout rows;
    rows.reflectorColor = Qt::cyan;
    rows.spacingTop = kBoomY - 127;
    rows.drivenTip = QStringLiteral("Ενεργο Διπολο Πατειστε εδω για να υπολογισετε την προσαρμογη του");
    u.rows.build(form, rows);
    // Clicking the driven element's length label (row 2) runs the same gamma hand-off as the menu.
    u.rows.length(2)->Click = [this] { mnugammaItem_Click(); };
    u.Label48 = form.label(QStringLiteral("Label48"), 120, 4380, 15000, 255);
    u.Label48->setForeColor(Qt::darkBlue);

    // ---- inputs ----------------------------------------------------------------------------------
    u.Label35 = form.label(QStringLiteral("Label35"), 120, kInputTop - 315, 2400, 255, QStringLiteral("ΔΕΔΟΜΕΝΑ"));
    u.Label35->setFontBold(true);
    u.Label35->setForeColor(Qt::darkBlue);
    struct Input {
        rf::TextBox *&box;
        rf::Label *&caption;
        const char *boxName, *captionName, *captionText, *tip;
    };
    const Input inputs[] = {
        {u.Text1, u.Label36, "Text1", "Label36", "Συχνοτητα λειτουργιας σε (ΜΗΖ) :  f=",
         " Δωστε την συχνοτητα λειτουργιας σε ΜΗΖ"},
        {u.Text2, u.Label37, "Text2", "Label37", "Μεγαλη διαμετρος κεντρικου τμηματος στοιχειων σε (mm) :dmax=",
         "Δωστε την διαμετρο του χονδριτερου τμηματος των στοιχειων σε (mm) που ειναι στο μεσο (αποδεκτο και "
         "dmax=dmin=dκοινο)"},
        {u.Text3, u.Label38, "Text3", "Label38", "Μικρη διαμετρος ακραιου τμηματος στοιχειων σε (mm): dmin",
         "Δωστε την διαμετρο του λεπτοτερου τμηματος των στοιχειων σε (mm) που ειναι στο ακρο  (αποδεκτο και "
         "dmax=dmin=dκοινο)"},
        {u.Text4, u.Label39, "Text4", "Label39",
         "Διαμετρος κυκλικης ή πλευρα τετραγωνικης, διατομης δοκου σε (mm): dδ=",
         "Δωστε την διαμετρο ή την πλευρα της μεταλλικης δοκου στηριξης στων στοιχειων για να γινη η σχετικη "
         "επιμηκυνσης των στοιχειων λογω της παρουσιας της μεταλλικη δοκου."},
    };
    // Each input row sits kRow below the previous one, and its caption is placed 30 twips lower to
    // line up with the box text.
    double top = kInputTop;
    for (const Input &i : inputs) {
        i.caption = form.label(QString::fromUtf8(i.captionName), 120, top + 30, kCaptionW, 255,
                               QString::fromUtf8(i.captionText));
        i.caption->setAlignment(rf::Label::RightJustify);
        i.box = form.textBox(QString::fromUtf8(i.boxName), kBoxLeft, top, kBoxW, 315);
        i.box->setToolTip(QString::fromUtf8(i.tip));
        top += kRow;
    }

    // ---- options -----------------------------------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 6420, 7740, 600,
                          QStringLiteral("Ολικο πληθος στοιχειων κεραιας Ν"));
    // This array must list the options in the same order as kYagiCounts, because the loop pairs
    // them by index and writes exactly 8 of each.
    rf::OptionButton **countOptions[] = {&u.Option10, &u.Option1, &u.Option11, &u.Option2,
                                         &u.Option3,  &u.Option4, &u.Option6,  &u.Option5};
    double left = 180;
    for (int i = 0; i < 8; ++i) {
        const CountOption &c = kYagiCounts[i];
        rf::OptionButton *o = form.option(QString::fromUtf8(c.name), left, 270, 900, 255, QString::fromUtf8(c.caption),
                                          false, u.Frame1);
        o->setToolTip(QString::fromUtf8(c.tip));
        // The clear flag is copied per option, so only the options marked to clear empty the
        // results before recomputing.
        o->Click = [this, clears = c.clears] { countClicked(clears); };
        *countOptions[i] = o;
        left += 945;
    }

    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 7140, 5400, 1140,
                          QStringLiteral("Τροπος στερεωσης των στοιχειων στην μεταλλικη δοκο στηριξης"));
    // This makes one mounting option inside Frame2 at the given top offset, all at the same left
    // edge and width.
    auto mounting = [&](const char *name, double optionTop, const char *caption, const char *tip) {
        rf::OptionButton *o = form.option(QString::fromUtf8(name), 120, optionTop, 5160, 255,
                                          QString::fromUtf8(caption), false, u.Frame2);
        o->setToolTip(QString::fromUtf8(tip));
        return o;
    };
    u.Option7 = mounting("Option7", 270, "Mονωμενα πανω απο την  δοκο",
                         "Τα στοιχεια θα ειναι μονωμενα πανω απο την δοκο με παχος μονωτικου >= την διαμετρο του "
                         "στοιχειου ή περαστα σε μονωτικη δοκο πχ PVC,Plexiglass κλπ . ΟΥΔΕΜΙΑ ΠΡΟΣΑΥΞΗΣΗ");
    u.Option9 = mounting("Option9", 540, "Σε επαφη πανω απο κυκλικη δοκο , ή  περαστα κονωμενα",
                         "Τα στοιχεια εναι ή 1) Σε επαφη πανω απο την ματαλλικη δοκο ή 2) Περαστα στην μεταλλικη "
                         "δοκο μεσω μονωτικων δακτυλιων για να μην ερχονται σε επαφη με την μεταλλικη δοκο.ΜΙΚΡΗ "
                         "ΠΡΟΣΑΥΞΗΣΗ");
    u.Option8 = mounting("Option8", 810, "Περαστα εν επαφη με δοκο",
                         "Ταστοιχεια εινα περαστα στη μεταλλικη δοκο στηριξης  ΜΕΓΙΣΤΗ ΠΡΟΣΑΥΞΗΣΗ");
    // Option9, the middle option, shows the contact-and-rings sketch, while Option8 shows the
    // through-the-boom sketch.
    u.Option7->Click = [this] { mountingClicked(yagi::MountingPicture::Insulated); };
    u.Option8->Click = [this] { mountingClicked(yagi::MountingPicture::Through); };
    u.Option9->Click = [this] { mountingClicked(yagi::MountingPicture::ContactAndRings); };

    // ---- buttons -------------------------------------------------------------------------------
    u.Command1 = form.button(QStringLiteral("Command1"), 5640, 7200, 2220, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command1->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε τα στοιχεια της κεραιας."));
    u.Command1->setBackColor(kYagiButton);
    u.Command1->setFontBold(true);
    u.Command2 = form.button(QStringLiteral("Command2"), 5640, 7785, 2220, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ "));
    u.Command2->setToolTip(
        QStringLiteral("Πατειστε εδω για να καθαρισεται τα προηγουμενα υπολογισθεντα στοιχεια."));
    u.Command1->Click = [this] { Command1_Click(); };
    // The clear button only empties the results; it does not recompute.
    u.Command2->Click = [this] { ClearResults(); };

    u.Label55 = form.label(
        QStringLiteral("Label55"), 120, 8460, 7740, 1200,
        QStringLiteral("Πειραματικα προεκυψε οτι η παρουσα σχεδιαση δουλευει μεχρι τους 450 ΜΗΖ , για υψηλοτερες "
                       "συχνοτητες προτεινουμε την σχεδιαση του DL6WU ,  εφαρμογη  1.4.8"));
    u.Label55->setWordWrap(true);
    u.Label55->setForeColor(Qt::darkRed);

    // ---- results -------------------------------------------------------------------------------
    auto result = [&](rf::Label *&caption, const char *captionName, const char *text, rf::Label *&value,
                      const char *valueName, double rowTop) {
        caption = form.label(QString::fromUtf8(captionName), kRightLeft, rowTop + 30, 4500, 255,
                             QString::fromUtf8(text));
        caption->setAlignment(rf::Label::RightJustify);
        const QString name = QString::fromUtf8(valueName);
        value = form.label(name, kRightLeft + 4620, rowTop, 2160, 315, name);
        value->setBackColor(kYagiResult);
        value->setBorder(true);
        value->setFontBold(true);
        value->setAlignment(rf::Label::Center);
    };
    // The result rows share the input rows' tops, so each result lines up with an input box.
    result(u.Label41, "Label41", "Συνολικο πληθος στοιχειων κεραιας: Ν=", u.Label40, "Label40", kInputTop);
    result(u.Label42, "Label42", "Μηκος δοκου στηριξεως στοιχειων  σε (cm): =", u.Label34, "Label34",
           kInputTop + kRow);
    result(u.Label44, "Label44", "Απολαβη κεραιας σε  (dbd) : G=", u.Label43, "Label43", kInputTop + 2 * kRow);
    u.Label45 = form.label(QStringLiteral("Label45"), kRightLeft, kInputTop + 3 * kRow + 30, 4500, 255,
                           QStringLiteral("Σχεδιαση:"));
    u.Label45->setAlignment(rf::Label::RightJustify);
    u.Label53 = form.label(QStringLiteral("Label53"), kRightLeft + 4620, kInputTop + 3 * kRow + 30, 2160, 255,
                           QStringLiteral("Label53"));
    u.Label53->setAlignment(rf::Label::Center);
    u.Label53->setFontBold(true);
    u.Label53->setForeColor(Qt::darkBlue);

    // ---- the three mounting sketches, each under its olive cover ------------------------------
    yagi::MountingLabelNames sketchLabels;
    sketchLabels.insulatorThickness = QStringLiteral("Label46");
    sketchLabels.insulatedDmin = QStringLiteral("Label47");
    sketchLabels.throughCaption = QStringLiteral("Label49");
    sketchLabels.throughDmin = QStringLiteral("Label50");
    sketchLabels.throughDmax = QStringLiteral("Label51");
    sketchLabels.contactCaption = QStringLiteral("Label52");
    sketchLabels.ringMaterial = QStringLiteral("Label56");
    sketchLabels.ringsDmax = QStringLiteral("Label57");
    sketchLabels.ringsDmin = QStringLiteral("Label58");
    // Each sketch sits under an olive cover; mountingClicked uncovers the chosen one.
    u.pictures.build(form, kSketchLeft, kSketchTop, sketchLabels, {kYagiOlive, 0});
}

void Form170::Form_Load()
{
    Ui &u = ui_;
    // Stored values are taken as they are: a refused one shows the check's
    // message at the first press below.
    Freq = rf::val(ReadIniValue(kYagiSection, QStringLiteral("f")));
    dmax_ = rf::val(ReadIniValue(kYagiSection, QStringLiteral("dmax")));
    dmin_ = rf::val(ReadIniValue(kYagiSection, QStringLiteral("dmin")));
    dboom_ = rf::val(ReadIniValue(kYagiSection, QStringLiteral("dboom")));
    u.Text1->setText(rf::numText(Freq));
    u.Text2->setText(rf::numText(dmax_));
    u.Text3->setText(rf::numText(dmin_));
    u.Text4->setText(rf::numText(dboom_));
    u.Option10->setValue(true);   // computes
    u.Option7->setValue(true);    // shows sketch 1, computes
    Command1_Click();
}

void Form170::Form_Unload()
{
    // The values of the last press, not what the boxes show now.
    WriteIniValue(kYagiSection, QStringLiteral("f"), rf::numText(f_));
    WriteIniValue(kYagiSection, QStringLiteral("dmax"), rf::numText(dmax_));
    WriteIniValue(kYagiSection, QStringLiteral("dmin"), rf::numText(dmin_));
    WriteIniValue(kYagiSection, QStringLiteral("dboom"), rf::numText(dboom_));
}

// The option is looked up by control name. It returns 0 when no option is set, and Command1_Click
// then stops without a design.
int Form170::selectedCount()
{
    for (const CountOption &c : kYagiCounts)
        if (ctl<rf::OptionButton>(QString::fromUtf8(c.name))->value())
            return c.n;
    return 0;
}

// The options are tested in the order Option7, Option8, Option9. None is returned only when none
// of the three is set.
Mounting Form170::selectedMounting() const
{
    const Ui &u = ui_;
    if (u.Option7->value())
        return Mounting::Insulated;
    if (u.Option8->value())
        return Mounting::Through;
    if (u.Option9->value())
        return Mounting::OnTopOrRings;
    return Mounting::None;
}

// This is the single computation path: Form_Load, option clicks, file loading and the button all
// end here.
void Form170::Command1_Click()
{
    Ui &u = ui_;
    // Kept as typed before any check: the settings and the hand-offs carry
    // them even when the press is refused.
    f_ = rf::val(u.Text1->text());
    Freq = f_;
    dmax_ = rf::val(u.Text2->text());
    dmin_ = rf::val(u.Text3->text());
    dboom_ = rf::val(u.Text4->text());
    // A thin end of no diameter (or less) would make the taper ratio divide
    // by zero or turn negative and every element 0 cm long.
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε συχνοτητα σε (MHZ)    f >0 ")) ||
        !rf::inputOk(dmax_ >= dmin_, QStringLiteral(" Δωστε διαμετρο στοιχειων σε (mm) dmax>dmin ")) ||
        !rf::inputOk(dmin_ > 0, QStringLiteral(" Δωστε διαμετρο στοιχειων σε (mm) dmin>0 ")) ||
        !rf::inputOk(dboom_ > 0, QStringLiteral(" Δωστε διαμετρο δοκου στηριξης σε (mm) dδ > 0 ")))
        return;
    const int n = selectedCount();
    if (n == 0)
        return;

    yagi_nbs::DesignInputs in;
    in.f = f_;
    in.dmax = dmax_;
    in.dmin = dmin_;
    in.dboom = dboom_;
    in.count = n;
    in.mounting = selectedMounting();
    // The previous design's boom correction is passed in, so a new computation can start from the
    // last one.
    in.previousBoomCorrection = design_.BoomCorrection;
    const yagi_nbs::Design d = yagi_nbs::computeDesign(in);
    // An element as thick as a third of a wavelength puts the scaling's
    // divisor at zero: nothing of such a run is shown.
    rf::requireSoundArithmetic();

    // Lamda, design_ and dmean_ change only after the arithmetic check passes, so the hand-offs
    // keep the last sound design.
    Lamda = d.Lamda;
    HideYagiDrawing();
    ShowYagiDrawing(n);
    u.Label53->setCaption(QString());
    u.Label53->setCaption(d.caption);
    design_ = d;
    dmean_ = d.Dmean;

    u.Label34->setCaption(rf::fmt(d.BoomLength, kYagiCm));
    u.Label40->setCaption(rf::fmt(d.ElementCount, QStringLiteral("### στοιχεια")));
    u.Label43->setCaption(rf::fmt(d.GainDbd, QStringLiteral("#0.00 dbd")));
    const QString mask = QStringLiteral("####0.0");
    // Every row is written, 0.0 for the elements and spacings this design
    // does not have, as the other Yagi designers do.
    for (int k = 1; k <= yagi::kMaxRowElements; ++k)
        u.rows.length(k)->setCaption(rf::fmt(k <= n ? d.shownLength(k) : 0.0, mask));
    for (int j = 1; j <= yagi::kMaxRowSpacings; ++j)
        u.rows.spacing(j)->setCaption(rf::fmt(j < n ? d.Spacing[j - 1] : 0.0, mask));
}

// This clears the drawing captions, boom length, count and gain. The design label Label53 keeps
// its text.
void Form170::ClearResults()
{
    Ui &u = ui_;
    u.rows.clearCaptions();
    for (rf::Label *l : {u.Label34, u.Label40, u.Label43})
        l->setCaption(QString());
}

void Form170::HideYagiDrawing()
{
    ui_.rows.hideAll();
    ui_.Line1->setVisibleFlag(false);
}

void Form170::ShowYagiDrawing(int n) { ui_.rows.show(n); }

// The clear flag comes from the option's kYagiCounts entry. Either way a new computation follows.
void Form170::countClicked(bool clearFirst)
{
    if (clearFirst)
        ClearResults();
    Command1_Click();
}

// The sketch is uncovered before computing, so it changes even when the computation is refused.
void Form170::mountingClicked(yagi::MountingPicture sketch)
{
    ui_.pictures.uncover(sketch);
    Command1_Click();
}

// ---- data files --------------------------------------------------------------------------------
void Form170::mnuOpenFileItem_Click()
{
    // Label48 shows the chosen path. A cancelled dialog leaves it empty and returns without
    // reading anything.
    Ui &u = ui_;
    const QString path = rf::fileDialogs().openFile(&form(), QStringLiteral("Ανοιγμα Αρχειου"), kYagiFilter);
    u.Label48->setCaption(path);
    if (path.isEmpty())
        return;
    // The file holds f, the mean diameter dst and the boom diameter, and these go into Freq,
    // dmean_ and dboom_ before the boxes are written.
    Freq = rf::val(ReadDatFileValue(kYagiSection, QStringLiteral("f"), path));
    dmean_ = rf::val(ReadDatFileValue(kYagiSection, QStringLiteral("dst"), path));
    dboom_ = rf::val(ReadDatFileValue(kYagiSection, QStringLiteral("dboom"), path));
    u.Text1->setText(rf::numText(Freq));
    // The file keeps one element diameter: it stands for both ends.
    u.Text2->setText(rf::numText(dmean_));
    u.Text3->setText(rf::numText(dmean_));
    u.Text4->setText(rf::numText(dboom_));
    // Command1_Click reads the boxes just written, so it also sets f_, dmax_ and dmin_ from the
    // file.
    Command1_Click();
}

void Form170::mnuSaveAsItem_Click()
{
    Ui &u = ui_;
    const QString path = rf::fileDialogs().saveFile(&form(), QStringLiteral("Αποθηκευση ως..."), kYagiFilter);
    u.Label48->setCaption(path);
    if (path.isEmpty())
        return;
    // f_ is the value of the last press, even a refused one, while dmean_ comes only from the last
    // design that passed.
    WriteDatFileValue(kYagiSection, QStringLiteral("f"), rf::numText(f_), path);
    WriteDatFileValue(kYagiSection, QStringLiteral("dst"), rf::numText(dmean_), path);
    WriteDatFileValue(kYagiSection, QStringLiteral("dboom"), rf::numText(dboom_), path);
}

// ---- matching hand-offs: the page's own frequency and last design ---------------------------
// Gamma and beta hand on this page's own mask and factors; the other five
// are the main designer's hand-offs.
void Form170::mnugammaItem_Click() { Form162b::fromYagi(f_, dmean_, rf::fmt(drivenLength(), kYagiCm)); }
// Every hand-off uses f_ and dmean_ from the last press, not the boxes, and design_ for the
// resistance and boom.
void Form170::mnuWmegaItem_Click() { yagi_handoffs::omega(f_, dmean_, drivenLength()); }
void Form170::mnuBitaItem_Click()
{
    // The beta-matched element is 0.978 of the resonant length; each half 0.489.
    Form163::fromYagi(f_, dmean_, design_.InputResistance, drivenLength() * 0.978, drivenLength() * 0.489);
}
void Form170::mnuHairpinItem_Click()
{
    yagi_handoffs::hairpin(f_, dmean_, design_.InputResistance, drivenLength());
}
void Form170::mnuClemensItem_Click() { yagi_handoffs::clemens(f_, dmean_, drivenLength()); }
void Form170::mnuDeltaItem_Click() { yagi_handoffs::delta(f_, dmean_, drivenLength()); }
// The boom length of the last design goes to the line-section page in cm.
void Form170::mnuDambrelItem_Click() { yagi_handoffs::lineSection(f_, design_.BoomLength); }

// Registers the page so that the application can create it by name.
RF_REGISTER_PAGE(Form170);
