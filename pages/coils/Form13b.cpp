/*
 * Runs the air-coil Q page. build lays out the coil drawing, the data frame, the result frame and
 * the hidden inductance row, and wires the three buttons. Form_Load fills the five boxes with a
 * sample coil, and each activation presses the ITT button. Both compute buttons go through
 * readInputs, which copies four boxes into the page's fields. They then call a Q routine and
 * showResults, which formats CoilQ, SkinDepth, MinWireD and the length-to-diameter ratio. The ITT
 * path checks all five inputs and the turn spacing, while the polynomial path checks only the
 * frequency.
 */
#include "pages/coils/Form13b.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/coils/solenoid_calc.h"
#include "platform/numbers.h"

#include <QWidget>
#include <iterator>

RF_REGISTER_PAGE(Form13b);

void Form13b::build(rf::Form &frm)
{
    frm.setCaption(QStringLiteral("9.4     Υπολογισμος  συντελεστου ποιοτητος Q, σωληνοειδους πηνιου αερος"));
    frm.setClientSize(7305, 9015);
    frm.setBackColor(QColor(128, 255, 255));

    rf::MenuItem *file = frm.menu(QStringLiteral("mnuFile"), QStringLiteral("Αρχειο"));
    addStandardItem(StandardItem::Print, file);
    file->add(QStringLiteral("mnuTipota1Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Exit, file);

    // The small polynomial button comes first in the tab order, so it holds
    // the focus when the page opens and Enter presses it.
    ui_.Command3 = frm.button(QStringLiteral("Command3"), 0, 8760, 135, 255, QStringLiteral("Yπολογισμος Q κατα αλλους"));

    // The same drawing as the older solenoid page: a coil on its former with
    // the winding length, former diameter and wire diameter marked.
    ui_.Image1 = frm.image(QStringLiteral("Image1"), 1200, 120, 4800, 3000, QStringLiteral("Form720_Image1.svg"));

    // Inputs.
    ui_.Frame1 = frm.frame(QStringLiteral("Frame1"), 120, 3240, 7095, 2655, QStringLiteral("Δεδομενα"));
    ui_.Frame1->setBackColor(QColor(255, 128, 128));
    // Controls given this frame as parent are placed in coordinates inside it, so each label and
    // its box share a row whose top differs by 30.
    rf::Frame *in = ui_.Frame1;
    frm.label(QStringLiteral("Label5"), 120, 330, 5160, 285, QStringLiteral(" Συχνοτητα  : f(ΜΗΖ)="), in);
    ui_.Text1 = frm.textBox(QStringLiteral("Text1"), 5400, 300, 1575, 315, QString(), in);
    frm.label(QStringLiteral("Label6"), 120, 720, 5160, 285, QStringLiteral("Μηκος πηνιου : l(cm)="), in);
    ui_.Text3 = frm.textBox(QStringLiteral("Text3"), 5400, 690, 1575, 315, QString(), in);
    frm.label(QStringLiteral("Label7"), 120, 1110, 5160, 285, QStringLiteral("Διαμετρος πηνιου :dπ(cm)="), in);
    ui_.Text2 = frm.textBox(QStringLiteral("Text2"), 5400, 1080, 1575, 315, QString(), in);
    frm.label(QStringLiteral("Label9"), 120, 1500, 5160, 285, QStringLiteral("Διαμετρος συρματος πηνιου :dσ(mm)="), in);
    ui_.Text4 = frm.textBox(QStringLiteral("Text4"), 5400, 1470, 1575, 315, QString(), in);
    frm.label(QStringLiteral("Label10"), 120, 1890, 5160, 285, QStringLiteral("Αριθμος σπειρων πηνιου Ν="), in);
    ui_.Text5 = frm.textBox(QStringLiteral("Text5"), 5400, 1860, 1575, 315, QString(), in);
    frm.label(QStringLiteral("Label17"), 120, 2280, 5160, 285, QStringLiteral("λογος=μηκος πηνιου / διαμετρο πηνιου ="), in);
    // A label rather than a box: the ratio is derived, and only showResults writes it.
    ui_.Label18 = frm.label(QStringLiteral("Label18"), 5400, 2250, 1575, 315, QString(), in);
    ui_.Label18->setBackColor(QColor(255, 255, 0));

    // A short arrow from the data down to the results.
    frm.line(QStringLiteral("Line1"), 3360, 5760, 3360, 6120);
    frm.line(QStringLiteral("Line2"), 3600, 5760, 3600, 6120);
    frm.line(QStringLiteral("Line3"), 3360, 6120, 3240, 6120);
    frm.line(QStringLiteral("Line4"), 3600, 6120, 3720, 6120);
    frm.line(QStringLiteral("Line5"), 3240, 6120, 3480, 6360);
    frm.line(QStringLiteral("Line6"), 3720, 6120, 3480, 6360);

    // Results.
    ui_.Frame2 = frm.frame(QStringLiteral("Frame2"), 120, 6480, 7095, 1455, QStringLiteral("Ζητουμενα"));
    ui_.Frame2->setBackColor(QColor(255, 128, 0));
    rf::Frame *out = ui_.Frame2;
    frm.label(QStringLiteral("Label11"), 120, 330, 5160, 285, QStringLiteral(" Ο Συντελαστη Ποιοτητος του πηνιου  :Q="), out);
    ui_.Label2 = frm.label(QStringLiteral("Label2"), 5400, 300, 1575, 315, QString(), out);
    ui_.Label2->setBackColor(QColor(255, 0, 255));
    ui_.Label2->setToolTip(QStringLiteral(
        "Αν το πηνιο τυλιχτει σε σωληνα απο  μονωτικο το Q θα ειναι μικροτερο λογω των απωλειων του υλικου."));
    frm.label(QStringLiteral("Label12"), 120, 705, 5160, 300,
              QStringLiteral("Το Βαθος διεισδυσης του ρευματος ραδιοσυχνοτητος  : δ (mm)="), out);
    ui_.Label3 = frm.label(QStringLiteral("Label3"), 5400, 690, 1575, 315, QString(), out);
    ui_.Label3->setBackColor(QColor(255, 192, 192));
    frm.label(QStringLiteral("Label13"), 120, 1050, 5160, 390,
              QStringLiteral("Το χαλκινο συρμα του πηνιου πρεπει να εχει Ελαχιστη διαμετρο :  dσ (mm) >="), out);
    ui_.Label8 = frm.label(QStringLiteral("Label8"), 5400, 1080, 1575, 315, QString(), out);
    ui_.Label8->setBackColor(QColor(255, 192, 192));

    // The inductance row, shown only after a hand-off from the solenoid page.
    ui_.Label4 = frm.label(QStringLiteral("Label4"), 240, 8070, 5160, 285, QStringLiteral("Το Πηνιο εχει Αυτεπαγωγη : L(μΗ) ="));
    // Hidden at load; the solenoid page that hands over a coil makes this row and Label1 visible,
    // and nothing on this page hides them again.
    ui_.Label4->setVisible(false);
    ui_.Label1 = frm.label(QStringLiteral("Label1"), 5520, 8040, 1575, 315, QString());
    ui_.Label1->setBackColor(QColor(255, 192, 192));
    ui_.Label1->setVisible(false);

    ui_.Command1 = frm.button(QStringLiteral("Command1"), 3480, 8520, 2175, 375, QStringLiteral("Υπολογισμος Q κατα ΙΤΤ"));
    ui_.Command1->setBackColor(QColor(255, 128, 255));
    ui_.Command4 = frm.button(QStringLiteral("Command4"), 5880, 8520, 1215, 375, QStringLiteral("Εξοδος"));
    ui_.Command4->setBackColor(QColor(192, 192, 0));

    // Only these three handlers exist; the print and exit menu items come from addStandardItem.
    ui_.Command1->Click = [this] { Command1_Click(); };
    ui_.Command3->Click = [this] { Command3_Click(); };
    ui_.Command4->Click = [this] { Command4_Click(); };
}

void Form13b::Form_Load()
{
    // The sample coil gives z = 5 / 50 / (1 / 10) = 1.0, right on the lower ITT limit, so the
    // first activation shows a result rather than the range message.
    f = 1.845;
    d = 5;
    l = 5;
    ds = 1;
    // The turns go to the shared CoilN, not to a page field.
    CoilN = 50;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(d));
    ui_.Text3->setText(rf::numText(l));
    ui_.Text4->setText(rf::numText(ds));
    ui_.Text5->setText(rf::numText(CoilN));
}

// Each activation shows the ITT estimate of the coil as it stands.
void Form13b::Form_Activate() { ui_.Command1->click(); }

// Takes the box text as it stands with no checks; the turns box is read separately by
// Command1_Click only, so Command3_Click uses whatever CoilN already holds.
void Form13b::readInputs()
{
    f = rf::val(ui_.Text1->text());
    d = rf::val(ui_.Text2->text());
    l = rf::val(ui_.Text3->text());
    ds = rf::val(ui_.Text4->text());
}

void Form13b::showResults()
{
    // Q is shown rounded to a whole number, while the two lengths keep four decimals.
    ui_.Label2->setCaption(rf::fmt(CoilQ, QStringLiteral("######0")));
    ui_.Label3->setCaption(rf::fmt(SkinDepth, QStringLiteral("####0.0000 mm")));
    ui_.Label8->setCaption(rf::fmt(MinWireD, QStringLiteral("####0.0000 mm")));
    // Recomputed from the current l and d on every result, so the default 5 and 5 show 1.00.
    ui_.Label18->setCaption(rf::fmt(solenoid::Ratio(l, d), QStringLiteral("####0.00")));
}

void Form13b::Command1_Click()
{
    // The checks run in this order and the first failure shows its message and returns, so the
    // results of the last good run stay on screen.
    readInputs();
    CoilN = rf::val(ui_.Text5->text());
    if (f <= 0)
        return rf::inputMessage(QStringLiteral(" Δωστε συχνοτητα λειτουργιας f > 0 "));
    if (d <= 0)
        return rf::inputMessage(QStringLiteral(" Δωστε διαμετρο πηνιου dπ(cm) > 0 "));
    if (l <= 0)
        return rf::inputMessage(QStringLiteral(" Δωστε μηκος πηνιου l(cm) > 0 "));
    if (ds <= 0)
        return rf::inputMessage(QStringLiteral(" Δωστε διαμετρο συρματος πηνιου  dσ(mm) > 0 "));
    if (CoilN <= 0)
        return rf::inputMessage(QStringLiteral(" Δωστε αριθμο σπειρων πηνιου Ν > 0 "));

    // The ITT data hold for coils whose turn centres are one to two and a
    // half wire diameters apart.
    const double z = l / CoilN / (ds / 10);
    // z is the winding length per turn in cm divided by the wire diameter converted from mm to cm,
    // which is the turn pitch in wire diameters. For example, l = 5, N = 50 and dσ = 1 give 0.1 /
    // 0.1 = 1, and l = 12.5 gives 2.5. The earlier checks keep both divisors above zero.
    if (z < 1 || z > 2.5) {
        // The computed z goes along as a second, formatted argument so the user sees how far off
        // the coil is.
        rf::inputMessage(QStringLiteral(" Για να υπολογιστει το Q , πρεπει [ ο λογος z=(10*l/Ν*dσ) να ειναι "
                                        "μεταξυ 1 και 2.5 ] αλλαξτε καποιο απο τα στοιχεια"),
                         rf::fmt(z, QStringLiteral("####0.00 = z ")));
        return;
    }
    QfactorITTNew(f, d, l, ds);
    showResults();
}

void Form13b::Command3_Click()
{
    // Only the frequency is checked here; the polynomial routine reports its own
    // length-to-diameter range message.
    readInputs();
    if (f <= 0)
        return rf::inputMessage(QStringLiteral(" Δωστε την συχνοτητα f > 0 "));
    QfactorHolvast(f, d, l, ds);
    showResults();
}

void Form13b::Command4_Click() { unload(); }

// The curve of this page ends with an extra point (10, 55.118); the curve is
// flat at that value from 6 on, so the shared curve gives the same Q.
void Form13b::QfactorITTNew(double freq, double former, double length, double wire)
{
    // Adding dσ/10 turns the wire diameter from mm into cm and gives the diameter through the wire
    // centres, so a 5 cm former with 1 mm wire is passed as 5.1 cm.
    solenoid::IttQ(freq, former + wire / 10, length);
}

void Form13b::QfactorHolvast(double freq, double former, double length, double wire)
{
    // The message text is handed to the shared routine, which shows it when the length-to-diameter
    // ratio falls outside 0.2 to 5.
    solenoid::PolynomialQ(freq, former + wire / 10, length,
                          QStringLiteral(" για να εκτιμηθει το Q του πηνιου αερος πρεπει ( 0,2 <μηκος/διαμετρο < 5,0 ) "
                                         ",αλλαξτε ενα απο τα δυο στοιχεια "));
}
