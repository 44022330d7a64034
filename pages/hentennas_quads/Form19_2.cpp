/*
 * Builds and runs the two-asymmetric-loop page. build lays out the inputs, buttons, result block,
 * drawing, note, a hidden panel for the version with directors and the balun button.
 * Command1_Click reads and checks f and d, then derives λ, the sides A and B, the factor k and the
 * bar distance C, and keeps them in members. It writes two text blocks, the second for the
 * directors panel. The menu toggles that panel through the directors flag, and the BalUn button
 * passes the last read f onward.
 */
#include "pages/hentennas_quads/Form19_2.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/hentennas_quads/hentenna_quad_page.h"
#include "platform/numbers.h"

#include <cmath>

void Form19_2::build(rf::Form &form)
{
    hentenna_quad::pageWindow(*this, form, QStringLiteral("1.3.13 Κεραία δύο Ασύμμετρων Ορθογωνιων Βρόχων"), 15240,
                              9600);
    form.menuCommand(QStringLiteral("mnuYagiItem"), QStringLiteral("Βροχοκεραια με κατευθυντηρες"))->Click = [this] {
        mnuYagiItem_Click();
    };

    Ui &u = ui_;
    u.Frame6 = form.frame(QStringLiteral("Frame6"), 120, 60, 5040, 2520);
    const hentenna_quad::FrequencyAndDiameter in = hentenna_quad::frequencyAndDiameter(
        form, QStringLiteral("Frame2"), QStringLiteral("Frame4"), 120, 120, 4800, u.Frame6);
    u.Frame2 = in.frequencyFrame;
    u.Frame4 = in.diameterFrame;
    u.Text1 = in.Text1;
    u.Text2 = in.Text2;
    const hentenna_quad::Buttons b = hentenna_quad::buttons(form, 120, 1860, 2340, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"),
                                                            QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), u.Frame6);
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;

    u.Frame5 = form.frame(QStringLiteral("Frame5"), 120, 2700, 5040, 2880, QStringLiteral("Διαστασεις κεραιας:"));
    u.Frame5->setFontBold(true);
    u.Label1 = hentenna_quad::resultText(form, QStringLiteral("Label1"), 120, 270, 4800, 2490, u.Frame5, true);

    u.Image3 = form.image(QStringLiteral("Image3"), 120, 5700, 5040, 2280, QStringLiteral("Form19_2_Image3.svg"));
    u.Text3 = form.multiLineText(
        QStringLiteral("Text3"), 120, 8100, 5040, 1380,
        QStringLiteral("Ραδιοερασιτεχνης που κατασκευασε την κεραια στα UHF αναφερει ευκολη προσαρμογη και "
                       "ευρος ζωνης περιπου 15 MHz με στασιμα κατω απο 1.5:1."));

    u.Frame1 = form.frame(QStringLiteral("Frame1"), 5280, 60, 4680, 9420);
    u.Image1 = form.image(QStringLiteral("Image1"), 60, 120, 4560, 9240, QStringLiteral("Form19_2_Image1.svg"),
                          u.Frame1);
    u.Command3 = form.button(QStringLiteral("Command3"), 2940, 8160, 1080, 420, QStringLiteral("BalUn"), u.Frame1);
    u.Command3->setFontBold(true);

    u.Frame3 = form.frame(QStringLiteral("Frame3"), 10080, 60, 5040, 9420,
                          QStringLiteral("Βροχοκεραια με κατευθυντήρες"));
    u.Frame3->setFontBold(true);
    u.Image2 = form.image(QStringLiteral("Image2"), 60, 300, 4920, 6600, QStringLiteral("Form19_2_Image2.svg"),
                          u.Frame3);
    u.Label2 = hentenna_quad::resultText(form, QStringLiteral("Label2"), 120, 7020, 4800, 2280, u.Frame3, false);
    // The panel starts hidden; directors = 1 from Form_Load pairs with this, so the first menu
    // click shows the panel.
    u.Frame3->setVisibleFlag(false);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
}

void Form19_2::Form_Load()
{
    hentenna_quad::openAt(ui_.Text1, ui_.Text2, f, d, 29.3, 1.6);
    directors = 1;
}

