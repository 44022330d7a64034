/*
 * Shows a cable attenuation chart beside a small calculator that extends it beyond the chart. From
 * the attenuation at two frequencies, line_measure::fitAttenuation fits a law; Command3_Click
 * evaluates it at a third frequency and shows the result in Label1. build lays out the image, the
 * three-row frame and the buttons. Form_Load fills an RG213 example and computes, and
 * Form_Activate recomputes from the boxes each time the page becomes active. The other buttons
 * open the desktop calculator or the table page Form410a, or print.
 */
#include "pages/line_calculators/Form410b.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/line_calculators/line_impedance.h"
#include "pages/line_calculators/line_measure.h"
#include "platform/numbers.h"

using rf::px;

namespace form410b {
// One row of the extension: caption, frequency box, arrow, attenuation.
struct Row {
    // A null attenuation marks the row whose result goes to a label instead of a box.
    const char *caption, *frequency, *attenuation;
};
// Rows are in screen order; only f3's row lacks an attenuation box, so the three rows create five
// boxes and one result label.
constexpr Row kRows[3] = {{"f1(MHz)=", "Text1", "Text2"}, {"f2(MHz)=", "Text3", "Text4"}, {"f3(MHz)=", "Text5", nullptr}};
} // namespace form410b

using namespace form410b;

void Form410b::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("2.12b   Χαρακτηριστικα καλωδιων RG..."));
    f.setClientSize(px(1000), px(680));

    Ui &u = ui_;
    u.Image1 = f.image(QStringLiteral("Image1"), px(6), px(6), px(640), px(668), QStringLiteral("Form410b_Image1.svg"));

    u.Frame1 = f.frame(QStringLiteral("Frame1"), px(654), px(6), px(340), px(250),
                       QStringLiteral("Υπολογισμος εξασθενησης εκτος διαγραμματος"));
    // Filled in creation order, f1, a1, f2, a2, f3, which the assignments after the loop rely on.
    rf::TextBox *boxes[5] = {};
    int box = 0;
    for (int r = 0; r < 3; ++r) {
        // Rows sit 44 px apart, at 30, 74 and 118; the controls' names count up from row r (Label2
        // …, Frame2 …, Label5 …).
        const double top = px(30 + 44 * r);
        f.label(QStringLiteral("Label%1").arg(2 + r), px(6), top + px(2), px(62), px(19),
                QString::fromLatin1(kRows[r].caption), u.Frame1);
        boxes[box++] = f.textBox(QString::fromLatin1(kRows[r].frequency), px(68), top, px(62), px(22), QString(),
                                 u.Frame1);
        rf::Frame *arrow = f.frame(QStringLiteral("Frame%1").arg(2 + r), px(134), top + px(3), px(84), px(16),
                                   QStringLiteral("----------->"), u.Frame1);
        arrow->setBorderless(true);
        if (kRows[r].attenuation)
            boxes[box++] = f.textBox(QString::fromLatin1(kRows[r].attenuation), px(222), top, px(70), px(22),
                                     QString(), u.Frame1);
        else
            u.Label1 = line_impedance::resultLabel(f, QStringLiteral("Label1"), px(222), top, px(70), u.Frame1);
        f.label(QStringLiteral("Label%1").arg(5 + r), px(298), top + px(2), px(30), px(19), QStringLiteral("db"),
                u.Frame1);
    }
    u.Text1 = boxes[0];
    u.Text2 = boxes[1];
    u.Text3 = boxes[2];
    u.Text4 = boxes[3];
    u.Text5 = boxes[4];
    u.Text1->setToolTip(QStringLiteral("Δωστε την συχνοτητα f1(MHZ)"));
    u.Text2->setToolTip(QStringLiteral("Δωστε την αποσβεση σε db που αντιστοιχει στην f1"));
    u.Text3->setToolTip(QStringLiteral("Δωστε την συχνοτητα f2(MHZ)"));
    rf::Label *example = f.label(QStringLiteral("Label8"), px(6), px(160), px(320), px(19),
                                 QStringLiteral("Παράδειγμα RG213"), u.Frame1);
    example->setForeColor(QColor(0x00, 0x00, 0x80));
    example->setAlignment(rf::Label::Center);
    u.Command3 = f.button(QStringLiteral("Command3"), px(10), px(196), px(154), px(36), QStringLiteral("Υπολογισμος"),
                          u.Frame1);
    u.Command5 = f.button(QStringLiteral("Command5"), px(176), px(196), px(154), px(36), QStringLiteral("Καθαρισμός"),
                          u.Frame1);

    u.Command4 = f.button(QStringLiteral("Command4"), px(654), px(274), px(340), px(36),
                          QStringLiteral("Αριθμομηχανη"));
    u.Command1 = f.button(QStringLiteral("Command1"), px(654), px(320), px(340), px(36),
                          QStringLiteral("Αλλα Χαρακτηριστικα"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(654), px(366), px(340), px(36), QStringLiteral("Εκτυπωση"));

    u.Command3->Click = [this] { Command3_Click(); };
    // Clears only the result; the inputs stay.
    u.Command5->Click = [this] { ui_.Label1->setCaption(QString()); };
    // The desktop's calculator by its program name; nothing is said when
    // there is none.
    u.Command4->Click = [] { ShellOpen(QStringLiteral("Calc.exe")); };
    // Opens the table page Form410a by its page name.
    u.Command1->Click = [] { rf::openPage(QStringLiteral("Form410a")); };
    u.Command2->Click = [this] { mnuPrintItem_Click(); };
}

