/*
 * Builds page 1.1.6, two coupled dipoles on one feed, and computes it. Command1 first reads all
 * four boxes into the members. It then checks f1, f2, the f2 > 1.1·f1 rule, d and Z0 in that order
 * and stops at the first refusal. When every check passes it takes L1 and L2 from
 * shared_feed::coupledLengths and S from shared_feed::coupledSpacing. L1 and L2 are shown both in
 * the result frames and on the drawing. Command2 empties only the results. The balun menu uses
 * whatever f1 was last read.
 */
#include "pages/multiband_dipoles/Form111.h"

#include "app/input_check.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "pages/multiband_dipoles/shared_feed_dipoles_calc.h"
#include "platform/numbers.h"

void Form111::build(rf::Form &form)
{
    dipoles::pageWindow(*this, form,
                        QStringLiteral("1.1.6   Επαγωγικα συσευγμενα διπολα ή μονοπολα  με κοινη τροφοδοσια - καθοδο "
                                       "(Mπορουν να τοποθετηθουν πολλα διπολα ακτινικα ως προς το f1 )"),
                        8520);
    dipoles::balunMenu(*this, form, [this] { mnuCurrentBalUnItem_Click(); });

    Ui &u = ui_;
    // ---- inputs and buttons --------------------------------------------------------------
    u.Frame6 = form.frame(QStringLiteral("Frame6"), 120, 120, 4080, 1320, QStringLiteral("Συχνοτητες λειτουργιας"));
    u.Label4 = form.label(QStringLiteral("Label4"), 240, 390, 1080, 285, QStringLiteral("f1(MHZ)="), u.Frame6);
    u.Text1 = form.textBox(QStringLiteral("Text1"), 1320, 360, 1800, 315, QString(), u.Frame6);
    u.Label5 = form.label(QStringLiteral("Label5"), 240, 870, 1080, 285, QStringLiteral("f2(MHZ)="), u.Frame6);
    u.Text2 = form.textBox(QStringLiteral("Text2"), 1320, 840, 1800, 315, QString(), u.Frame6);
    u.Text2->setToolTip(QStringLiteral("Δωστε συχνοτητες f2 > 1.1*f1"));
    u.Frame5 = form.frame(QStringLiteral("Frame5"), 120, 1560, 4080, 780, QStringLiteral("Κοινη διαμετρος διπολων d (mm)"));
    u.Text3 = form.textBox(QStringLiteral("Text3"), 1320, 330, 1800, 315, QString(), u.Frame5);
    u.Frame7 = form.frame(QStringLiteral("Frame7"), 120, 2460, 4080, 780,
                          QStringLiteral("Κυματικη αντισταση γραμμης Ζο (Ω)"));
    u.Text4 = form.textBox(QStringLiteral("Text4"), 1320, 330, 1800, 315, QString(), u.Frame7);
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 3420, 1980, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), 2220, 3420, 1980, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // ---- results -------------------------------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 4200, 4080, 840, QStringLiteral("Μηκος 1ου διπολου για f1"));
    u.Label2 = dipoles::framedValue(form, QStringLiteral("Label2"), u.Frame1);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 5160, 4080, 840, QStringLiteral("Μηκος 2ου διπολου για f2"));
    u.Label3 = dipoles::framedValue(form, QStringLiteral("Label3"), u.Frame2);

    // ---- the drawing: the coupled dipole above the fed one -------------------------------
    // Fed dipole at y = 5040 from x = 5160 to 14280, coupled dipole at
    // y = 2880 from 7320 to 12120, the feed down from the centre x = 9720.
    using dipoles::kDimension;
    dipoles::Sketch s(form);
    const double upper = 2880, lower = 5040, cx = 9720;
    s.line(7320, upper, 12120, upper, Qt::black, 3);
    // The fed dipole is drawn in two halves ending 90 either side of the centre, which leaves the
    // feed gap; the two feed wires start at these ends.
    s.line(5160, lower, cx - 90, lower, Qt::black, 3);
    s.line(cx + 90, lower, 14280, lower, Qt::black, 3);
    // Each wire end gets a short mark from 150 above to 150 below the wire.
    for (double x : {7320.0, 12120.0})
        s.line(x, upper - 150, x, upper + 150, Qt::black, 2);
    for (double x : {5160.0, 14280.0})
        s.line(x, lower - 150, x, lower + 150, Qt::black, 2);
    // The feed: two wires from the centre, down past two ferrite beads.
    s.line(cx - 90, lower, cx - 60, lower + 240, Qt::black, 2);
    s.line(cx + 90, lower, cx + 60, lower + 240, Qt::black, 2);
    // The feed wires narrow from ±90 to ±60 over the first 240 below the dipole, then run straight
    // down to 8280.
    s.line(cx - 60, lower + 240, cx - 60, 8280, Qt::black, 2);
    s.line(cx + 60, lower + 240, cx + 60, 8280, Qt::black, 2);
    s.insulator(cx, 6240);
    s.insulator(cx, 6720);

    // Label7 sits centred above the upper, coupled dipole and shows L2. Label6 sits under the left
    // half of the fed dipole and shows L1.
    u.Label7 = dipoles::boldLabel(form, QStringLiteral("Label7"), cx - 1200, upper - 420, 2400, 300, QString(), kDimension);
    u.Label6 = dipoles::boldLabel(form, QStringLiteral("Label6"), 6000, lower + 180, 2400, 300, QString(), kDimension);

    // The spacing: a dimension between the two wires beside its frame.
    s.dimV(11760, upper, lower, kDimension);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 12000, 3480, 2880, 840, QStringLiteral("Αποσταση μεταξυ διπολων"));
    u.Label1 = dipoles::framedValue(form, QStringLiteral("Label1"), u.Frame3);
    u.Frame3->setBackColor(Qt::white);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form111::Form_Load()
{
    Ui &u = ui_;
    // The defaults pass every check: 1.1 × 10.1 = 11.11 MHz, which is below f2 = 18.1.
    f1 = 10.1;
    f2 = 18.1;
    d = 2.032;
    Z0 = 50;
    u.Text1->setText(rf::numText(f1));
    u.Text2->setText(rf::numText(f2));
    u.Text3->setText(rf::numText(d));
    u.Text4->setText(rf::numText(Z0));
}

