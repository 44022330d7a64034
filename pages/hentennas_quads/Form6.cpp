/*
 * Computes both Hentenna variants from f and d when Command1 is pressed: λ first, then λ/d checked
 * against its range, then the factor k, then the two text blocks of segment lengths. Form_Load
 * seeds the boxes and readInputs stores f and d before any check, while Command2 empties only the
 * result labels. The balun photograph passes the stored f on to Form6005, so it gets the last
 * value read even when that value was refused.
 */
#include "pages/hentennas_quads/Form6.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/hentennas_quads/hentenna_quad_page.h"
#include "platform/numbers.h"

void Form6::build(rf::Form &form)
{
    hentenna_quad::pageWindow(*this, form,
                              QStringLiteral("1.3.9   H απλή Hentenna ως και η  Hentenna  με  ευθύγραμμους "
                                             "ανακλαστήρες, 3dbd και 7dbd αντίστοιχα "),
                              15240, 9600);
    Ui &u = ui_;
    u.Text1 = hentenna_quad::inputBox(form, QStringLiteral("Frame5"), QStringLiteral("Συχνοτητα f(MHZ)="),
                                      QStringLiteral("Text1"), 120, 120, 3240, nullptr, &u.Frame5);
    u.Frame5->setHeight(1260);
    u.Label32 = form.label(QStringLiteral("Label32"), 120, 810, 420, 285, QStringLiteral("λ="), u.Frame5);
    u.Label32->setFontBold(true);
    u.Label1 = form.label(QStringLiteral("Label1"), 540, 780, 2520, 345, QString(), u.Frame5);
    u.Label1->setBorder(true);
    u.Label1->setFontBold(true);
    u.Text2 = hentenna_quad::inputBox(form, QStringLiteral("Frame1"), QStringLiteral("Διαμετρος αγωγων d(mm)="),
                                      QStringLiteral("Text2"), 120, 1500, 3240, nullptr, &u.Frame1);
    const hentenna_quad::Buttons b =
        hentenna_quad::buttons(form, 120, 2340, 1560, QStringLiteral("Υπολογισμος"), QStringLiteral("Καθαρισμος"));
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;

    u.Image2 = form.image(QStringLiteral("Image2"), 120, 3000, 3240, 4080, QStringLiteral("Form6_Image2.svg"));
    u.Image2->setCursor(Qt::PointingHandCursor);
    u.Image1 = form.image(QStringLiteral("Image1"), 3420, 120, 2040, 7080, QStringLiteral("Form6_Image1.svg"));
    u.Image3 = form.image(QStringLiteral("Image3"), 5520, 120, 5280, 6600, QStringLiteral("Form6_Image3.svg"));
    u.Image4 = form.image(QStringLiteral("Image4"), 11040, 120, 4080, 9360, QStringLiteral("Form6_Image4.svg"));

    u.Label2 = hentenna_quad::resultText(form, QStringLiteral("Label2"), 120, 7320, 5160, 1560, nullptr, false);
    u.Label3 = hentenna_quad::resultText(form, QStringLiteral("Label3"), 5520, 6840, 5280, 2040, nullptr, false);
    u.Label4 = form.label(QStringLiteral("Label4"), 120, 9060, 2400, 300, QString());
    u.Label5 = form.label(QStringLiteral("Label5"), 2640, 9060, 2400, 300, QString());
    for (rf::Label *l : {u.Label4, u.Label5})
        l->setFontBold(true);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Image2->Click = [this] { Image2_Click(); };
}

void Form6::Form_Load()
{
    // Opens at 29.6 MHz and 1 mm, and these values are also stored in f and d, so a balun click
    // before any calculation hands on 29.6.
    hentenna_quad::openAt(ui_.Text1, ui_.Text2, f, d, 29.6, 1);
}

void Form6::Command1_Click()
{
    using hentenna_quad::valueLine;
    Ui &u = ui_;
    hentenna_quad::readInputs(u.Text1, u.Text2, f, d);
    // Each refusal returns with the earlier results left on screen; f is checked first, so with
    // both inputs bad only the frequency check runs.
    if (!hentenna_quad::frequencyOk(f) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο αγωγων  d > 0 ")))
        return;
    const double lambda = 300 / f;
    // λ is written before the λ/d check, so a refused diameter still updates λ while the blocks
    // below keep their older values.
    u.Label1->setCaption(rf::fmt(lambda, QStringLiteral("####0.000 m")));
    // With the opening values, λ = 300/29.6 = 10.135 m and λ/d = 10135, inside the accepted 16.6
    // to 100000.
    const double x = lambda * 1000 / d;   // λ/d, both in mm
    if (!rf::inputOk(x >= 16.6 && x <= 100000, QStringLiteral(" Αλλάξτε την διαμετρο των αγωγων  d  ")))
        return;
    const double k = HentennaFactor(f, d);
    u.Label4->setCaption(rf::fmt(x, QStringLiteral("#0.0 =λ/d")));
    u.Label5->setCaption(rf::fmt(k, QStringLiteral("#0.000 =k")));

    const char *m = "####0.000 m";
    // For 29.6 MHz the horizontals come to 1.689 m and the lower sides to 2.027 m; gain and input
    // resistance are fixed, not computed.
    const double horizontal = lambda / 6, lower = lambda / 5;
    const double G1 = 3, G2 = 7, R = 50;
    u.Label2->setCaption(hentenna_quad::joined({
        QStringLiteral("1) ΑΠΛΗ HENTENNA :"),
        valueLine("Μήκη τμημάτων 1,7,6  = ", horizontal, m),
        valueLine("Μήκη τμημάτων 3,5 = ", k * lambda, m),
        valueLine("Μήκη τμημάτων 2,4= ", lower, m),
        hentenna_quad::numberLine("Απoλαβή κεραίας G1 = ", G1, " dbd"),
        hentenna_quad::numberLine("Αντίσταση εισοδου R = ", R, " Ω"),
    }));
    u.Label3->setCaption(hentenna_quad::joined({
        QStringLiteral("2) HENTENNA ME ANAKΛΑΣΤΗΡΕΣ:"),
        valueLine("Μήκη τμημάτων 1,7,6  = ", horizontal, m),
        valueLine("Μήκη τμημάτων 3,5 = ", 0.992 * k * lambda, m),
        valueLine("Μήκη τμημάτων 2,4= ", lower, m),
        valueLine("Μήκη ανακλαστήρων 8,9 = ", 2 * 0.2463746 * lambda, m),
        valueLine("Απόσταση ανακλαστήρων 10,11 = ", 0.145 * lambda, m),
        hentenna_quad::numberLine("Απoλαβή κεραίας G2 = ", G2, " dbd"),
        hentenna_quad::numberLine("Αντίσταση εισοδου R = ", R, " Ω"),
    }));
}

void Form6::Command2_Click()
{
    // The input boxes and the stored f and d are left untouched.
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label4, ui_.Label5})
        l->setCaption(QString());
}

// The choke for the frequency last read: 7 cm former, RG58.
void Form6::Image2_Click() { Form6005::handIn(f, QStringLiteral("7"), true); }

RF_REGISTER_PAGE(Form6);
