/*
 * Builds and runs the page for stacking identical Yagi antennas. It lays out four drawing areas
 * and a middle column of inputs, rule choice and results, then fills the result labels from the
 * frequency, the two beamwidths and the two velocity factors. Form_Load writes start values into
 * the boxes and selects the 52/φ rule. Selecting that rule clicks Command1, so the page computes
 * once at load. Command1_Click reads every box back into the members before it checks or computes,
 * and both option buttons recompute through the same click. fromYagi lets another page fill three
 * boxes and show this one.
 */
#include "pages/yagi/Form3405.h"

#include "app/input_check.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

namespace {
// Colours of the page: results dark red on white, the 75 Ω harness red and
// the 50 Ω harness blue, as in the drawing.
const QColor kStackResult = rf::bgr(0x000080);
const QColor kStackLine75 = rf::bgr(0x0000C0);
const QColor kStackLine50 = rf::bgr(0xC00000);
const QColor kStackNote = rf::bgr(0xE0FFFF);

const QString kStackDistanceE = QStringLiteral("####0.000m=dΕ");   // Greek capital epsilon
const QString kStackDistanceH = QStringLiteral("####0.000m=dH");   // Latin H
const QString kStackLineLength = QStringLiteral("####0.000m");
} // namespace

// Creates every control once, in the order the page is drawn. The event handlers are wired only at
// the end, after all the controls they touch exist.
void Form3405::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.4.6  Συνδιασμοι ομοιων Κεραιων Yagi-Uda "));
    form.setClientSize(px(1016), px(672));
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();
    addHelpMenu();

    Ui &u = ui_;

    // A value label of the drawing: bold, on white so that it stays legible
    // over the lines it stands on.
    auto value = [&](const char *name, double l, double t, double w, const QColor &color = kStackResult) {
        rf::Label *v = form.label(QString::fromUtf8(name), px(l), px(t), px(w), px(16));
        v->setFontBold(true);
        v->setForeColor(color);
        v->setBackColor(rf::bgr(0xFFFFFF));
        v->setAlignment(rf::Label::Center);
        return v;
    };
    auto areaTitle = [&](const char *name, double l, double t, double w, const char *text) {
        rf::Label *title = form.label(QString::fromUtf8(name), px(l), px(t), px(w), px(16), QString::fromUtf8(text));
        title->setFontBold(true);
        return title;
    };
    // A velocity-factor frame: the line's impedance, "Vf=" and the box.
    auto velocityFrame = [&](const char *frame, double l, double t, const char *zLabel, const char *zText,
                             const char *zTip, const char *vfLabel, const char *vfText, const char *box,
                             rf::Label *&z, rf::Label *&vf, rf::TextBox *&text) {
        // The impedance label, the "Vf=" label and the box are returned through the reference
        // parameters, so each call fills three members of ui_ as well as returning the frame.
        rf::Frame *fr = form.frame(QString::fromUtf8(frame), px(l), px(t), px(150), px(66),
                                   QStringLiteral("2 Καλωδια λ/4"));
        z = form.label(QString::fromUtf8(zLabel), px(10), px(18), px(130), px(16), QString::fromUtf8(zText), fr);
        z->setToolTip(QString::fromUtf8(zTip));
        z->setFontBold(true);
        vf = form.label(QString::fromUtf8(vfLabel), px(10), px(40), px(36), px(16), QString::fromUtf8(vfText), fr);
        text = form.textBox(QString::fromUtf8(box), px(48), px(36), px(90), px(23), QString(), fr);
        text->setToolTip(QStringLiteral("Δωστε τον συντελεστη βραχυνσης της γραμης λ/4"));
        return fr;
    };

    // ---- 1) vertical stacking, with the two-antenna harness -------------------------------
    u.Label11 = areaTitle("Label11", 8, 4, 340, "1) Η μια κεραια υπερανω της αλλης  (Vertical Stacing)");
    u.Image1 = form.image(QStringLiteral("Image1"), px(8), px(22), px(340), px(306), QStringLiteral("Form3405_Image1.svg"));
    u.Label1 = value("Label1", 202, 144, 76);
    u.Label3 = value("Label3", 98, 106, 54, kStackLine75);
    u.Label4 = value("Label4", 98, 182, 54, kStackLine75);
    // Text2 in this frame is Vf1, the velocity factor of the two 75 Ω lines that Command1
    // multiplies into L75.
    u.Frame2 = velocityFrame("Frame2", 192, 254, "Label7", "Ζο=75Ω", "Κυματικη αντισταση γραμμης λ/4 'η περιττα πολλαπλασια ",
                             "Label8", "Vf1=", "Text2", u.Label7, u.Label8, u.Text2);

    // ---- 2) horizontal stacking ------------------------------------------------------------
    u.Label12 = areaTitle("Label12", 8, 334, 340, "2) Η μια κεραια διπλα στην αλλη (Horizontal Stacing)");
    u.Image2 = form.image(QStringLiteral("Image2"), px(8), px(352), px(340), px(312), QStringLiteral("Form3405_Image2.svg"));
    u.Label2 = value("Label2", 138, 632, 80);

    // ---- the middle column: rule, note, inputs, results, buttons ---------------------------
    u.Frame12 = form.frame(QStringLiteral("Frame12"), px(360), px(4), px(276), px(62),
                           QStringLiteral("Υπολογισμος κατα :"));
    // Both options start unset here; Form_Load then selects Option2, and that selection is what
    // triggers the first computation.
    u.Option1 = form.option(QStringLiteral("Option1"), px(12), px(18), px(250), px(19), QStringLiteral("Κατα DL6WU"),
                            false, u.Frame12);
    u.Option2 = form.option(QStringLiteral("Option2"), px(12), px(38), px(250), px(19),
                            QStringLiteral("Κατα τον κανονα 52/φ"), false, u.Frame12);

    u.Label30 = form.label(
        QStringLiteral("Label30"), px(360), px(72), px(276), px(176),
        QStringLiteral("Ο κανονας 52/φ δινει 2,5 dB για καθε ζευγος κεραιων σε φαση, με τον πρωτο πλευρικο "
                       "λοβο 17 dB κατω απο τον κυριο λοβο. Επαληθευτηκε πειραματικα στα 2450 MHz.\n\n"
                       "Ο κανονας DL6WU δινει λιγα δεκατα του dB περισσοτερη απολαβη, με λιγο ισχυροτερο "
                       "πρωτο πλευρικο λοβο, 16 dB κατω απο τον κυριο.\n\n"
                       "Ποιον κανονα θα ακολουθησετε, το επιλεγετε εσεις."));
    u.Label30->setWordWrap(true);
    u.Label30->setBorder(true);
    u.Label30->setBackColor(kStackNote);

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(360), px(254), px(276), px(52),
                          QStringLiteral("Συχνοτητα  f (MHZ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(12), px(20), px(120), px(23), QString(), u.Frame1);
    u.Text1->setToolTip(QStringLiteral("Συχνοτητα λειτουργιας κεραιων σε ΜΗΖ"));

    u.Frame11 = form.frame(QStringLiteral("Frame11"), px(360), px(312), px(276), px(52),
                           QStringLiteral("Μηκος κυματος λ(m) ="));
    // λ is an output, so it is shown in a bordered label in the result colour rather than in an
    // editable box.
    u.Label31 = form.label(QStringLiteral("Label31"), px(12), px(20), px(120), px(23), QString(), u.Frame11);
    u.Label31->setBorder(true);
    u.Label31->setFontBold(true);
    u.Label31->setForeColor(kStackResult);

    u.Command1 = form.button(QStringLiteral("Command1"), px(360), px(372), px(134), px(33), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(502), px(372), px(134), px(33), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // Same shape as the λ frame, but with a wider label, because the gain captions carry unit text
    // such as "db πανω απο την μια".
    auto gainFrame = [&](const char *frame, const char *caption, double t, const char *label, rf::Label *&gain) {
        rf::Frame *fr = form.frame(QString::fromUtf8(frame), px(360), px(t), px(276), px(52), QString::fromUtf8(caption));
        gain = form.label(QString::fromUtf8(label), px(12), px(20), px(252), px(23), QString(), fr);
        gain->setBorder(true);
        gain->setFontBold(true);
        gain->setForeColor(kStackResult);
        return fr;
    };
    // Command1 writes only fixed numbers into these two labels: 2.5 for two antennas and 5 for
    // four, whatever the inputs.
    u.Frame7 = gainFrame("Frame7", "Aπολαβη  2 κεραιων =", 414, "Label6", u.Label6);
    u.Frame8 = gainFrame("Frame8", "Aπολαβη  4 κεραιων=", 472, "Label20", u.Label20);

    // ---- 3) the 2 × 2 arrangement, with the four-antenna harness ---------------------------
    u.Label26 = areaTitle("Label26", 648, 4, 360, "3)   Mεικτη διαταξη");
    u.Image3 = form.image(QStringLiteral("Image3"), px(648), px(22), px(360), px(400), QStringLiteral("Form3405_Image3.svg"));
    u.Label14 = value("Label14", 805, 30, 76);
    u.Label25 = value("Label25", 666, 164, 82);
    u.Label16 = value("Label16", 776, 152, 54, kStackLine50);
    u.Label17 = value("Label17", 856, 152, 54, kStackLine50);
    u.Frame6 = form.frame(QStringLiteral("Frame6"), px(660), px(346), px(150), px(46), QStringLiteral("4 Ισα καλωδια"));
    u.Label13 = form.label(QStringLiteral("Label13"), px(10), px(20), px(130), px(16), QStringLiteral("Ζο=50Ω"), u.Frame6);
    u.Label13->setToolTip(QStringLiteral("4 ισου μηκους καλωδια κυματικης αντιστασης 50Ω"));
    u.Label13->setFontBold(true);
    // Text5 in this frame is Vf2, the velocity factor of the 50 Ω lines that Command1 multiplies
    // into L50.
    u.Frame5 = velocityFrame("Frame5", 850, 346, "Label21", "Zo=50Ω", "Κυματικη αντισταση γραμμης λ/4 'η περιττα πολλαπλασια αυτου",
                             "Label22", "Vf2=", "Text5", u.Label21, u.Label22, u.Text5);

    // ---- 4) one antenna: the two beamwidths asked for ---------------------------------------
    u.Label28 = areaTitle("Label28", 648, 430, 360, "4)  Στοιχεια μιας κεραιας");
    u.Image4 = form.image(QStringLiteral("Image4"), px(648), px(448), px(360), px(216), QStringLiteral("Form3405_Image4.svg"));
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(656), px(604), px(168), px(52), QStringLiteral("Γωνια φΕ(μοιρες)"));
    u.Text3 = form.textBox(QStringLiteral("Text3"), px(12), px(20), px(100), px(23), QString(), u.Frame3);
    u.Text3->setToolTip(QStringLiteral(
        "Δωστε την κατακορυφη γωνια φΕ σε μοιρες , που σχηματιζει ο κυριος λοβος στο επιπεδο  που ειναι "
        "παραλληλο  με τα στοιχεια της κεραιας, στα σημεια -3db."));
    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(832), px(604), px(168), px(52), QStringLiteral("Γωνια φΗ (μοιρες)"));
    u.Text4 = form.textBox(QStringLiteral("Text4"), px(12), px(20), px(100), px(23), QString(), u.Frame4);
    u.Text4->setToolTip(QStringLiteral(
        "Δωστε την κατακορυφη γωνια φΗ σε μοιρες , που σχηματιζει ο κυριος λοβος στο επιπεδο  που ειναι "
        "καθετο  με τα στοιχεια της κεραιας στα σημεια -3db."));

    // The inputs in reading order: f, the beamwidths, the two velocity factors.
    QWidget::setTabOrder(u.Text1, u.Text3);
    QWidget::setTabOrder(u.Text3, u.Text4);
    QWidget::setTabOrder(u.Text4, u.Text2);
    QWidget::setTabOrder(u.Text2, u.Text5);
    QWidget::setTabOrder(u.Text5, u.Command1);
    QWidget::setTabOrder(u.Command1, u.Command2);

    // Option1 and Option2 both click Command1, so changing the rule recomputes every result at
    // once.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
}