void Form111::Command1_Click()
{
    Ui &u = ui_;
    // All four boxes are read before any check, so a refused value still replaces the stored one
    // and reaches the balun menu.
    f1 = rf::val(u.Text1->text());
    f2 = rf::val(u.Text2->text());
    d = rf::val(u.Text3->text());
    Z0 = rf::val(u.Text4->text());
    // The checks short-circuit: only the first failing one shows its message. On a refusal the
    // results of the previous press stay on screen.
    if (!rf::inputOk(f1 > 0, QStringLiteral(" Δωστε συχνοτητα f1 > 0 ")) ||
        !rf::inputOk(f2 > 0, QStringLiteral(" Δωστε συχνοτητα f2 > 0 ")))
        return;
    const double limit = 1.1 * f1;   // the coupled dipole must be well above the fed one
    // The limit is passed already formatted with the mask. With f1 = 10.1 an f2 of 11 is refused
    // against 11.11.
    if (!rf::inputOk(f2 > limit, QStringLiteral(" Δωστε συχνοτητα f2 > 1.1 * f1 "),
                     rf::fmt(limit, QStringLiteral("####0.00 MHZ <f2"))) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο aγωγων  d > 0 ")) ||
        !rf::inputOk(Z0 > 0, QStringLiteral(" Δωστε kυματικη αντισταση καλωδιου Ζ0 σε (Ω) πχ 50Ω , 75Ω κλπ ")))
        return;
    // lambda1 and lambda2 change only here, after every check has passed.
    const shared_feed::CoupledLengths c = shared_feed::coupledLengths(f1, f2, d);
    lambda1 = c.lambda1;
    lambda2 = c.lambda2;
    const QString metres = QStringLiteral("####0.00 m");
    u.Label6->setCaption(rf::fmt(c.L1, metres));
    u.Label7->setCaption(rf::fmt(c.L2, metres));
    const double S = shared_feed::coupledSpacing(f1, f2, d, Z0);
    // S is shown in millimetres with no decimals.
    u.Label1->setCaption(rf::fmt(S, QStringLiteral("####0 mm")));
    u.Label2->setCaption(rf::fmt(c.L1, metres));
    u.Label3->setCaption(rf::fmt(c.L2, metres));
}

void Form111::Command2_Click()
{
    Ui &u = ui_;
    // Only the five result labels are emptied; the boxes and the stored values stay as they were.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label6, u.Label7})
        l->setCaption(QString());
}

// The choke for the stored f1 on a 15 cm PVC pipe.
void Form111::mnuCurrentBalUnItem_Click() { dipoles::balunOnPipe(f1); }

RF_REGISTER_PAGE(Form111);
