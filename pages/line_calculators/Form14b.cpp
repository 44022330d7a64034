/*
 * Builds and runs a page with three parts. The first is a drawing of the bench set-up for trimming
 * a line AB with an SWR meter, together with the procedure text. The second is a calculator for
 * the frequency f2 at which a line that is M1 degrees long at f1 becomes M2 degrees long. The
 * third finds a cable's velocity factor from its measured length at a quarter or a half wave.
 * build calls the three builders, then wires the buttons and options and sets the tab order;
 * Form_Load fills the boxes and Form_Activate presses both compute buttons.
 */
#include "pages/line_calculators/Form14b.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/line_calculators/line_impedance.h"
#include "pages/line_calculators/line_measure.h"
#include "platform/numbers.h"

using rf::px;

namespace form14b {
// Colour of line AB in the drawing, which sets it apart from the black wiring.
const QColor kLineToCut(0xC0, 0x00, 0x00);

// The three notes break lines with \r\n and are shown in the multi-line boxes that note() builds.
const char *const kProcedure =
    "Διαδικασια:\r\n"
    "1) Συνδεστε τον πομπο, την γεφυρα SWR, το φορτιο 50Ω, το Ταυ και την γραμμη ΑΒ οπως στο σχημα.\r\n"
    "2) Για μηκος λ/4 ή περιττο πολλαπλασιο του (3λ/4, 5λ/4 ...) βραχυκυκλωστε το ακρο Β, ενωνοντας τον "
    "κεντρικο αγωγο με το πλεγμα.\r\n"
    "3) Πριν συνδεθει η ΑΒ το οργανο δειχνει SWR 1/1. Μολις συνδεθει, τα στασιμα αλλαζουν.\r\n"
    "4) Κοβετε απο το ακρο Β μικρα κομματια, περιπου 0.5 cm καθε φορα, μεχρι το SWR να ξαναγινει 1/1.\r\n"
    "5) Για μηκος λ/2 ή ακεραιο πολλαπλασιο του (λ, 3λ/2 ...) ισχυουν τα ιδια, αλλα με το ακρο Β ανοιχτο.";
const char *const kExample1 =
    "Παραδειγμα 1:\r\n"
    "Θελουμε γραμμη μηκους Μ1=72 μοιρες στην συχνοτητα f1=3.65 MHZ. Στην συχνοτητα f2=f1 x M2/M1 η ιδια "
    "γραμμη εχει μηκος Μ2=90 μοιρες (λ/4): την κοβουμε με την πειραματικη μεθοδο του σχηματος στην f2.";
const char *const kExample2 =
    "Παραδειγμα 2:\r\n"
    "Η μετρηση εδωσε την συχνοτητα f του πομπου και το πραγματικο μηκος ΑΒ. Ο συντελεστης ταχυτητας του "
    "καλωδιου ειναι Vf= πραγματικο ηκος ΑΒ /ηλεκτρικο μηκος ΑΒ";

// Builds a multi-line box holding one of the notes above, with scroll bars set on it.
rf::TextBox *note(rf::Form &f, const QString &name, double l, double t, double w, double h, const char *text,
                  QWidget *in)
{
    rf::TextBox *box = f.multiLineText(name, l, t, w, h, QString::fromUtf8(text), in);
    box->setScrollBars(2);
    return box;
}

// Captions inside the drawing are transparent so the lines behind them show, and they wrap within
// their box.
rf::Label *drawingLabel(rf::Form &f, const QString &name, const QString &caption, double l, double t, double w,
                        double h, QWidget *in)
{
    rf::Label *label = f.label(name, l, t, w, h, caption, in);
    label->setTransparent(true);
    label->setWordWrap(true);
    return label;
}

// A frame holding an input box, then "ή" and the length in wavelengths.
rf::TextBox *lengthRow(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                       const QString &orName, const QString &resultName, rf::Label *&result, double top,
                       QWidget *in)
{
    // The row frame is 48 px high, and the box, the "ή" and the result label sit side by side in
    // it at x 10, 172 and 210. The result label comes back through result and the box as the
    // return value.
    rf::Frame *fr = f.frame(frameName, px(10), top, px(390), px(48), caption, in);
    rf::TextBox *box = f.textBox(boxName, px(10), px(20), px(150), px(21), QString(), fr);
    f.label(orName, px(172), px(22), px(30), px(19), QStringLiteral("ή"), fr)->setAlignment(rf::Label::Center);
    result = line_impedance::resultLabel(f, resultName, px(210), px(20), px(170), fr);
    return box;
}
} // namespace form14b

