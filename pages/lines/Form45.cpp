/*
 * Computes, for an antenna Zk = Rk + jXk on a line of real Zo, the SWR, the magnitude and phase of
 * the reflection coefficient, and Zk in polar form. Form_Load only fills the inputs with 50, 73
 * and 42.5 and computes nothing. Command1_Click reads the boxes into Zo, Rk and Xk and checks
 * them. It derives |Γ| here and takes the phase and the polar form from lossy_study, then writes
 * all five labels together. Command2_Click blanks those labels and leaves the inputs as typed.
 */
#include "pages/lines/Form45.h"

#include "app/input_check.h"
#include "pages/lines/lossy_study.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

namespace {
// Makes a right-justified caption 118 px wide at a fixed left edge; a tooltip is set only when one
// is given.
rf::Label *captionLabel(rf::Form &form, const char *name, double top, const char *caption, const char *tooltip,
                        QWidget *in)
{
    rf::Label *l = form.label(QString::fromUtf8(name), px(12), px(top), px(118), px(20), QString::fromUtf8(caption), in);
    l->setAlignment(rf::Label::RightJustify);
    if (tooltip)
        l->widget()->setToolTip(QString::fromUtf8(tooltip));
    return l;
}

// Makes a bordered box, empty at first, for a computed value.
rf::Label *resultLabel(rf::Form &form, const char *name, double left, double top, QWidget *in, const QColor &back)
{
    rf::Label *l = form.label(QString::fromUtf8(name), px(left), px(top), px(100), px(20), QString(), in);
    l->setBorder(true);
    l->setBackColor(back);
    return l;
}
} // namespace

void Form45::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("2.25)   Ευρεση των SWR οταν γνωριζομε την  Ζο της γραμμης  και την συνθετη "
                                   "αντισταση της κεραιας Ζκ = Rk+jXk   =|Zk|  /__Θ"));
    form.setClientSize(px(640), px(470));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;

    rf::Frame *f1 = form.frame(QStringLiteral("Frame1"), px(8), px(8), px(624), px(454),
                               QStringLiteral("Γραμμη Ζο τερματισμενη σε συνθετη αντισταση Ζκ=Rk+j Xk =  |Zk|  /__Θ"));
    f1->setBackColor(QColor(192, 255, 192));
    form.image(QStringLiteral("Image1"), px(16), px(22), px(592), px(200), QStringLiteral("Form45_Image1.svg"), f1);

    rf::Frame *f2 = form.frame(QStringLiteral("Frame2"), px(16), px(236), px(280), px(170), QStringLiteral("Διδονται:"), f1);
    f2->setBackColor(Qt::white);
    captionLabel(form, "Label4", 28, "Ζο(Ω) =",
                 "Δωστε την χαρακτηριστικη αντισταση Ζο της γραμμης σε (Ω) πχ 50,75,450 Ω", f2);
    captionLabel(form, "Label5", 56, "Rκ(Ω) =", "Δωστε την ωμικη αντισταση εισοδου της κεραιας   Rk  σε (Ω) ", f2);
    captionLabel(form, "Label6", 84, "Xκ(Ω) =",
                 "Δωστε την αεργη αντισταση εισοδου της κεραιας   Xk  σε (Ω) , χωρις προσημο  οταν ειναι επαγωγικη και - "
                 "οταν ειναι χωρητικη",
                 f2);
    captionLabel(form, "Label10", 112, "| Zk | (Ω) = ", nullptr, f2);
    captionLabel(form, "Label12", 140, "Θ (μοιρες )", nullptr, f2);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(140), px(26), px(100), px(22), QString(), f2);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(140), px(54), px(100), px(22), QString(), f2);
    u.Text3 = form.textBox(QStringLiteral("Text3"), px(140), px(82), px(100), px(22), QString(), f2);
    u.Label11 = resultLabel(form, "Label11", 140, 112, f2, Qt::white);
    u.Label13 = resultLabel(form, "Label13", 140, 140, f2, Qt::white);

    rf::Frame *f3 = form.frame(QStringLiteral("Frame3"), px(312), px(236), px(296), px(114), QStringLiteral("Ζητουνται:"), f1);
    f3->setBackColor(Qt::white);
    const QColor lightYellow(255, 255, 192);
    captionLabel(form, "Label7", 28, "SWR (στην Zk) =", "Τα στασιμα στην εισοδο της κεραιας ", f3);
    captionLabel(form, "Label8", 56, "| Γ | =", "Το μετρο του συντελεστη ανακλασης στην εισοδο της κεραιας ", f3);
    captionLabel(form, "Label9", 84, "φ(μοιρες) =", "Η φαση σε μοιρες  του συντελεστη ανακλασης στην εισοδο της κεραιας ",
                 f3);
    u.Label1 = resultLabel(form, "Label1", 140, 28, f3, lightYellow);
    u.Label2 = resultLabel(form, "Label2", 140, 56, f3, lightYellow);
    u.Label3 = resultLabel(form, "Label3", 140, 84, f3, lightYellow);

    u.Command1 = form.button(QStringLiteral("Command1"), px(480), px(362), px(128), px(28), QStringLiteral("Υπολογισμος"), f1);
    u.Command2 = form.button(QStringLiteral("Command2"), px(480), px(398), px(128), px(28), QStringLiteral("Καθαρισμος"), f1);
    u.Command1->setBackColor(QColor(255, 255, 128));
    u.Command2->setBackColor(QColor(255, 192, 255));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form45::Form_Load()
{
    Zo = 50;
    Rk = 73;
    Xk = 42.5;
    ui_.Text1->setText(rf::numText(Zo));
    ui_.Text2->setText(rf::numText(Rk));
    ui_.Text3->setText(rf::numText(Xk));
}

