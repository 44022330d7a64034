/*
 * Compares four shortening-factor methods on one page. Each method button passes runMethod its own
 * result label and a lambda that computes the factor into its own member. runMethod does the
 * shared steps: it clears every result, reads and checks f and d, and shows λ and x = λ/d. If the
 * lambda succeeds, runMethod turns the factor into h = λ·σβ/4 on the sketches, so only the figures
 * of the last method run are ever shown.
 */
#include "pages/monopoles/Form3.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/monopoles/shortening_page.h"
#include "platform/numbers.h"

using rf::px;

void Form3::build(rf::Form &form)
{
    using shortening::caption;
    using shortening::resultLabel;
    Ui &u = ui_;
    form.setCaption(QStringLiteral("1.9.5  Eυρεση του συντελεστη βραχυνσης κεραιας συναρτησει της διαμετρου της"));
    form.setClientSize(px(1000), px(560));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("FileItem"), QStringLiteral("mnuTipotaItem"));

    // ---- inputs, wavelength and ratio, left ------------------------------------------------------
    rf::Frame *data = form.frame(QStringLiteral("Frame3"), px(10), px(6), px(330), px(106), QStringLiteral("Δεδομενα"));
    caption(form, QStringLiteral("Label11"), 8, 24, 150, QStringLiteral("Συχνοτητα f (ΜΗΖ)="), data);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(164), px(20), px(100), px(21), QString(), data);
    caption(form, QStringLiteral("Label12"), 8, 52, 150, QStringLiteral("Διαμετρος d(mm)="), data);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(164), px(48), px(100), px(21), QString(), data);
    caption(form, QStringLiteral("Label15"), 8, 80, 150, QStringLiteral("Μηκος κυματος λ="), data);
    u.Label13 = resultLabel(form, QStringLiteral("Label13"), 164, 76, 120, data);

    rf::Frame *ratio = form.frame(QStringLiteral("Frame6"), px(10), px(118), px(330), px(48), QStringLiteral("Λογος λ/d="));
    caption(form, QStringLiteral("Label16"), 8, 22, 150, QStringLiteral("               λ/d="), ratio);
    u.Label14 = resultLabel(form, QStringLiteral("Label14"), 164, 18, 120, ratio);

    u.Frame5 = form.frame(QStringLiteral("Frame5"), px(10), px(172), px(330), px(76));
    u.Label2 = resultLabel(form, QStringLiteral("Label2"), 30, 16, 270, u.Frame5);
    u.Label4 = resultLabel(form, QStringLiteral("Label4"), 30, 44, 270, u.Frame5);

    // ---- the four methods, middle ----------------------------------------------------------------------
    rf::Frame *methods = form.frame(QStringLiteral("Frame4"), px(350), px(6), px(420), px(200),
                                    QStringLiteral("Συντελεστης βραχυνσης  σβ ="));
    u.Command1 = form.button(QStringLiteral("Command1"), px(10), px(22), px(280), px(44),
                             QStringLiteral("Υπολογισμος κατα ARRL και dl6wu"), methods);
    u.Command1->setBackColor(shortening::kYellow);
    u.Label1 = resultLabel(form, QStringLiteral("Label1"), 302, 33, 100, methods);
    u.Command4 = form.button(QStringLiteral("Command4"), px(10), px(74), px(280), px(32),
                             QStringLiteral("Κατα καμπυλη πειραματικων μετρησεων"), methods);
    u.Label3 = resultLabel(form, QStringLiteral("Label3"), 302, 79, 100, methods);
    u.Command7 = form.button(QStringLiteral("Command7"), px(10), px(114), px(280), px(32), QStringLiteral("Κατα RSGB"),
                             methods);
    u.Label20 = resultLabel(form, QStringLiteral("Label20"), 302, 119, 100, methods);
    u.Command6 = form.button(QStringLiteral("Command6"), px(10), px(154), px(280), px(32),
                             QStringLiteral("Κατα συναρτηση προσαρμογης 1/x"), methods);
    u.Label19 = resultLabel(form, QStringLiteral("Label19"), 302, 159, 100, methods);

    u.Command2 = form.button(QStringLiteral("Command2"), px(790), px(20), px(190), px(36), QStringLiteral("Καθαρισμος"));
    u.Command2->setBackColor(shortening::kLightMagenta);

    // ---- the drawings ---------------------------------------------------------------------------------------
    int next = 1;
    // The dipole sketch receives next by address and the monopole sketch gets its value
    // afterwards, so any count the dipole sketch advances carries over.
    const shortening::DipoleLabels dl = shortening::dipoleSketch(form, 10, 260, 560, 190,
                                                                 QStringLiteral("2h=λ/2  * σβ"), true, 1, &next);
    u.Label8 = dl.Label8;
    u.Label9 = dl.Label9;
    u.Label10 = dl.Label10;
    // Label10 (2h) starts blank and is filled only after a method succeeds.
    u.Label10->setCaption(QString());
    u.Label7 = shortening::monopoleSketch(form, 590, 220, 400, 300, true, next);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
    u.Command6->Click = [this] { Command6_Click(); };
    u.Command7->Click = [this] { Command7_Click(); };
    // Clicking this frame reruns the ARRL/DL6WU method, which refills the two labels inside it.
    u.Frame5->Click = [this] { ui_.Command1->click(); };
}