using namespace form14b;

void Form14b::build(rf::Form &f)
{
    f.setCaption(QStringLiteral(
        "2.19   Πως κοβομε μια γραμμη μεταφορας σε μηκη λ/4=90 μοιρες ,λ/2=180 μοιρες ή σε οποιοδηποτε τυχαιο "
        "μηκος με την βοηθεια του στασιμομετρου"));
    f.setClientSize(px(1000), px(680));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    // The builders fill the ui_ fields that the wiring below uses, so they must run first.
    buildSetUp(f);
    buildLengthCalculator(f);
    buildVelocityCalculator(f);

    Ui &u = ui_;
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
    // Either option presses Command3, so switching between λ/4 and λ/2 recomputes Vf at once.
    u.Option1->Click = [this] { ui_.Command3->click(); };
    u.Option2->Click = [this] { ui_.Command3->click(); };
    // Tabbing runs through the length calculator, then the velocity calculator, and ends at the
    // three note boxes.
    line_impedance::tabOrder({u.Text3, u.Text5, u.Text4, u.Command1, u.Command2, u.Text8, u.Text7, u.Option1,
                              u.Option2, u.Command3, u.Command4, u.Text1, u.Text2, u.Text6});
}

// Transmitter → SWR meter → coax → tee → 50 Ω load; the line AB hangs from
// the tee, its end B shorted or open.
void Form14b::buildSetUp(rf::Form &f)
{
    Ui &u = ui_;
    u.Frame1 = f.frame(QStringLiteral("Frame1"), px(8), px(6), px(560), px(666),
                       QStringLiteral("Κοπη γραμμης σε μηκη λ/4 ή λ/2 πε χρηση οργανων που εχει καθε ερασιτεχνης"));
    QWidget *in = u.Frame1;
    u.Image1 = f.image(QStringLiteral("Image1"), px(12), px(40), px(100), px(56), QStringLiteral("Transceiver.svg"),
                       in);
    rf::LineDrawing draw(f, 1, in);
    draw(px(112), px(68), px(150), px(68), Qt::black, 3);             // to the meter
    rf::Label *meter = f.label(QStringLiteral("Label1"), px(150), px(50), px(60), px(36), QStringLiteral("SWR"), in);
    meter->setBorder(true);
    meter->setFontBold(true);
    meter->setAlignment(rf::Label::Center);
    meter->setBackColor(QColor(0xE0, 0xE0, 0xE0));
    draw(px(210), px(68), px(330), px(68), Qt::black, 3);             // coax to the tee
    drawingLabel(f, QStringLiteral("Label2"), QStringLiteral("Ομοαξονικο 50Ω"), px(214), px(46), px(110), px(18), in);
    // The tee: a short bar on the joint.
    draw(px(322), px(60), px(338), px(60), Qt::black, 3);
    draw(px(330), px(60), px(330), px(76), Qt::black, 3);
    drawingLabel(f, QStringLiteral("Label3"), QStringLiteral("Ταυ"), px(318), px(36), px(40), px(18), in);
    // On to the load: a resistor to ground.
    draw(px(338), px(68), px(440), px(68), Qt::black, 3);
    // The zigzag swings 10 px to each side of x 440 between y 84 and 132, and a lead runs down to
    // 148. The three bars below, 28, 16 and 6 px wide, draw the ground.
    draw.polyline({{px(440), px(68)}, {px(440), px(84)}, {px(450), px(88)}, {px(430), px(96)}, {px(450), px(104)},
                   {px(430), px(112)}, {px(450), px(120)}, {px(430), px(128)}, {px(440), px(132)}, {px(440), px(148)}},
                  Qt::black, 2);
    draw(px(426), px(148), px(454), px(148), Qt::black, 2);
    draw(px(432), px(153), px(448), px(153), Qt::black, 2);
    draw(px(437), px(158), px(443), px(158), Qt::black, 2);
    drawingLabel(f, QStringLiteral("Label4"), QStringLiteral("50Ω φορτιο"), px(458), px(98), px(90), px(18), in);

    // The line to be cut, from A at the tee down to B.
    draw(px(330), px(76), px(330), px(250), kLineToCut, 4);
    drawingLabel(f, QStringLiteral("Label5"), QStringLiteral("Α"), px(312), px(78), px(16), px(18), in);
    drawingLabel(f, QStringLiteral("Label6"), QStringLiteral("Β"), px(312), px(236), px(16), px(18), in);
    draw.dimension(px(300), px(76), px(300), px(250));
    drawingLabel(f, QStringLiteral("Label7"), QStringLiteral("ΑΒ"), px(274), px(154), px(24), px(18), in);
    drawingLabel(f, QStringLiteral("Label8"), QStringLiteral("Ομοαξονικο 50Ω που θελουμε να κοπει σε λ/4 ή λ/2"),
                 px(342), px(170), px(200), px(36), in);
    // End B: shorted (centre to shield) or open.
    draw(px(322), px(250), px(338), px(250), Qt::black, 3);
    drawingLabel(f, QStringLiteral("Label9"), QStringLiteral("Βραχυκυκλωμενο ακρο για μηκη λ/4 ,3λ/4 ,5λ/4 κλπ"),
                 px(180), px(262), px(340), px(18), in);
    drawingLabel(f, QStringLiteral("Label10"), QStringLiteral("Ανοιχτο ακρο για μηκη λ/2 ,λ ,3λ/2 κλπ"), px(180),
                 px(282), px(340), px(18), in);
    drawingLabel(f, QStringLiteral("Label11"),
                 QStringLiteral("Ο πομπος ρυθμιζετε στην συχνοτητα λειτουργιας και στην μεγιστη ισχυ εξοδου "
                                "του,για να μπορουμε να βλεπομε την ανακλωμενη ισχυ"),
                 px(12), px(110), px(270), px(66), in);

    u.Text1 = note(f, QStringLiteral("Text1"), px(12), px(312), px(536), px(342), kProcedure, in);
}

