/*
 * Builds and runs a Yagi-Uda designer laid out in twips: an element drawing, four input boxes,
 * element-count and mounting options, result labels, mounting pictures and a menu of matching and
 * stacking pages. Form_Load restores the four inputs from the settings, falling back to a default
 * set, chooses N = 2 and insulated mounting and clicks Command1. Command1_Click checks the boxes,
 * then runs the dl6wu steps on one design record, writing each result as soon as it is known, and
 * only at the end stores the design and the inputs. The menu hand-offs and Form_Unload use only
 * those stored values, and each count or mounting choice recomputes at once.
 */
#include "pages/yagi/Form170b.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "lib/settings.h"
#include "pages/yagi/yagi_handoffs.h"
#include "platform/numbers.h"

#include <QFontMetricsF>

namespace {
const QString kSection170b = QStringLiteral("ATFormas170bYagiUda");
// The keys, kDefaults170b and the value arrays in Form_Load and Form_Unload all follow the order
// f, dmax, dmin, dboom, so adding or moving an input means changing all of them together.
const char *const kKeys170b[] = {"f", "dmax", "dmin", "dboom"};
constexpr Form170b::Inputs kDefaults170b = {2450, 2, 2, 5};

const QColor kValueBlue170b(0, 0, 160);
const QColor kResultBack170b(255, 255, 225);

// Width in twips of a caption in the page font.
double textWidth170b(const QString &text)
{
    // horizontalAdvance gives pixels, and × 15 turns them into twips at 15 per pixel: a 200-pixel
    // caption comes out 3000 twips wide.
    return QFontMetricsF(rf::pageFont()).horizontalAdvance(text) * 15;
}
} // namespace