void Form19_2::Command1_Click()
{
    using hentenna_quad::valueLine;
    Ui &u = ui_;
    hentenna_quad::readInputs(u.Text1, u.Text2, f, d);
    if (!hentenna_quad::frequencyOk(f))
        return;
    // A conductor of λ/100 or more would make k and C negative: refused
    // with the message that names the limit.
    const double wavelength = 299.7925 / f;
    // d is in mm and λ in m, so the limit is λ·1000/100: at 29.3 MHz it is about 102.3 mm.
    if (!rf::inputOk(d > 0 && d < wavelength * 1000 / 100,
                     QStringLiteral(" Δωστε διαμετρο αγωγου κεραιας d > 0 και οπωσδηποτε d<λ/100")))
        return;
    lambda = wavelength;
    A = lambda / 6;
    B = lambda / 2;
    // x is λ/d with both in mm.
    const double x = lambda * 1000 / d;
    // For λ ≈ 10.232 m and d = 1.6 mm, x ≈ 6395 and x^(−0.26) ≈ 0.1024, so k ≈ 0.1285 and C ≈
    // 1.315 m.
    k = 0.146 - 0.171 * std::pow(x, -0.26);
    C = k * lambda;
    // 3·λ/6 + 2·λ/2 makes the total always 1.5 λ, about 15.35 m at 29.3 MHz.
    total = 3 * A + 2 * B;

    const char *m = "####0.### m";
    u.Label1->setCaption(QString());
    u.Label1->setCaption(hentenna_quad::joined({
        valueLine("   Μηκος κυματος λ = ", lambda, m),
        valueLine("    Μήκος καθε πλευρας A  = ", A, m),
        valueLine("    Μήκος μέσου πλευρας A/2  = ", A / 2, m),
        valueLine("    Μήκος καθε πλευρας B = ", B, m),
        valueLine("    Απόσταση βραχυκυκλωτήρα C = ", C, m),
        valueLine("    Συνολικο μηκος αγωγων 3Α+2Β = ", total, m),
        valueLine("    Συντελεστής k = ", k, "####0.####"),
        valueLine("    Απολαβη περίπου G1 = ", G1, "####0.## dbi"),
        valueLine("    Στασιμα στα 50Ω SWR = ", SWR1, "####0.## /1"),
        QString(),   // every line of this block ends in a line break
    }));

    // The director lengths and spacing are fixed fractions of λ. The gains and SWRs printed in
    // both blocks are the constant members G1, SWR1, G2 and SWR2, not values computed from the
    // inputs.
    K = 0.5 * lambda;
    E = 0.2 * lambda;
    const char *m3 = "####0.000 m";
    // Label2 is filled even while its panel is hidden, so showing the panel later displays the
    // latest results.
    u.Label2->setCaption(hentenna_quad::joined({
        QStringLiteral("2) Βροχοκεραία με κατευθυντήρες:"),
        valueLine("Μήκος κάθε πλευρας A = ", A, m3),
        valueLine("Μήκος καθε πλευρας B = ", B, m3),
        valueLine("Απόσταση βραχυκυκλωτήρα C = ", C, m3),
        valueLine("Μήκη κατευθυντήρων K = ", K, m3),
        valueLine("Απόσταση κατευθυντήρων E = ", E, m3),
        hentenna_quad::numberLine("Απoλαβή κεραίας G2 = ", G2, " dbi"),
        valueLine("Στασιμα στα 50Ω SWR = ", SWR2, "####0.## /1"),
    }));
}

void Form19_2::Command2_Click()
{
    // Only the texts are cleared; the stored results and f stay, so the BalUn button still uses
    // the last read frequency.
    ui_.Label1->setCaption(QString());
    ui_.Label2->setCaption(QString());
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

// The choke for the frequency last read, on a 15 cm former.
void Form19_2::Command3_Click() { Form6005::handIn(f, QStringLiteral("15")); }

void Form19_2::mnuYagiItem_Click()
{
    // Each click flips the flag and the panel together, so they stay paired as long as nothing
    // else changes the visibility of Frame3.
    if (directors == 1) {
        directors = 0;
        ui_.Frame3->setVisibleFlag(true);
    } else {
        directors = 1;
        ui_.Frame3->setVisibleFlag(false);
    }
}

RF_REGISTER_PAGE(Form19_2);