void Form14b::buildLengthCalculator(rf::Form &f)
{
    Ui &u = ui_;
    rf::Frame *fr = f.frame(QStringLiteral("Frame2"), px(578), px(6), px(414), px(330),
                            QStringLiteral("Κοπη γραμμης  μηκους Μ1( μοιρων) σε συχνοτητα λειτουργιας f1(ΜΗΖ)"));
    u.Text2 = note(f, QStringLiteral("Text2"), px(10), px(20), px(392), px(70), kExample1, fr);
    rf::Frame *freq = f.frame(QStringLiteral("Frame3"), px(10), px(96), px(390), px(48),
                              QStringLiteral("Συχνοτητα f1(MHZ)"), fr);
    u.Text3 = f.textBox(QStringLiteral("Text3"), px(10), px(20), px(150), px(21), QString(), freq);
    // M1 is Text5 with Label16 in the upper row, and M2 is Text4 with Label15 in the lower row.
    // The box numbers do not follow the row order.
    u.Text5 = lengthRow(f, QStringLiteral("Frame4"), QStringLiteral("Μηκος Μ1(μοιρες)"), QStringLiteral("Text5"),
                        QStringLiteral("Label12"), QStringLiteral("Label16"), u.Label16, px(148), fr);
    u.Text4 = lengthRow(f, QStringLiteral("Frame5"), QStringLiteral("Μηκος Μ2(μοιρες)"), QStringLiteral("Text4"),
                        QStringLiteral("Label13"), QStringLiteral("Label15"), u.Label15, px(200), fr);
    // f2 = f1 x M2 / M1
    f.label(QStringLiteral("Label17"), px(10), px(258), px(70), px(19), QStringLiteral("f2(MHZ)="), fr);
    f.label(QStringLiteral("Label18"), px(80), px(258), px(110), px(19), QStringLiteral("f1  x  M2 / M1  ="), fr);
    u.Label14 = line_impedance::resultLabel(f, QStringLiteral("Label14"), px(200), px(256), px(180), fr);
    u.Command1 = f.button(QStringLiteral("Command1"), px(10), px(290), px(190), px(30),
                          QStringLiteral("Υπολογισμος f2"), fr);
    u.Command2 = f.button(QStringLiteral("Command2"), px(210), px(290), px(190), px(30),
                          QStringLiteral("Καθαρισμος"), fr);
}

