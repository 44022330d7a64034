/*
 * Builds the monopole resistance page: a full-window chart picture with a calculator frame over
 * its upper left part. From frequency, height and diameter the calculator gives the wavelength and
 * its halves and quarters, the electrical height in degrees, h/d, the impedance halves, the
 * shortening factor and the resonant quarter-wave height. Form_Load sets the defaults and
 * Form_Activate presses the button, so results are shown on opening.
 */
#include "pages/measurements/Form750r.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/measurements/solve_for.h"
#include "platform/numbers.h"

void Form750r::build(rf::Form &form)
{
    using rf::px;
    using meter_pages::captionFrame;
    using meter_pages::resultLabel;
    form.setCaption(QStringLiteral("10.4a  Διαγραμμα μεταβολης της πραγματικης αντιστασης εισοδου  R(Ω)  "
                                   "κατακορυφου μονοπολου υπερανω τελειου αγωγιμου εδαφους"));
    form.setClientSize(px(980), px(690));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipota1Item"));
    Ui &u = ui_;
    // The picture fills the whole 980 by 690 client area at (0, 0), forming the background that
    // the calculator frame covers in part.
    u.Image1 = form.image(QStringLiteral("Image1"), 0, 0, px(980), px(690), QStringLiteral("Form750r_Image1.svg"));

    // The calculator over the chart's empty upper left corner.
    u.Frame1 = captionFrame(form, QStringLiteral("Frame1"), 78, 46, 440, 400,
                            QStringLiteral("Συνθετη αντισταση μονοπολου Ζμ=Rμ+jXμ (περιπου)"));
    u.Frame1->setBackColor(rf::bgr(0xF0FFFF));
    // Each cell is a 136 by 50 caption frame inside the calculator. It holds either an input box
    // or a result label at (8, 20 or 22).
    auto cell = [&](const char *name, double x, double y, const char *caption) {
        return captionFrame(form, QString::fromUtf8(name), x, y, 136, 50, QString::fromUtf8(caption), u.Frame1);
    };
    auto box = [&](const char *name, rf::Frame *in) {
        return form.textBox(QString::fromUtf8(name), px(8), px(20), px(120), px(22), QString(), in);
    };
    auto result = [&](const char *name, rf::Frame *in) {
        return resultLabel(form, QString::fromUtf8(name), 8, 22, 120, in);
    };
    // The cells form a grid with columns at x 10, 152 and 294, a step of 142, and rows at y 24, 84
    // and 140.
    u.Frame2 = cell("Frame2", 10, 24, "Συχνοτητα f(MHZ)=");
    u.Text1 = box("Text1", u.Frame2);
    u.Frame3 = cell("Frame3", 152, 24, "Υψος h(m)<=λ/4");
    u.Text2 = box("Text2", u.Frame3);
    u.Frame4 = cell("Frame4", 294, 24, "Διαμετρος d(mm)=");
    u.Text3 = box("Text3", u.Frame4);

    u.Frame5 = cell("Frame5", 10, 84, "λ=");
    u.Label1 = result("Label1", u.Frame5);
    u.Frame6 = cell("Frame6", 152, 84, "λ/2=");
    u.Label5 = result("Label5", u.Frame6);
    u.Frame7 = cell("Frame7", 294, 84, "λ/4");
    u.Label6 = result("Label6", u.Frame7);
    u.Frame8 = cell("Frame8", 10, 140, "360h/λ=");
    u.Label2 = result("Label2", u.Frame8);
    u.Frame9 = cell("Frame9", 152, 140, "h/d=");
    u.Label3 = result("Label3", u.Frame9);

    // Z= R +j X
    const double zy = 204;
    u.Label28 = form.label(QStringLiteral("Label28"), px(10), px(zy), px(26), px(21), QStringLiteral("Z="), u.Frame1);
    u.Label29 = resultLabel(form, QStringLiteral("Label29"), 38, zy, 170, u.Frame1);
    u.Label31 = form.label(QStringLiteral("Label31"), px(214), px(zy), px(24), px(21), QStringLiteral("+j"), u.Frame1);
    u.Label30 = resultLabel(form, QStringLiteral("Label30"), 240, zy, 180, u.Frame1);
    for (rf::Label *l : {u.Label28, u.Label31})
        l->setFontBold(true);

    u.Frame10 = cell("Frame10", 10, 240, "Συντ.βραχυνσης");
    u.Label7 = result("Label7", u.Frame10);
    u.Frame11 = captionFrame(form, QStringLiteral("Frame11"), 152, 240, 278, 50,
                             QStringLiteral("Υψος μονοπολου λ/4 σε συντονισμο ho="), u.Frame1);
    u.Label8 = result("Label8", u.Frame11);

    u.Label4 = form.label(QStringLiteral("Label4"), px(10), px(308), px(420), px(21),
                          QStringLiteral("Προσοχη : Ζδιπολου =2 * Ζμονοπολου"), u.Frame1);
    u.Label4->setFontBold(true);
    u.Label4->setForeColor(rf::bgr(0x0000C0));
    u.Label4->setAlignment(rf::Label::Center);
    u.Command1 = form.button(QStringLiteral("Command1"), px(140), px(346), px(160), px(36),
                             QStringLiteral("Υπολογισμος"), u.Frame1);
    u.Command1->Click = [this] { Command1_Click(); };

    // Four decorative rules: above and below the impedance line and the note.
    for (double y : {196.0, 232.0, 300.0, 334.0})
        form.line(QStringLiteral("Line1"), px(10), px(y), px(430), px(y), rf::bgr(0x808080), u.Frame1,
                  int(y == 196.0 ? 0 : y == 232.0 ? 1 : y == 300.0 ? 2 : 3));
}