void Form410b::Form_Load()
{
    // The example: RG213, read off its line of the chart.
    f1 = 100;
    a1 = 2.5;
    f2 = 1000;
    a2 = 9.5;
    f3 = 2500;
    ui_.Text1->setText(rf::numText(f1));
    ui_.Text2->setText(rf::numText(a1));
    ui_.Text3->setText(rf::numText(f2));
    ui_.Text4->setText(rf::numText(a2));
    ui_.Text5->setText(rf::numText(f3));
    ui_.Command3->click();
}

void Form410b::Form_Activate()
{
    // Each activation recomputes from whatever the boxes hold, then puts focus on f1.
    ui_.Command3->click();
    ui_.Text1->setFocus();
}

void Form410b::Command3_Click()
{
    Ui &u = ui_;
    // The members take the text before any check, so after a failed check they hold it while
    // Label1 keeps its last result.
    f1 = rf::val(u.Text1->text());
    a1 = rf::val(u.Text2->text());
    f2 = rf::val(u.Text3->text());
    a2 = rf::val(u.Text4->text());
    f3 = rf::val(u.Text5->text());
    if (!rf::inputOk(f1 > 0, QStringLiteral(" Δωστε συχνοτητα f1 σε MHZ > 0 "))
        || !rf::inputOk(a1 > 0, QStringLiteral(" Δωστε αποσβεση στην συχνοτητα f1 σε db > 0 "))
        || !rf::inputOk(f2 > 0, QStringLiteral(" Δωστε συχνοτητα f2 σε MHZ > 0 "))
        || !rf::inputOk(a2 > 0, QStringLiteral(" Δωστε αποσβεση στην συχνοτητα f2 σε db > 0 "))
        || !rf::inputOk(f3 > 0, QStringLiteral(" Δωστε συχνοτητα f3 σε MHZ > 0 που θέλετε να υπολογισετε την αποσβεση"))
        // Two points at one frequency fix no curve (the denominator
        // f1·√f2 − f2·√f1 of k1 is 0).
        || !rf::inputOk(f1 != f2, QStringLiteral(" Δωστε συχνοτητα f2 διαφορετικη απο την f1 ")))
        return;
    // k1 and k2 are kept as members; law.at(f3) evaluates the fitted law at the third frequency,
    // which may lie outside f1 … f2.
    const line_measure::AttenuationLaw law = line_measure::fitAttenuation(f1, a1, f2, a2);
    k1 = law.k1;
    k2 = law.k2;
    a3 = law.at(f3);
    u.Label1->setCaption(rf::fmt(a3, QStringLiteral("####0.##")));
}

RF_REGISTER_PAGE(Form410b);
