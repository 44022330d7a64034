/*
 * Builds the end-fed half-wave page and computes it. build lays out the frequency box, the 50 Ω
 * and 75 Ω options with the velocity-factor box, the two buttons, the yellow result label and the
 * drawing. It also wires both options to Command1, so a change of cable recomputes. Form_Load
 * seeds 29.3 MHz, 0.66 and the 50 Ω option. Command1_Click reads both boxes and writes λ, A, B and
 * C with the fixed gain and SWR lines, and Command2_Click empties the result label.
 */
#include "pages/wire_catalogues/Form180_26.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/numbers.h"

void Form180_26::build(rf::Form &form)
{
    form.setCaption(
        QStringLiteral("27.  Ακροτροφοδοτουμενο δίπολο λ/2 σε προσαρμογή μέσω ομοαξoνικών καλωδίων"));
    form.setClientSize(14400, 8640);
    addFileMenu(QStringLiteral("Αρχείο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 120, 5400, 840, QStringLiteral("Συχνοτητα f(MHZ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), 240, 360, 1800, 345, QString(), u.Frame1);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 1080, 5400, 2160, QStringLiteral("Γραμμες Coax"));
    u.Option1 = form.option(QStringLiteral("Option1"), 240, 360, 1800, 300, QStringLiteral("50Ω"), false, u.Frame2);
    u.Option2 = form.option(QStringLiteral("Option2"), 2280, 360, 1800, 300, QStringLiteral("75 Ω"), false, u.Frame2);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 240, 840, 4920, 1080, QStringLiteral("Συντελεστης ταχυτητας vf ="),
                          u.Frame2);
    u.Text2 = form.textBox(QStringLiteral("Text2"), 240, 420, 1800, 345, QString(), u.Frame3);

    u.Command1 = form.button(QStringLiteral("Command1"), 120, 3420, 2580, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), 2940, 3420, 2580, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Label1 = form.label(QStringLiteral("Label1"), 120, 4140, 5400, 2400);
    u.Label1->setBackColor(rf::bgr(0x80FFFF));   // yellow
    u.Label1->setBorder(true);
    u.Label1->setFontBold(true);

    u.Image1 = form.image(QStringLiteral("Image1"), 5760, 120, 8520, 8400, QStringLiteral("Form180_26_Image1.svg"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // Choosing the cable's impedance recomputes at once.
    u.Option1->Click = [this] { ui_.Command1->click(); };
    u.Option2->Click = [this] { ui_.Command1->click(); };
}

void Form180_26::Form_Load()
{
    f = 29.3;
    vf = 0.66;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(vf));
    // Only Option1 is set here, and Command1_Click tests only Option2, so with neither option on
    // it takes the 50 Ω factors.
    ui_.Option1->setValue(true);
}

void Form180_26::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    vf = rf::val(u.Text2->text());
    // f and vf are stored before the checks, so a refused input still replaces them; on refusal
    // Label1 keeps its previous text.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 "))
        || !rf::inputOk(vf > 0 && vf <= 1,
                        QStringLiteral(" Δωστε τον συντελεστη ταχυτητας του coaxial (πχ 0.66 ή 0,85 ")))
        return;
    // At 29.3 MHz, 50 Ω and vf 0.66: λ ≈ 10.239 m, A ≈ 4.863 m, B ≈ 10.239 · 0.214 · 0.66 ≈ 1.446
    // m and C ≈ 0.243 m.
    Lamda = 300 / f;
    A = Lamda * 0.95 / 2;
    if (u.Option2->value()) {
        B = Lamda * 0.206 * vf;
        C = Lamda * 0.044 * vf;
    } else {
        B = Lamda * 0.214 * vf;
        C = Lamda * 0.036 * vf;
    }
    // Up to three decimals for every metre value.
    const QString m3 = QStringLiteral("####0.### m");
    u.Label1->setCaption(QStringList{
        QStringLiteral("f = ") + rf::numText(f) + QStringLiteral(" MHz."),
        QStringLiteral("λ = ") + rf::fmt(Lamda, m3),
        QStringLiteral(" A = ") + rf::fmt(A, m3),
        QStringLiteral(" B = ") + rf::fmt(B, m3),
        QStringLiteral(" C = ") + rf::fmt(C, m3),
        QStringLiteral(" Απολαβή G = 0 dbd "),
        QStringLiteral(" SWR = 1 "),
    }.join(CrLf()));
}

// Clears the text only; f, vf and the dimensions keep their last values.
void Form180_26::Command2_Click() { ui_.Label1->setCaption(QString()); }

RF_REGISTER_PAGE(Form180_26);