void Form14b::buildVelocityCalculator(rf::Form &f)
{
    Ui &u = ui_;
    rf::Frame *fr = f.frame(QStringLiteral("Frame6"), px(578), px(342), px(414), px(330),
                            QStringLiteral("Ευρεση του συντελεστη ταχυτητος Vf του καλωδιου του διπλανου σχηματος"));
    u.Text6 = note(f, QStringLiteral("Text6"), px(10), px(20), px(392), px(62), kExample2, fr);
    u.Text8 = line_impedance::framedBox(f, QStringLiteral("Frame7"), QStringLiteral("Συχνοτητα μετρησης f(MHZ)"),
                                        QStringLiteral("Text8"), px(10), px(88), px(190), fr);
    u.Text7 = line_impedance::framedBox(f, QStringLiteral("Frame8"), QStringLiteral("Πραγματικο μηκος ΑΒ(μετρα)"),
                                        QStringLiteral("Text7"), px(210), px(88), px(192), fr);
    // Both options are built unchecked; Form_Load checks Option1.
    u.Option1 = f.option(QStringLiteral("Option1"), px(20), px(144), px(170), px(22),
                         QStringLiteral("Σε μετρηση λ/4"), false, fr);
    u.Option2 = f.option(QStringLiteral("Option2"), px(220), px(144), px(170), px(22),
                         QStringLiteral("Σε μετρηση λ/2"), false, fr);
    rf::Frame *result = f.frame(QStringLiteral("Frame9"), px(10), px(176), px(392), px(56),
                                QStringLiteral("Συντελεστης ταχυτητας καλωδιου"), fr);
    f.label(QStringLiteral("Label20"), px(60), px(24), px(60), px(19), QStringLiteral("Vf ="), result)
        ->setAlignment(rf::Label::RightJustify);
    u.Label21 = line_impedance::resultLabel(f, QStringLiteral("Label21"), px(130), px(22), px(160), result);
    u.Command3 = f.button(QStringLiteral("Command3"), px(10), px(244), px(190), px(30),
                          QStringLiteral("Υπολογισμος Vf"), fr);
    u.Command4 = f.button(QStringLiteral("Command4"), px(210), px(244), px(190), px(30),
                          QStringLiteral("Καθαρισμος"), fr);
}

void Form14b::Form_Load()
{
    // With these defaults f2 is 3.65 × 90 / 72 = 4.5625, and AB, 10.855 m at 4.56 MHz, stays under
    // the quarter-wave limit of 75 / 4.56 ≈ 16.45 m.
    f1 = 3.65;
    M2 = 90;
    M1 = 72;
    fm = 4.56;
    AB = 10.855;
    ui_.Text3->setText(rf::numText(f1));
    ui_.Text4->setText(rf::numText(M2));
    ui_.Text5->setText(rf::numText(M1));
    ui_.Text8->setText(rf::numText(fm));
    ui_.Text7->setText(rf::numText(AB));
    // Checking Option1 makes the first Vf a quarter-wave result.
    ui_.Option1->setValue(true);
}

void Form14b::Form_Activate()
{
    // Both compute buttons are pressed on every activation, so the results always reflect the
    // boxes; focus then goes to f1.
    ui_.Command1->click();
    ui_.Command3->click();
    ui_.Text3->setFocus();
}

