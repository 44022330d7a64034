/*
 * Builds and runs page 3.21, which matches an antenna with a quarter-wave line. build places five
 * input rows in the "Δίδονται:" frame, a results label in the "Ζητούνται:" frame, a double arrow
 * between the two frames and the transceiver and line pictures. Form_Load writes the defaults and
 * presses Command1, so the results are shown from the start. Command1_Click reads and checks the
 * inputs, refuses an antenna already within VSWR1, calls load_section::quarterWave and writes
 * seven result lines into Label1. Command2_Click blanks Label1.
 */
#include "pages/networks_2/Form24.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/networks_2/load_and_section_calc.h"
#include "platform/numbers.h"

namespace form24 {
// One input row of "Δίδονται:": its caption at the left, its box at the right.
rf::TextBox *inputRow(rf::Form &f, const char *label, rf::Label *&caption, const char *box, int row,
                      const char *text, QWidget *frame, int labelIndex = -1)
{
    // Rows are 480 twips apart from 420. For example, row 4 (VSWR1) has its box at 2340 and its
    // caption 30 twips lower, at 2370.
    const double top = 420 + 480 * row;
    caption = f.label(QString::fromUtf8(label), 120, top + 30, 5040, 285, QString::fromUtf8(text), frame, labelIndex);
    return f.textBox(QString::fromUtf8(box), 5280, top, 1440, 315, QString(), frame);
}

// One line of the result text, followed by an empty line.
QString resultLine(const char *literal, double value, const char *mask)
{
    // A blank line follows each result, so the lines in Label1 are spaced by one empty line.
    return QString::fromUtf8(literal) + rf::fmt(value, QString::fromUtf8(mask)) + CrLf() + QString() + CrLf();
}
} // namespace form24

