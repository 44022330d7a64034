/*
 * Builds and runs the 6.7 sleeve-balun page: six input boxes, a cable list, two buttons and one
 * multi-line result label. Form_Load writes default values. Choosing a listed cable copies its
 * insulation diameters into Text2 and Text3 and computes at once, while Option3 zeros them for the
 * user to type. Command1 reads every box again, checks the values and fills Label1 with the
 * wavelength, the λ/4 length, the filling's permittivity, the velocity factor and the tube length
 * h. Command2 empties Label1. The fields keep the last values read, even when a check then rejects
 * them.
 */
#include "pages/baluns_filters/Form6007b.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/baluns_filters/coax_balun_calc.h"
#include "platform/numbers.h"

#include <QWidget>

RF_REGISTER_PAGE(Form6007b);

namespace {
// A captioned input frame of "Δεδομένα" with its box and tool tip.
rf::TextBox *input(rf::Form &f, rf::Frame *&frame, const QString &frameName, const QString &boxName, double left,
                   double top, const QString &caption, const QString &tip, rf::Frame *in)
{
    frame = f.frame(frameName, left, top, 2640, 720, caption, in);
    rf::TextBox *t = f.textBox(boxName, 120, 270, 2400, 345, QString(), frame);
    t->setToolTip(tip);
    return t;
}
} // namespace