void Form14b::Command1_Click()
{
    Ui &u = ui_;
    // The fields take the box values before the checks, so a failed press leaves them holding the
    // rejected entry.
    f1 = rf::val(u.Text3->text());
    M1 = rf::val(u.Text5->text());
    M2 = rf::val(u.Text4->text());
    // The || chain stops at the first failed check, so each press shows at most one message and
    // computes nothing when a check fails.
    if (!rf::inputOk(f1 > 0, QStringLiteral(" Δωστε συχνοτητα f1 > 0 "))
        || !rf::inputOk(M1 > 0, QStringLiteral(" Δωστε to μηκος Μ1 < > 0 "))
        || !rf::inputOk(M2 > 0, QStringLiteral(" Δωστε to μηκος Μ2  > 0 ")))
        return;
    // By the rule captioned in Label18, f2 = f1 × M2 / M1, so 3.65, 72 and 90 give 4.5625, shown
    // as 4.56 MHZ.
    f2 = line_measure::frequencyForLength(f1, M1, M2);
    u.Label14->setCaption(rf::fmt(f2, QStringLiteral("####0.00 MHZ")));
    // Each length is also shown in wavelengths, degrees / 360: 72 gives 0.200 λ and 90 gives 0.250
    // λ.
    u.Label16->setCaption(rf::fmt(M1 / 360, QStringLiteral("####0.000 λ")));
    u.Label15->setCaption(rf::fmt(M2 / 360, QStringLiteral("####0.000 λ")));
}

void Form14b::Command2_Click()
{
    ui_.Label14->setCaption(QString());
    ui_.Label15->setCaption(QString());
    ui_.Label16->setCaption(QString());
    // After clearing, focus moves to the procedure note Text1.
    ui_.Text1->setFocus();
}

void Form14b::Command3_Click()
{
    Ui &u = ui_;
    fm = rf::val(u.Text8->text());
    AB = rf::val(u.Text7->text());
    if (!rf::inputOk(fm > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 "))
        || !rf::inputOk(AB > 0, QStringLiteral(" Δωστε to μηκος Μ  > 0 ")))
        return;
    // The mask puts the longest allowed length, in metres, before ">=ΑΒ" in the message title.
    const QString limitMask = QStringLiteral("####0.00 μετρα >=ΑΒ ");
    // A velocity factor above 1 means a line longer than the free-space
    // quarter (half) wave; the message title gives that longest length.
    // Exactly 1 (an air line) is accepted.
    if (u.Option1->value()) {
        // The λ/4 limit is 75 / fm metres, which is 16.45 m at 4.56 MHz. Against it the default AB
        // of 10.855 m gives a Vf of about 0.66.
        Vf = line_measure::quarterWaveVelocityFactor(AB, fm);
        // When Vf is over 1 only the message shows: Label21 keeps its last caption, while the Vf
        // field already holds the rejected value.
        if (Vf > 1)
            rf::inputOk(false, QStringLiteral(" Δωστε to μηκος ΑΒ  <λ/4 "), rf::fmt(75 / fm, limitMask));
        else
            u.Label21->setCaption(rf::fmt(Vf, QStringLiteral("####0.00")));
    }
    // The two options are tested in separate ifs, so with neither checked nothing is computed or
    // shown.
    if (u.Option2->value()) {
        // The λ/2 limit doubles to 150 / fm, which is 32.89 m at 4.56 MHz.
        Vf = line_measure::halfWaveVelocityFactor(AB, fm);
        if (Vf > 1)
            rf::inputOk(false, QStringLiteral(" Δωστε to μηκος ΑΒ  <λ/2 "), rf::fmt(150 / fm, limitMask));
        else
            u.Label21->setCaption(rf::fmt(Vf, QStringLiteral("####0.00")));
    }
}

// Only Vf is cleared; the boxes and the options keep their state.
void Form14b::Command4_Click() { ui_.Label21->setCaption(QString()); }

RF_REGISTER_PAGE(Form14b);