void Form24::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("3.21  Προσαρμογη κεραιας με γραμμη λ/4"));
    form.setClientSize(15240, 6840);
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnutipotaItem"), QStringLiteral("mnuExiItem"));

    Ui &u = ui_;
    using form24::inputRow;
    // ---- the inputs and the buttons ------------------------------------------------------
    u.Given = form.frame(QStringLiteral("Frame1"), 120, 120, 6960, 3000, QStringLiteral("Δίδονται:"), nullptr, 0);
    // The two frames are both named "Frame1" and differ only in their last argument, 0 and 1.
    u.Text1 = inputRow(form, "Label2", u.Label2, "Text1", 0, "Συχνότητα υπολογισμου fo(MHZ) =", u.Given);
    u.Text2 = inputRow(form, "Label4", u.Label4, "Text2", 1, "Χαρακτηρiστική αντίσταση γραμ τροφ, Ζo(Ω) =", u.Given);
    u.Text2->setToolTip(QStringLiteral("Δωστε την χαρακτηριστική αντίσταση της γραμμής Ζο=50Ω,75Ω,300Ω,450Ω,600Ω κλπ"));
    u.Text3 = inputRow(form, "Label5", u.Label5, "Text3", 2, "Συντελεστής ταχύτητας γραμμής προσαρμογης vf =", u.Given);
    u.Text4 = inputRow(form, "Label6", u.Label6, "Text4", 3, "Πραγματικό μέρος αντιστασης κεραίας Rκ(Ω) =", u.Given);
    u.Text5 = inputRow(form, "Label8", u.Label8, "Text5", 4, "Μεγιστα στασιμα  στις ακραιες συχνοτητες  VSWR1m =",
                       u.Given, 0);
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 3360, 2640, 495, QStringLiteral("Υπολογισμός"));
    u.Command2 = form.button(QStringLiteral("Command2"), 3000, 3360, 2640, 495, QStringLiteral("Καθαρισμός"));

    // ---- the results -----------------------------------------------------------------------
    u.Sought = form.frame(QStringLiteral("Frame1"), 7800, 120, 7320, 3600, QStringLiteral("Ζητούνται:"), nullptr, 1);
    // One label holds the whole result text, set in a single call by Command1_Click.
    u.Label1 = form.label(QStringLiteral("Label1"), 120, 300, 7080, 3180, QString(), u.Sought);
    u.Label1->setBackColor(Qt::white);
    u.Label1->setBorder(true);

    // A double-headed arrow from the inputs to the results.
    rf::LineDrawing arrow(form);
    // The shaft runs in the gap between the frames (7080 to 7800). Each end has two head strokes
    // 150 twips back and 90 twips up and down.
    arrow.line(7140, 1620, 7740, 1620, Qt::black, 2);
    arrow.line(7140, 1620, 7290, 1530, Qt::black, 2);
    arrow.line(7140, 1620, 7290, 1710, Qt::black, 2);
    arrow.line(7740, 1620, 7590, 1530, Qt::black, 2);
    arrow.line(7740, 1620, 7590, 1710, Qt::black, 2);

    // ---- the transceiver, the feed line and the quarter-wave section ----------------------
    u.Image1 = form.image(QStringLiteral("Image1"), 240, 4920, 1800, 1008, QStringLiteral("Transceiver.svg"));
    u.Image2 = form.image(QStringLiteral("Image2"), 2040, 4080, 12960, 2640, QStringLiteral("Form24_Image2.svg"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form24::Form_Load()
{
    Ui &u = ui_;
    // Defaults: 145 MHz, Z0 = 50 Ω, vf = 0.66, Rk = 120 Ω, VSWR1 = 1.2.
    f0 = 145;
    u.Text1->setText(rf::numText(f0));
    Z0 = 50;
    u.Text2->setText(rf::numText(Z0));
    vf = 0.66;
    u.Text3->setText(rf::numText(vf));
    Rk = 120;
    u.Text4->setText(rf::numText(Rk));
    VSWR1 = 1.2;
    u.Text5->setText(rf::numText(VSWR1));
    // Presses the compute button, so the results for the defaults show as the page opens.
    u.Command1->click();
}

void Form24::Command1_Click()
{
    Ui &u = ui_;
    // As on the other pages, the members take the typed values before the checks, refused values
    // included.
    f0 = rf::val(u.Text1->text());
    Z0 = rf::val(u.Text2->text());
    vf = rf::val(u.Text3->text());
    Rk = rf::val(u.Text4->text());
    VSWR1 = rf::val(u.Text5->text());
    // The checks stop at the first failure; VSWR1 may equal 1 here.
    if (!rf::inputOk(f0 > 0, QStringLiteral(" Δωστε την συχνοτητα λειτουργιας f>0 ")) ||
        !rf::inputOk(Z0 > 0, QStringLiteral(" Δωστε αντισταση γραμμής τροφοδοσιας Z0=50Ω  > 0 ")) ||
        !rf::inputOk(vf > 0, QStringLiteral(" Δωστε τoν συντελεστη ταχυτητας της γραμμης προσαρμογης  Vf πx 0.66")) ||
        !rf::inputOk(Rk > 0, QStringLiteral(" Δώστε την αντισταση της κεραιας Rk>0   ")) ||
        !rf::inputOk(VSWR1 >= 1, QStringLiteral(" Δωστε τα μεγιστα στασιμα στον πομπο VSWR1>1 ")))
        return;
    // An antenna already within VSWR1 on the feed line (Rk = Z0 too) has no
    // band edges: the arc cosine of the band would be asked for 1 or more.
    if (!rf::inputOk(!load_section::alreadyWithin(Z0, Rk, VSWR1),
                     QStringLiteral(" Τα στασιμα της κεραιας ειναι ηδη <= VSWR1 , δεν χρειαζεται γραμμη λ/4 ")))
        return;
    // Reached only with every input in range and an antenna outside VSWR1, so the band-edge arc
    // cosine gets a valid argument.
    const load_section::QuarterWave q = load_section::quarterWave(f0, Z0, vf, Rk, VSWR1);
    using form24::resultLine;
    // The last line always shows the transmitter's VSWR at fo as the constant 1.
    const QString text = resultLine("   Το μηκος της γραμμης προσαρμογης ειναι  L = ", q.length, "####0.### m") +
                         resultLine("   Η χαρακτηριστικη αντισταση της γραμμης προσαρμογης ειναι Ζ1= ", q.z1, "####0.## Ω") +
                         resultLine("   Το ευρος ζωνης λειτουργιας ειναι Δf% = ", q.delta, "####0.### %") +
                         resultLine("   Η χαμηλoτερη συχνοτητα λειτουργιας ειναι f1 = ", q.f1, "####0.### MHz") +
                         resultLine("   Η ψηλοτερη συχνοτητα λειτουργιας ειναι f2 = ", q.f2, "####0.### MHz") +
                         resultLine("   Τα στασιμα στην κεραια  ειναι VSWR2 =", q.vswr2, "####0.### /1") +
                         resultLine("   Τα στασιμα στον πομπο στην fo ειναι VSWR1 =", 1, "####0.# /1");
    // The members change only after a complete calculation; rho is kept although the text does not
    // show it.
    L = q.length;
    Z1 = q.z1;
    rho = q.rho;
    delta = q.delta;
    VSWR2 = q.vswr2;
    f1 = q.f1;
    f2 = q.f2;
    u.Label1->setCaption(text);
}

void Form24::Command2_Click()
{
    // Clears only the results; the five inputs keep their text.
    ui_.Label1->setCaption(QString());
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form24);