void Form750r::Form_Load()
{
    // With these defaults, λ = 300 / 1.845 ≈ 162.60 m and λ/4 ≈ 40.65 m, so h = 9.6 passes. That
    // gives 360h/λ ≈ 21.3 degrees and h/d = 1000 × 9.6 / 50 = 192.0.
    f = 1.845;
    h = 9.6;
    d = 50;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(h));
    ui_.Text3->setText(rf::numText(d));
}

void Form750r::Form_Activate()
{
    ui_.Command1->click();
}

void Form750r::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    h = rf::val(u.Text2->text());
    d = rf::val(u.Text3->text());
    // f is checked first because the next check divides by it.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f(MHZ) > 0 ")))
        return;
    // 300/f is the wavelength in metres for f in MHz, so the bound is λ/4.
    if (!rf::inputOk(h > 0 && h <= 300 / f / 4,
                     QStringLiteral(" Δωστε h(m) > 0 και <= λ/4  Για να εκτιμησετε την αντισταση εισοδου "
                                    "χρησιμοποιηστε το διαγραμμα")))
        return;
    if (!rf::inputOk(d > 0, QStringLiteral(" Δωστε d(m) > 0 ")))
        return;
    lambda = 300 / f;
    theta = 360 * h / lambda;
    // The factor 1000 turns h in metres and d in millimetres into one unit before dividing.
    ratio = 1000 * h / d;
    u.Label1->setCaption(rf::fmt(lambda, QStringLiteral("####0.00 m")));
    u.Label5->setCaption(rf::fmt(lambda / 2, QStringLiteral("####0.00 m")));
    u.Label6->setCaption(rf::fmt(lambda / 4, QStringLiteral("####0.00 m")));
    u.Label2->setCaption(rf::fmt(theta, QStringLiteral("####0.0 μοιρες")));
    u.Label3->setCaption(rf::fmt(ratio, QStringLiteral("####0.0")));
    ShortMonopoleImpedance(h, d, f);
    // Half of MonopoleR and MonopoleX is shown as Rμ and Xμ. This agrees with the note on the page
    // that the dipole impedance is twice the monopole's.
    u.Label29->setCaption(rf::fmt(MonopoleR / 2, QStringLiteral("####0.0 Ω =Rμ")));
    u.Label30->setCaption(rf::fmt(MonopoleX / 2, QStringLiteral("####0.0 Ω =Xμ")));
    K = DipoleShorteningFactor(f, d);
    u.Label7->setCaption(rf::fmt(K, QStringLiteral("#0.000")));
    // The resonant height is the free-space quarter wave scaled by K.
    ho = lambda / 4 * K;
    u.Label8->setCaption(rf::fmt(ho, QStringLiteral("#0.00 m")));
}

RF_REGISTER_PAGE(Form750r);