// For |g| below 1, SWR = (1 + |g|)/(1 − |g|), so |g| = 0.5 gives 3; |g| = 1 exactly is flagged as
// infinite instead of being divided by zero.
Form45::SwrValue Form45::SWR(double g)
{
    const double m = std::abs(g);
    if (m == 1)
        return {true, 0};
    return {false, (1 + m) / (1 - m)};
}

void Form45::Command1_Click()
{
    Ui &u = ui_;
    Zo = rf::val(u.Text1->text());
    Rk = rf::val(u.Text2->text());
    Xk = rf::val(u.Text3->text());
    // Xk is not checked, so it takes either sign. Rk = 0 is accepted, and then |Γ| = 1 for any Xk,
    // since A and B both become √(1 + x²); the SWR then shows as oo.
    if (!rf::inputOk(Zo > 0, QStringLiteral(" Δωστε Ζ0 γραμμης Ζ0 > 0 ")) ||
        !rf::inputOk(Rk >= 0, QStringLiteral(" Δωστε Rk κεραιας Rk> 0 ")))
        return;

    // |Γ| = |z − 1|/|z + 1| of the normalised load z = r + jx.
    const double r = Rk / Zo, x = Xk / Zo;
    const double A = std::sqrt((r - 1) * (r - 1) + x * x);
    const double B = std::sqrt((r + 1) * (r + 1) + x * x);
    // With the defaults, r = 1.46 and x = 0.85 give A ≈ 0.966, B ≈ 2.603, |Γ| ≈ 0.371 and SWR ≈
    // 2.18.
    const double gamma = A / B;
    const SwrValue swr = SWR(gamma);
    const lossy_study::Polar zk = lossy_study::kp(Rk, Xk);
    // Only the angle of NewReflectionFactorG2 is used. For the defaults it is about 61.6° − 19.1°
    // ≈ 42.5°, and zk is about 84.47 Ω at 30.21°.
    const double phi = lossy_study::NewReflectionFactorG2(Rk, Xk, Zo).ang;

    // Everything is formatted before anything is shown: an overflow of the
    // squares stops here and the labels keep what they showed.
    const QString swrText = swr.infinite ? QStringLiteral("oo") : rf::fmt(swr.value, QStringLiteral("####0.00 /1"));
    const QString texts[5] = {swrText, rf::fmt(gamma, QStringLiteral("####0.000 ")), rf::fmt(phi, QStringLiteral("####0.00")),
                              rf::fmt(zk.mag, QStringLiteral("####0.00 ")), rf::fmt(zk.ang, QStringLiteral("####0.00"))};
    // The labels follow the order of the texts: SWR, |Γ|, phase, |Zk| and its angle.
    rf::Label *labels[5] = {u.Label1, u.Label2, u.Label3, u.Label11, u.Label13};
    for (int i = 0; i < 5; ++i)
        labels[i]->setCaption(texts[i]);
}

void Form45::Command2_Click()
{
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label11, ui_.Label13})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form45);