void Form3::Form_Load()
{
    // These defaults only fill the boxes; no method runs on load.
    f = 29.3;
    d = 1;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(d));
}

double Form3::Sb(double mhz, double mm) const { return HalfWaveShorteningFactor(mhz, mm); }

void Form3::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1, u.Label7, u.Label8, u.Label9, u.Label10, u.Label13, u.Label14, u.Label2, u.Label4,
                         u.Label3, u.Label19, u.Label20})
        l->setCaption(QString());
}

void Form3::runMethod(rf::Label *factorLabel, const std::function<bool(double &factor)> &method)
{
    Ui &u = ui_;
    // Clicking Command2 first blanks every result, so a failed input check or a method that
    // refuses leaves the results empty instead of showing an earlier method's figures.
    u.Command2->click();
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    if (shortening::frequencyAndDiameterOk(f, d)) {
        // λ is in metres and d in mm, so x = 1000λ/d. The defaults of 29.3 MHz and 1 mm give λ ≈
        // 10.239 m and x ≈ 10239.
        Lamda = 300 / f;
        u.Label13->setCaption(rf::fmt(Lamda, QStringLiteral("####0.000 m")));
        x = Lamda * 1000 / d;
        u.Label14->setCaption(rf::fmt(x, QStringLiteral("############0")));
        double factor = 0;
        if (method(factor)) {
            factorLabel->setCaption(rf::fmt(factor, QStringLiteral("#0.000")));
            // h is a quarter of the wavelength scaled by the factor: 0.95 at λ = 10.239 m gives h
            // ≈ 2.432 m and 2h ≈ 4.864 m.
            h = Lamda * factor / 4;
            // Only the ARRL/DL6WU button passes Label1; the other methods leave Label2 and Label4
            // blank.
            if (factorLabel == u.Label1) {
                // K and the DL6WU factor in full, whichever of them Sb took.
                u.Label2->setCaption(rf::numText(DipoleShorteningFactor(f, d)));
                u.Label4->setCaption(rf::numText(2 * HalfWaveElementLength(f, d) / Lamda));
            }
            for (rf::Label *l : {u.Label7, u.Label8, u.Label9})
                l->setCaption(rf::fmt(h, QStringLiteral("####0.000 m=h")));
            u.Label10->setCaption(rf::fmt(2 * h, QStringLiteral("####0.000 m=2h")));
        }
    }
    // Focus returns to Text1 on every path, failed checks included.
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form3::Command1_Click()
{
    runMethod(ui_.Label1, [this](double &factor) {
        factor = arrl = Sb(f, d);
        return true;
    });
}

void Form3::Command4_Click()
{
    runMethod(ui_.Label3, [this](double &factor) {
        // The measured curve is used only for λ/d from 20 to 20000. Outside that range the lambda
        // returns false, so its label and the lengths stay blank.
        if (!rf::inputOk(20 <= x && x <= 20000,
                         QStringLiteral(" αλλαξτε την διαμετρο γιατι οι πειραματιστες δεν δεινουν στοιχεια,ευχαριστω ")))
            return false;
        factor = curve = ShorteningFactorCurveC(f, d);
        return true;
    });
}

void Form3::Command7_Click()
{
    runMethod(ui_.Label20, [this](double &factor) {
        factor = rsgb = ShorteningFactorCurveE(f, d);
        return true;
    });
}

void Form3::Command6_Click()
{
    runMethod(ui_.Label19, [this](double &factor) {
        // This factor depends on x alone. At x ≈ 10239, −301.686/x − 9.63759 ≈ −9.6671, its
        // reciprocal is ≈ −0.10344, adding 1.12505 gives ≈ 1.02161, and the factor is ≈ 0.9789.
        factor = reciprocal = 1 / (1 / (-301.686 / x - 9.63759) + 1.12505);
        return true;
    });
}

RF_REGISTER_PAGE(Form3);