void Form170b::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.4.1b  Υπολογισμος κεραιων Yagi-Uda  "));
    form.setClientSize(15240, 10080);
    addFileMenu();
    Ui &u = ui_;

    // ---- the hand-offs of the design -----------------------------------------------------------
    u.mnuMatchItem = form.menu(QStringLiteral("mnuMatchItem"), QStringLiteral("Προσαρμογες"));
    // Each row names the Ui field to fill, the item's name and caption, and the member function
    // its Click calls; the rows' order is the menu's order.
    const struct {
        rf::MenuItem **item;
        const char *name, *caption;
        void (Form170b::*handler)();
    } matching[] = {
        {&u.mnuGammaItem, "mnuGammaItem", "1.  Προσαρμογη Γαμμα", &Form170b::mnugammaItem_Click},
        {&u.mnuWmegaItem, "mnuWmegaItem", "2.  Προσαρμογη Ωμεγα", &Form170b::mnuWmegaItem_Click},
        {&u.mnuBitaItem, "mnuBitaItem", "3.  Προσαρμογη Βητα", &Form170b::mnuBitaItem_Click},
        {&u.mnuHairpinItem, "mnuHairpinItem", "4.  Προσαρμογη Φουρκετας ", &Form170b::mnuHairpinItem_Click},
        {&u.mnuClemensItem, "mnuClemensItem", "5.  Προσαρμογη  Clemen's", &Form170b::mnuClemensItem_Click},
        {&u.mnuDambrelItem, "mnuDambrelItem", "6.  Προσαρμογη με τμημα διπλης γραμμης κατα μηκος της δοκου",
         &Form170b::mnuDambrelItem_Click},
        {&u.mnuDeltaItem, "mnuDeltaItem", "7.  Προσαρμογη Δελτα", &Form170b::mnuDeltaItem_Click},
        {&u.mnuFoldedItem, "mnuFoldedItem", "8.  Προσαρμογη αναδιπλωμενου Διπολου", &Form170b::mnuFoldedItem_Click},
    };
    int separator = 2;
    // Each row adds its item and binds its Click to the row's member function, captured by value
    // so every item keeps its own handler after the loop.
    for (const auto &m : matching) {
        // Separators go before every item but the first and are numbered from 2: the eight items
        // get seven separators, mnuTipota2Item … mnuTipota8Item.
        if (m.item != &u.mnuGammaItem)
            u.mnuMatchItem->add(QStringLiteral("mnuTipota%1Item").arg(separator++), QStringLiteral("-"));
        *m.item = u.mnuMatchItem->add(QString::fromUtf8(m.name), QString::fromUtf8(m.caption));
        (*m.item)->Click = [this, h = m.handler] { (this->*h)(); };
    }
    u.mnuStackingItem = form.menuCommand(QStringLiteral("mnuStackingItem"), QStringLiteral("Κεραιες σε φαση"));
    u.mnuStackingItem->Click = [this] { mnuStackingItem_Click(); };

    // ---- the element drawing ---------------------------------------------------------------
    u.Label49 = form.label(QStringLiteral("Label49"), 120, 60, 6000, 255,
                           QStringLiteral("Προσοχη : Ολες  οι διαστασεις ειναι σε cm"));
    u.Label49->setFontBold(true);
    u.Label49->setForeColor(QColor(192, 0, 0));
    yagi::ElementRowsLayout rows;   // green reflector, red driven element, blue directors, 840 twips apart
    u.rows.build(form, rows);

    // ---- inputs ------------------------------------------------------------------------------
    u.Label38 = form.label(QStringLiteral("Label38"), 120, 4380, 2400, 255, QStringLiteral("ΔΕΔΟΜΕΝΑ"));
    u.Label38->setFontBold(true);
    constexpr double captionLeft = 120, boxW = 1080, boxH = 285;
    constexpr double rowTop[] = {4740, 5130, 5520, 5910};
    // The frequency box stands in the blanks after "f=", the band after "(+/-)".
    const QString fCaption = QStringLiteral("Συχνοτητα λειτουργιας σε (ΜΗΖ) :  f=");
    // The 52 blanks reserve room inside the caption for the frequency box, so Text1 sits just
    // after "f=" and Label60 just after "(+/-)"; both positions come from measured text widths, so
    // changing these captions or the page font moves them along.
    const QString blanks(52, QLatin1Char(' '));
    u.Label35 = form.label(QStringLiteral("Label35"), captionLeft, rowTop[0], 7800, 255,
                           fCaption + blanks + QStringLiteral("(+/-)"));
    const double fBoxLeft = captionLeft + textWidth170b(fCaption) + 60;
    // Each box stands 30 twips above its caption row and is 285 high against the caption's 255.
    u.Text1 = form.textBox(QStringLiteral("Text1"), fBoxLeft, rowTop[0] - 30, boxW, boxH);
    u.Text1->setToolTip(QStringLiteral(" "));
    u.Label60 = form.label(QStringLiteral("Label60"),
                           captionLeft + textWidth170b(fCaption + blanks + QStringLiteral("(+/-)")) + 60, rowTop[0],
                           1320, 255);
    u.Label60->setFontBold(true);
    u.Label60->setForeColor(kValueBlue170b);

    const QString captions[] = {
        QStringLiteral("Μεγαλη διαμετρος κεντρικου τμηματος στοιχειων σε (mm) :dmax="),
        QStringLiteral("Μικρη διαμετρος ακραιου τμηματος στοιχειων σε (mm): dmin="),
        QStringLiteral("Διαμετρος κυκλικης ή πλευρα τετραγωνικης, διατομης δοκου σε (mm): dδ="),
    };
    // The box column starts 90 twips after the widest of the three captions, so Text2 … Text4 line
    // up in one column whatever their captions' lengths.
    double column = 0;
    for (const QString &c : captions)
        column = std::max(column, textWidth170b(c));
    const double boxLeft = captionLeft + column + 90;
    const char *captionNames[] = {"Label36", "Label55", "Label37"};
    const char *boxNames[] = {"Text2", "Text3", "Text4"};
    rf::Label **captionLabels[] = {&u.Label36, &u.Label55, &u.Label37};
    rf::TextBox **boxes[] = {&u.Text2, &u.Text3, &u.Text4};
    // Row 0 belongs to the frequency, so caption i takes row i + 1.
    for (int i = 0; i < 3; ++i) {
        *captionLabels[i] = form.label(QString::fromUtf8(captionNames[i]), captionLeft, rowTop[i + 1], column + 60,
                                       255, captions[i]);
        *boxes[i] = form.textBox(QString::fromUtf8(boxNames[i]), boxLeft, rowTop[i + 1] - 30, boxW, boxH);
    }
    u.Text4->setToolTip(QStringLiteral(
        "Δωστε την διαμετρο ή την πλευρα της μεταλλικης δοκου στηριξης στων στοιχειων για να γινη η σχετικη "
        "επιμηκυνσης των στοιχειων λογω της παρουσιας της μεταλλικη δοκου."));

    // ---- element count ------------------------------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 6360, 7800, 660,
                          QStringLiteral("Ολικο πληθος στοιχειων κεραιας Ν"));
    const struct {
        const char *name;
        const char *caption;
        int n;
        rf::OptionButton **option;
    } counts[] = {
        {"Option10", "N=2", 2, &u.Option10}, {"Option1", "N=3", 3, &u.Option1},
        {"Option11", "Ν=4", 4, &u.Option11},   // a Greek capital Nu
        {"Option2", "N=5", 5, &u.Option2},     {"Option3", "N=6", 6, &u.Option3},
        {"Option4", "N=12", 12, &u.Option4},   {"Option21", "N=15", 15, &u.Option21},
        {"Option5", "N=17", 17, &u.Option5},
    };
    // The eight options stand 945 twips apart from 180; the last starts at 180 + 7 × 945 = 6795
    // and ends at 7680, inside the 7800-wide frame.
    for (int i = 0; i < 8; ++i) {
        rf::OptionButton *o = form.option(QString::fromUtf8(counts[i].name), 180 + i * 945, 270, 885, 285,
                                          QString::fromUtf8(counts[i].caption), false, u.Frame1);
        o->setToolTip(QStringLiteral("Αφορα κεραια %1 στοιχειων").arg(counts[i].n));
        // Every count option goes through countChosen, which clears the results before
        // recomputing.
        o->Click = [this] { countChosen(); };
        *counts[i].option = o;
    }

    // ---- mounting -----------------------------------------------------------------------------
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 7140, 7800, 1440,
                          QStringLiteral("Τροπος στερεωσης των στοιχειων στην μεταλλικη δοκο στηριξης"));
    u.Option7 = form.option(QStringLiteral("Option7"), 120, 300, 4920, 285,
                            QStringLiteral("Mονωμενα πανω απο την  δοκο"), false, u.Frame2);
    u.Option7->setToolTip(QStringLiteral(
        "Τα στοιχεια θα ειναι μονωμενα πανω απο την δοκο με παχος μονωτικου >= την διαμετρο του στοιχειου ή περαστα "
        "σε μονωτικη δοκο πχ PVC,Plexiglass κλπ . ΟΥΔΕΜΙΑ ΠΡΟΣΑΥΞΗΣΗ"));
    u.Option9 = form.option(QStringLiteral("Option9"), 120, 660, 4920, 285,
                            QStringLiteral("Σε επαφη πανω απο κυκλικη δοκο   , ή Περαστα μονωμενα "), false, u.Frame2);
    u.Option9->setToolTip(QStringLiteral(
        "Τα στοιχεια εναι ή 1) Σε επαφη πανω απο την ματαλλικη δοκο ή 2) Περαστα στην μεταλλικη δοκο μεσω "
        "μονωτικων δακτυλιων για να μην ερχονται σε επαφη με την μεταλλικη δοκο.ΜΙΚΡΗ ΠΡΟΣΑΥΞΗΣΗ"));
    u.Option28 = form.option(QStringLiteral("Option28"), 120, 1020, 4920, 285,
                             QStringLiteral("Περαστα σε επαφη με την δοκο "), false, u.Frame2);
    u.Frame6 = form.frame(QStringLiteral("Frame6"), 5280, 360, 2340, 840, QStringLiteral("Προσαυξηση="), u.Frame2);
    u.Label51 = form.label(QStringLiteral("Label51"), 180, 360, 1980, 285, QString(), u.Frame6);
    u.Label51->setAlignment(rf::Label::Center);
    u.Label51->setFontBold(true);
    u.Label51->setForeColor(kValueBlue170b);
    // Each option uncovers its own picture and recomputes; the mounting used in the computation
    // comes from chosenMounting, where Option9 means Half and Option28 Full.
    u.Option7->Click = [this] { mountingChosen(yagi::MountingPicture::Insulated); };
    u.Option9->Click = [this] { mountingChosen(yagi::MountingPicture::ContactAndRings); };
    u.Option28->Click = [this] { mountingChosen(yagi::MountingPicture::Through); };

    // ---- buttons ------------------------------------------------------------------------------
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 8760, 3840, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command1->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε τα στοιχεια της κεραιας."));
    u.Command1->setFontBold(true);
    u.Command2 = form.button(QStringLiteral("Command2"), 4080, 8760, 3840, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ "));
    u.Command2->setToolTip(
        QStringLiteral("Πατειστε εδω για να καθαρισεται τα προηγουμενα υπολογισθεντα στοιχεια."));

    // ---- results: captions right-aligned to the value column ------------------------------------
    constexpr double resultTop = 5220, resultPitch = 300, valueLeft = 13200, valueW = 1920;
    // Captions run from 8040 and end 60 twips before the value column at 13200, a width of 13200 -
    // 60 - 8040 = 5100, so right alignment puts each caption's end against its value.
    const struct {
        const char *captionName, *caption, *valueName;
        rf::Label **captionLabel, **value;
    } results[] = {
        {"Label39", "Συνολικο πληθος στοιχειων κεραιας: Ν=", "Label40", &u.Label39, &u.Label40},
        {"Label41", "Μηκος δοκου στηριξεως στοιχειων  σε (cm): =", "Label34", &u.Label41, &u.Label34},
        {"Label42", "Απολαβη κεραιας σε  (dbd) : G=", "Label43", &u.Label42, &u.Label43},
        {"Label58", "Ευρος δεσμης  (στα -3db) ,περιπου σε (μοιρες)  φE=", "Label59", &u.Label58, &u.Label59},
        {"Label63", "Ευρος δεσμης  (στα -3db) ,περιπου σε (μοιρες)  φH=", "Label64", &u.Label63, &u.Label64},
        {"Label62", "Tα μηκη των στοιχειων να κοπουν με ακριβεια :  +/-", "Label61", &u.Label62, &u.Label61},
    };
    // Rows are 300 twips apart from 5220, so the sixth starts at 6720; each value label stands 15
    // twips higher than its caption and is 30 taller.
    for (int i = 0; i < 6; ++i) {
        const double top = resultTop + i * resultPitch;
        rf::Label *caption = form.label(QString::fromUtf8(results[i].captionName), 8040, top, valueLeft - 60 - 8040,
                                        255, QString::fromUtf8(results[i].caption));
        caption->setAlignment(rf::Label::RightJustify);
        rf::Label *value = form.label(QString::fromUtf8(results[i].valueName), valueLeft, top - 15, valueW, 285);
        value->setFontBold(true);
        value->setForeColor(kValueBlue170b);
        value->setBackColor(kResultBack170b);
        value->setBorder(true);
        *results[i].captionLabel = caption;
        *results[i].value = value;
    }

    // The pictures start at y 7050, just below the last result row, which ends at 6720 + 255 =
    // 6975.
    u.pictures.build(form, 8400, 7050);

    // The narrow button at the top of the result area, the way to the page
    // of the reference designs.
    u.Command3 = form.button(QStringLiteral("Command3"), 10860, 4680, 75, 495, QStringLiteral("Command3"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
}

void Form170b::Form_Load()
{
    Ui &u = ui_;
    // The four values are read into remembered_ in key order, each through rf::val.
    double *values[] = {&remembered_.f, &remembered_.dmax, &remembered_.dmin, &remembered_.dboom};
    for (int i = 0; i < 4; ++i)
        *values[i] = rf::val(ReadIniValue(kSection170b, QString::fromUtf8(kKeys170b[i])));
    // One value missing or unusable and the whole set is the default one.
    if (remembered_.f <= 0 || remembered_.dmax <= 0 || remembered_.dmin <= 0 || remembered_.dboom <= 0)
        remembered_ = kDefaults170b;
    // Freq takes the restored frequency before the first computation.
    Freq = remembered_.f;
    u.Text1->setText(rf::numText(remembered_.f));
    u.Text2->setText(rf::numText(remembered_.dmax));
    u.Text3->setText(rf::numText(remembered_.dmin));
    u.Text4->setText(rf::numText(remembered_.dboom));
    // N = 2 and insulated mounting are chosen before the click, so Command1_Click finds a count
    // and a mounting.
    u.Option10->setValue(true);
    u.Option7->setValue(true);
    u.Command1->click();
}

void Form170b::Form_Unload()
{
    // The values saved are those of the last computation that ran to the end, or the ones restored
    // at load, never the boxes' current text.
    const double values[] = {remembered_.f, remembered_.dmax, remembered_.dmin, remembered_.dboom};
    for (int i = 0; i < 4; ++i)
        WriteIniValue(kSection170b, QString::fromUtf8(kKeys170b[i]), rf::numText(values[i]));
}

// The table pairs each option with its N; with no option chosen the count is 0.
int Form170b::chosenCount()
{
    Ui &u = ui_;
    const std::pair<rf::OptionButton *, int> counts[] = {{u.Option10, 2}, {u.Option1, 3},  {u.Option11, 4},
                                                         {u.Option2, 5},  {u.Option3, 6},  {u.Option4, 12},
                                                         {u.Option21, 15}, {u.Option5, 17}};
    for (const auto &[option, n] : counts)
        if (option->value())
            return n;
    return 0;
}

// With no mounting option chosen the result is Mounting::None.
dl6wu::Mounting Form170b::chosenMounting()
{
    Ui &u = ui_;
    if (u.Option7->value())
        return dl6wu::Mounting::Insulated;
    if (u.Option9->value())
        return dl6wu::Mounting::Half;
    if (u.Option28->value())
        return dl6wu::Mounting::Full;
    return dl6wu::Mounting::None;
}

void Form170b::Command1_Click()
{
    Ui &u = ui_;
    const Inputs in = {rf::val(u.Text1->text()), rf::val(u.Text2->text()), rf::val(u.Text3->text()),
                       rf::val(u.Text4->text())};
    // Freq is written before the checks, so it takes the box's value even when a check then
    // rejects the input.
    Freq = in.f;
    const QString dminText = QStringLiteral(" Δωστε διαμετρο στοιχειων σε (mm) dmin <= dmax ");
    // The checks stop at the first failure, so only one message appears; dmin is checked twice
    // with one message, first > 0 and then ≤ dmax, so dmin 3 with dmax 2 fails the second.
    if (!rf::inputOk(in.f > 0, QStringLiteral(" Δωστε συχνοτητα σε (MHZ)    f >0 MhZ ")) ||
        !rf::inputOk(in.dmax > 0, QStringLiteral(" Δωστε διαμετρο στοιχειων σε (mm) dmax>0 ")) ||
        !rf::inputOk(in.dmin > 0, dminText) || !rf::inputOk(in.dmin <= in.dmax, dminText) ||
        !rf::inputOk(in.dboom > 0, QStringLiteral(" Δωστε διαμετρο δοκου στηριξης σε (mm) dδ > 0 ")))
        return;

    // Each result is written as soon as it is known, so a fault further on
    // leaves the band, the tolerance and the correction it reached.
    const int n = chosenCount();
    // mainStart receives the inputs, the chosen count and mounting, and also design_, the last
    // stored design.
    dl6wu::MainDesign r = dl6wu::mainStart({in.f, in.dmax, in.dmin, in.dboom, n, chosenMounting()}, design_);
    Lamda = r.lambda;
    u.Label60->setCaption(rf::fmt(r.band, QStringLiteral("####0.0 MHZ")));
    u.Label61->setCaption(rf::fmt(r.tolerance, QStringLiteral("#####0.00 mm")));
    dl6wu::mainCorrection(r);
    u.Label51->setCaption(rf::fmt(r.c, QStringLiteral("####0.00 cm")));
    // The drawing's rows are rebuilt for n only when referenceDesign(n) holds; otherwise the rows
    // already shown stay as they are.
    if (dl6wu::referenceDesign(n)) {
        HideElementRows();
        ShowElementRows(n);
    }
    // The remaining dl6wu steps run in this order on the same record r, each before the results it
    // yields are written.
    dl6wu::mainReference(r);
    dl6wu::mainLengths(r);
    dl6wu::mainBeamwidthE(r);
    u.Label59->setCaption(rf::fmt(r.phiE, QStringLiteral("####0.0 μοιρες")));
    dl6wu::mainBeamwidthH(r);
    u.Label64->setCaption(rf::fmt(r.phiH, QStringLiteral("####0.0 μοιρες")));
    u.Label34->setCaption(rf::fmt(r.boom, QStringLiteral("####0.00cm")));
    // The N shown comes from the design record r.
    u.Label40->setCaption(rf::fmt(r.n, QStringLiteral("### στοιχεια")));
    u.Label43->setCaption(rf::fmt(r.gain, QStringLiteral("#0.0 dbd")));
    const QString mask = QStringLiteral("####0.00");
    // Row k shows lengths[k - 1] and spacing j shows spacings[j - 1]: the rows are numbered from
    // 1, the arrays from 0.
    for (int k = 1; k <= dl6wu::kElements; ++k)
        u.rows.length(k)->setCaption(rf::fmt(r.lengths[k - 1], mask));
    for (int j = 1; j <= dl6wu::kSpacings; ++j)
        u.rows.spacing(j)->setCaption(rf::fmt(r.spacings[j - 1], mask));
    // Only a computation that went through to the end replaces what the
    // page stores and hands on.
    design_ = r;
    remembered_ = in;
}

void Form170b::Command2_Click() { ClearResults(); }

// Command3 opens Form170 by name.
void Form170b::Command3_Click() { rf::openPage(QStringLiteral("Form170")); }

void Form170b::countChosen()
{
    // Clearing first means nothing from the previous count remains on the page if the new
    // computation stops at a check.
    ClearResults();
    ui_.Command1->click();
}

void Form170b::mountingChosen(yagi::MountingPicture picture)
{
    // Unlike a count change, a mounting change recomputes without clearing first.
    ui_.pictures.uncover(picture);
    ui_.Command1->click();
}

// φH (Label64) is left as it was.
void Form170b::ClearResults()
{
    Ui &u = ui_;
    u.rows.clearCaptions();
    // The band (Label60) and the correction (Label51) are cleared along with the result values.
    for (rf::Label *l : {u.Label34, u.Label40, u.Label43, u.Label51, u.Label59, u.Label61, u.Label60})
        l->setCaption(QString());
}

void Form170b::HideElementRows() { ui_.rows.hideAll(); }

void Form170b::ShowElementRows(int n) { ui_.rows.show(n); }

// ---- hand-offs: the last computation that passed its checks, never the boxes ------------------
// remembered_ and design_ change together, so f and dboom always belong to
// the design whose lengths go with them.
void Form170b::mnugammaItem_Click() { yagi_handoffs::gamma(remembered_.f, design_.d, design_.lengths[1]); }
// Each hand-off passes lengths[1], the length shown in row 2, together with f from remembered_ and
// further values from design_.
void Form170b::mnuWmegaItem_Click() { yagi_handoffs::omega(remembered_.f, design_.d, design_.lengths[1]); }
void Form170b::mnuBitaItem_Click()
{
    yagi_handoffs::beta(remembered_.f, design_.d, design_.feedResistance, design_.lengths[1]);
}
void Form170b::mnuHairpinItem_Click()
{
    yagi_handoffs::hairpin(remembered_.f, design_.d, design_.feedResistance, design_.lengths[1]);
}
void Form170b::mnuClemensItem_Click() { yagi_handoffs::clemens(remembered_.f, design_.d, design_.lengths[1]); }
// The double-line section gets only the frequency and the boom length.
void Form170b::mnuDambrelItem_Click() { yagi_handoffs::lineSection(remembered_.f, design_.boom); }
void Form170b::mnuDeltaItem_Click() { yagi_handoffs::delta(remembered_.f, design_.d, design_.lengths[1]); }
void Form170b::mnuFoldedItem_Click()
{
    // Only the folded dipole gets the boom diameter, taken from remembered_, and the correction c.
    yagi_handoffs::foldedDipole(remembered_.f, remembered_.dboom, design_.d, design_.lengths[1], design_.c);
}
// Stacking gets the two beamwidths of the stored design.
void Form170b::mnuStackingItem_Click() { yagi_handoffs::stacking(remembered_.f, design_.phiE, design_.phiH); }

RF_REGISTER_PAGE(Form170b);