void Form6007b::build(rf::Form &fm)
{
    fm.setCaption(QStringLiteral("6.7   Διαφορα BalUn   1/1 με χρηση κυπελου λ/4, για την τροφοδοσια διπολων"));
    fm.setClientSize(15120, 9840);
    fm.setBackColor(Qt::white);
    addFileMenu();

    Ui &u = ui_;
    // Frame1 holds everything the user enters. The six input frames form a two-column grid at x
    // 120 and 2880, in rows 780 apart starting at 300.
    u.Frame1 = fm.frame(QStringLiteral("Frame1"), 120, 120, 5640, 4560, QStringLiteral("Δεδομένα"));
    u.Text1 = input(fm, u.Frame2, QStringLiteral("Frame2"), QStringLiteral("Text1"), 120, 300,
                    QStringLiteral("Συχνοτητα f(MHZ)="), QStringLiteral("Δώστε την συχνότητα λειτουργιας σε MHZ "),
                    u.Frame1);
    u.Text2 = input(fm, u.Frame3, QStringLiteral("Frame3"), QStringLiteral("Text2"), 2880, 300,
                    QStringLiteral("d1(mm) ="),
                    QStringLiteral("Δώστε την Εσωτερικη διαμετρο του μαυρου πλαστικου PVC του RG"), u.Frame1);
    u.Text3 = input(fm, u.Frame4, QStringLiteral("Frame4"), QStringLiteral("Text3"), 120, 1080,
                    QStringLiteral("d2(mm) ="),
                    QStringLiteral("Δώστε την Εξωτερικη διαμετρο του μαυρου πλαστικου PVC του RG"), u.Frame1);
    u.Text4 = input(fm, u.Frame5, QStringLiteral("Frame5"), QStringLiteral("Text4"), 2880, 1080,
                    QStringLiteral("d3(mm) ="), QStringLiteral("Δώστε την Εσωτερικη διαμετρο του σωληνα του BalUn σε mm"),
                    u.Frame1);
    u.Text5 = input(fm, u.Frame6, QStringLiteral("Frame6"), QStringLiteral("Text5"), 120, 1860,
                    QStringLiteral("Διηλεκτρική σταθ.ε1 ="),
                    QStringLiteral("Δώστε την διηλεκτρική σταθερα του μαυρου μονωτικου του RG ,συνήθως ειναι για PVC  "
                                   "ε1=3,5"),
                    u.Frame1);
    u.Text6 = input(fm, u.Frame7, QStringLiteral("Frame7"), QStringLiteral("Text6"), 2880, 1860,
                    QStringLiteral("Διηλεκτρική σταθ.ε2 ="),
                    QStringLiteral("Δώστε την διηλεκτρική σταθερα του υλικου ε2 , αν ειναι αερας τοτε ε2=1"), u.Frame1);

    u.Frame8 = fm.frame(QStringLiteral("Frame8"), 120, 2700, 5400, 1740, QStringLiteral("Τύπος καλωδιου RG"), u.Frame1);
    // The options are stacked 285 apart inside Frame8 in list order. Their names do not follow
    // that order: Option3 is the last row.
    auto cable = [&](const char *name, int row, const QString &caption) {
        return fm.option(QString::fromLatin1(name), 240, 270 + 285 * row, 4920, 270, caption, false, u.Frame8);
    };
    u.Option1 = cable("Option1", 0, QStringLiteral("RG58"));
    u.Option2 = cable("Option2", 1, QStringLiteral("RG213"));
    u.Option4 = cable("Option4", 2, QStringLiteral("EcoFlex 15"));
    u.Option5 = cable("Option5", 3, QStringLiteral("RG11/75Ω"));
    u.Option3 = cable("Option3", 4, QStringLiteral("Άλλος τύπος"));

    u.Command1 = fm.button(QStringLiteral("Command1"), 120, 4800, 2760, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = fm.button(QStringLiteral("Command2"), 3000, 4800, 2760, 495, QStringLiteral("Καθαρισμος"));

    u.Label2 = fm.label(QStringLiteral("Label2"), 120, 5460, 5640, 285, QStringLiteral("Αποτελέσματα υπολογισμών"));
    u.Label2->setFontBold(true);
    u.Label2->setAlignment(rf::Label::Center);
    u.Label1 = fm.label(QStringLiteral("Label1"), 120, 5760, 5640, 2280);
    u.Label1->setBorder(true);
    u.Label1->setBackColor(rf::bgr(0xC0FFFF));
    u.Label1->setFontBold(true);

    // The balun on the cable, and its section with the tube joined to the
    // braid at the lower and at the upper end.
    u.Image1 = fm.image(QStringLiteral("Image1"), 6000, 120, 9000, 2640, QStringLiteral("Form6007b_Image1.svg"));
    u.Image2 = fm.image(QStringLiteral("Image2"), 6000, 2880, 4440, 6840, QStringLiteral("Form6007b_Image2.svg"));
    u.Image3 = fm.image(QStringLiteral("Image3"), 10560, 2880, 4440, 6840, QStringLiteral("Form6007b_Image3.svg"));

    // Tab moves through the six boxes in input order and then the two buttons. Each pass links the
    // previous widget to the next, so eight widgets take seven calls. The options are not in this
    // chain.
    QWidget *order[] = {u.Text1, u.Text2, u.Text3, u.Text4, u.Text5, u.Text6, u.Command1, u.Command2};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    u.Option3->Click = [this] { Option3_Click(); };
    u.Option4->Click = [this] { Option4_Click(); };
    u.Option5->Click = [this] { Option5_Click(); };
}

void Form6007b::Form_Load()
{
    Ui &u = ui_;
    // The default diameters are the ones Option2 writes. So whether or not marking Option2 runs
    // Option2_Click, Text2 and Text3 hold the same values.
    u.Text1->setText(rf::numText(144.725));
    u.Text2->setText(rf::numText(7.25));
    u.Text3->setText(rf::numText(10.287));
    u.Text4->setText(rf::numText(15));
    u.Text5->setText(rf::numText(3.5));
    u.Text6->setText(rf::numText(1));
    u.Option2->setValue(true);
}

void Form6007b::chooseCable(double inner, double outer, bool compute)
{
    // Command1_Click reads the boxes again, so the boxes, not these fields, decide the
    // computation.
    d1 = inner;
    d2 = outer;
    ui_.Text2->setText(rf::numText(d1));
    ui_.Text3->setText(rf::numText(d2));
    // With compute false nothing is checked. This matters for Option3's zeros: a computation then
    // would stop at the d1 > 0 message.
    if (compute)
        ui_.Command1->click();
}

// Diameters of the black outer insulation of each cable, mm.
void Form6007b::Option1_Click() { chooseCable(3.6, 4.95, true); }
void Form6007b::Option2_Click() { chooseCable(7.25, 10.287, true); }
void Form6007b::Option4_Click() { chooseCable(12.2, 14.5, true); }
void Form6007b::Option5_Click() { chooseCable(8.7, 10.62, true); }
// Option3 clears d1 and d2 without computing, leaving the user to type the diameters before
// pressing Command1.
void Form6007b::Option3_Click() { chooseCable(0, 0, false); }

void Form6007b::Command1_Click()
{
    Ui &u = ui_;
    // All six boxes are read before any check. The checks then run in box order and return at the
    // first failure.
    f = rf::val(u.Text1->text());
    d1 = rf::val(u.Text2->text());
    d2 = rf::val(u.Text3->text());
    d3 = rf::val(u.Text4->text());
    eps1 = rf::val(u.Text5->text());
    eps2 = rf::val(u.Text6->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    if (!rf::inputOk(d1 > 0, QStringLiteral(" Δωστε εσωτερική διαμετρο d1 μαυρου μονωτικου καλωδιου σε  mm  ")))
        return;
    if (!rf::inputOk(d2 > 0, QStringLiteral(" Δωστε εξωτερική διαμετρο d2 μαυρου μονωτικου καλωδιου σε  mm  ")))
        return;
    if (!rf::inputOk(d3 > 0, QStringLiteral(" Δωστε εσωτερική διαμετρο d3 μεταλλικου σωληνα σε  mm  ")))
        return;
    if (!rf::inputOk(eps1 > 0,
                     QStringLiteral(" Δωστε διηλεκτρική σταθερα μαυρου μονωτικού καλωδιου συνηθως PVC ε1=3,5  > 0 ")))
        return;
    if (!rf::inputOk(eps2 > 0, QStringLiteral(" Δωστε διηλεκτρική σταθερα αέρα  ε2=1   ")))
        return;
    // The diameters must strictly increase. Equal values, such as d2 = d3 = 15, are rejected too.
    if (d1 >= d2 || d2 >= d3)
        return rf::inputMessage(QStringLiteral(" Δωστε d1<d2<d3   "));

    // λ is in metres and quarter is λ/4 in cm. At 144.725 MHz, λ ≈ 2.073 m and quarter ≈ 51.82 cm.
    lambda = 300 / f;
    quarter = lambda * 100 / 4;
    // The insulation layer (d1 to d2, ε1) and the gap (d2 to d3, ε2) are combined into one
    // permittivity, from which velocityFactor gives vf.
    eps = coax_balun::layeredPermittivity(d1, d2, d3, eps1, eps2);
    vf = coax_balun::velocityFactor(eps);
    // h equals quarter × vf, which is the free-space λ/4 shortened by the line's velocity factor.
    h = lambda / 4 * vf * 100;

    // There are eight lines, two of them empty to separate the groups. Only f goes through numText
    // unformatted; the others use format masks.
    const QString lines[] = {
        QStringLiteral(" Συχνοτητα    f = ") + rf::numText(f) + QStringLiteral(" MHz."),
        QStringLiteral(" Μηκος κύματος       λ = ") + rf::fmt(lambda, QStringLiteral("######0.### m")),
        QStringLiteral(" Μηκος λ/4 = ") + rf::fmt(quarter, QStringLiteral("######0.## cm")),
        QString(),
        QStringLiteral(" Ολική διηλεκτρική σταθερα  ε = ") + rf::fmt(eps, QStringLiteral("####0.## ")),
        QStringLiteral(" Συντελεστής ταχυτητας    vf = ") + rf::fmt(vf, QStringLiteral("####0.## ")),
        QString(),
        QStringLiteral(" Μήκος σωλήνα κυπέλου      h = ") + rf::fmt(h, QStringLiteral("####0.## cm")),
    };
    QStringList text(std::begin(lines), std::end(lines));
    // Joining with CrLf() puts one value on each line of Label1.
    u.Label1->setCaption(text.join(CrLf()));
}

// Only the results are cleared; the inputs and the marked cable stay.
void Form6007b::Command2_Click() { ui_.Label1->setCaption(QString()); }