// Sets the members first and writes them into the boxes from there, because Command1_Click reads
// its values back from the boxes, not from the members.
void Form3405::Form_Load()
{
    Ui &u = ui_;
    f = 2450;
    Vf1 = 0.66;
    Vf2 = 0.66;
    phiE = 28;
    phiH = 23;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(Vf1));
    u.Text3->setText(rf::numText(phiE));
    u.Text4->setText(rf::numText(phiH));
    u.Text5->setText(rf::numText(Vf2));
    u.Option2->setValue(true);   // its click computes with these
}

// All five boxes are copied into the members before the checks. A refused input therefore still
// leaves the members holding the new values, while the labels keep their previous results.
void Form3405::Command1_Click()
{
    Ui &u = ui_;
    // π as 4·atan(1), which the degree-to-radian factor k is built from.
    const double pi = 4 * std::atan(1.0);
    f = rf::val(u.Text1->text());
    phiE = rf::val(u.Text3->text());
    phiH = rf::val(u.Text4->text());
    Vf1 = rf::val(u.Text2->text());
    Vf2 = rf::val(u.Text5->text());
    // A beamwidth of half a circle or more is no lobe of a Yagi: the sine
    // rule would turn back beyond it (the distance growing again up to a
    // division by sin 180° at 360°, negative after it).
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(phiE > 0, QStringLiteral(" Δωστε την γωνια θΕ του λοβου στα -3db> 0 ")) ||
        !rf::inputOk(phiE < 180, QStringLiteral(" Δωστε την γωνια φΕ του λοβου στα -3db< 180 ")) ||
        !rf::inputOk(phiH > 0, QStringLiteral(" Δωστε την γωνια φΗ του λοβου στα -3db> 0 ")) ||
        !rf::inputOk(phiH < 180, QStringLiteral(" Δωστε την γωνια φΗ του λοβου στα -3db< 180 ")) ||
        !rf::inputOk(Vf1 > 0, QStringLiteral(" Δωστε τον συντελεστη βραχυνσης των καλωδιου 75Ω > 0  ")) ||
        !rf::inputOk(Vf2 > 0, QStringLiteral(" Δωστε τον συντελεστη βραχυνσης των καλωδιου 50Ω > 0 ")))
        return;

    // Reached only when every check has passed, so f > 0 here. With the start values, f = 2450 MHz
    // gives λ = 300 / 2450 = 0.12245 m.
    lambda = 300 / f;
    // A quarter wave shortened by the cable's velocity factor: 0.12245 / 4 · 0.66 = 0.02020 m for
    // both L75 and L50 at the start values.
    L75 = lambda / 4 * Vf1;
    L50 = lambda / 4 * Vf2;
    // Stored as a member; only the sine rule below uses it.
    k = pi / 180;
    u.Label31->setCaption(rf::fmt(lambda, QStringLiteral("####0.000 m")));

    // Sine rule with φE = 28°, φH = 23°: dE = 0.12245 / (2·sin 14°) = 0.12245 / 0.48384 = 0.2531
    // m, and dH = 0.12245 / (2·sin 11.5°) = 0.3071 m. The checks keep φ/2 below 90°, so each sine
    // is positive.
    if (u.Option1->value()) {
        // The pair's first null on the single antenna's -3 dB direction.
        dE = lambda / (2 * std::sin(phiE * k / 2));
        dH = lambda / (2 * std::sin(phiH * k / 2));
        // Under this rule the gains carry the unit "dbd"; under the 52/φ rule the same numbers
        // carry text meaning dB over one antenna.
        u.Label6->setCaption(rf::fmt(2.5, QStringLiteral("####0.00 dbd")));
        u.Label20->setCaption(rf::fmt(5, QStringLiteral("####0.00 dbd")));
    }
    // Two separate ifs rather than if/else. When neither option is set, dE and dH keep their
    // values from the last computation, and the labels below show those.
    if (u.Option2->value()) {
        // 52/φ rule at the start values: dE = 52 / 28 · 0.12245 = 0.2274 m, and dH = 52 / 23 ·
        // 0.12245 = 0.2768 m.
        dE = 52 / phiE * lambda;
        dH = 52 / phiH * lambda;
        u.Label6->setCaption(rf::fmt(2.5, QStringLiteral("####0.00 db πανω απο την μια ")));
        u.Label20->setCaption(rf::fmt(5, QStringLiteral("####0.00 db πανω απο την μια")));
    }

    // Vertical stacking, one antenna above the other, is spaced by dH; side-by-side stacking is
    // spaced by dE. The 2 × 2 area below shows both.
    u.Label1->setCaption(rf::fmt(dH, kStackDistanceH));
    u.Label2->setCaption(rf::fmt(dE, kStackDistanceE));
    // The two lines of each harness are equal, so the same length is written under both lines in
    // the drawing.
    u.Label3->setCaption(rf::fmt(L75, kStackLineLength));
    u.Label4->setCaption(rf::fmt(L75, kStackLineLength));
    u.Label14->setCaption(rf::fmt(dE, kStackDistanceE));
    u.Label25->setCaption(rf::fmt(dH, kStackDistanceH));
    u.Label16->setCaption(rf::fmt(L50, kStackLineLength));
    u.Label17->setCaption(rf::fmt(L50, kStackLineLength));
}

// The distances, lines and λ; the gains stay.
void Form3405::Command2_Click()
{
    Ui &u = ui_;
    // Clears only the drawing labels and λ. The input boxes and the members keep their values, so
    // a later click recomputes from the boxes as they stand.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label25, u.Label14, u.Label16, u.Label17, u.Label31})
        l->setCaption(QString());
}

// Static, so a caller needs no instance. It reaches the page through the page registry, and the
// page itself then reads the values from the boxes.
void Form3405::fromYagi(double f, double phiE, double phiH)
{
    auto &page = rf::pages().get<Form3405>();
    page.ui().Text1->setText(rf::numText(f));   // first touch loads the page
    // Both beamwidths are handed on as text with one decimal, e.g. 45.98 becomes "46.0".
    page.ui().Text3->setText(rf::fmt(phiE, QStringLiteral("####0.0")));
    page.ui().Text4->setText(rf::fmt(phiH, QStringLiteral("####0.0")));
    // Only the three boxes were written; the rule and the velocity factors stay as the page has
    // them.
    page.show();
}

// Makes the page known to rf::pages(), which is what the get<Form3405>() call in fromYagi depends
// on.
RF_REGISTER_PAGE(Form3405);
