/*
 * Lays out and computes the four-folded-dipole repeater page. build places the inputs, the
 * buttons, the two framed harness results, the tower picture with its spacing labels and the
 * harness picture with the dipole and bracket labels. Form_Load fills 145.175 MHz and VF 0.66.
 * Command1_Click checks these and writes every length in centimetres, and Command2_Click empties
 * the result labels. Only the two harness lengths depend on VF; the rest are fixed fractions of λ.
 */
#include "pages/vhf_verticals/Form159b.h"

#include "pages/vhf_verticals/repeater_array_page.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

void Form159b::build(rf::Form &form)
{
    using rf::px;
    using simple_verticals::framedResult;
    using simple_verticals::value;
    simple_verticals::pageWindow(
        *this, form,
        QStringLiteral("1.2.19  Κεραια αναμεταδοτων 4 αναδιπλωμενων διπολων απολαβης 6dbd   με SWR=< 1.2/1"), 1000,
        690);
    Ui &u = ui_;

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(8), px(282), px(84), QStringLiteral("ΓΝΩΣΤΑ"));
    u.Label1 = form.label(QStringLiteral("Label1"), px(8), px(24), px(144), px(20),
                          QStringLiteral("Συχνοτητα  f (ΜΗΖ)="), u.Frame1);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(154), px(20), px(118), px(22), QString(), u.Frame1);
    u.Label2 = form.label(QStringLiteral("Label2"), px(8), px(56), px(144), px(20),
                          QStringLiteral("Συντ.Καλωδιου VF="), u.Frame1);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(154), px(52), px(118), px(22), QString(), u.Frame1);
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 8, 100, 137);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    std::tie(u.Frame2, u.Label3) = framedResult(form, "Frame2", "Μηκοι A=B=C=D =RG-59/U", "Label3", 8, 140, 282);
    std::tie(u.Frame3, u.Label4) = framedResult(form, "Frame3", "Μηκοι E=F= RG-59/U", "Label4", 8, 192, 282);

    // The four dipoles beside the tower, their spacings and the bracket.
    const QColor back(255, 255, 255);
    const double tx = 8, ty = 246;
    u.Image2 = form.image(QStringLiteral("Image2"), px(tx), px(ty), px(282), px(438),
                          QStringLiteral("Form159b_Image2.svg"));
    // The three spacing labels sit 100 px apart down the tower picture, and Label13 sits near its
    // top.
    u.Label10 = value(form, "Label10", tx + 92, ty + 112, 84, back);
    u.Label11 = value(form, "Label11", tx + 92, ty + 212, 84, back);
    u.Label12 = value(form, "Label12", tx + 92, ty + 312, 84, back);
    u.Label13 = value(form, "Label13", tx + 66, ty + 6, 84, back);

    // The folded dipole with its bracket, and the harness.
    const double x0 = 300, y0 = 8;
    u.Image1 = repeater_arrays::harnessPicture(form, QStringLiteral("Form159b_Image1.svg"), x0, y0, 692, 676);
    u.Label5 = value(form, "Label5", x0 + 4, y0 + 250, 80, back);
    u.Label6 = value(form, "Label6", x0 + 160, y0 + 140, 80, back);
    u.Label7 = value(form, "Label7", x0 + 160, y0 + 340, 80, back);
    u.Label8 = value(form, "Label8", x0 + 150, y0 + 24, 70, back);
    u.Label9 = value(form, "Label9", x0 + 196, y0 + 372, 80, back);
}

void Form159b::Form_Load()
{
    ui_.Text1->setText(QStringLiteral("145.175"));
    ui_.Text2->setText(QStringLiteral("0.66"));
}

void Form159b::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    vf = rf::val(u.Text2->text());
    if (!repeater_arrays::frequencyAndVfOk(f, vf))
        return;
    // λ in centimetres: f = 145.175 gives λ ≈ 206.65 cm.
    lambda = 30000 / f;
    // λ is passed in cm here, and the captions give both harness lengths in cm.
    const auto lines = repeater_arrays::harness(lambda, vf);
    const QString cm = QStringLiteral("####0.0 cm");
    u.Label3->setCaption(rf::fmt(lines.dipoleLine, cm));
    u.Label4->setCaption(rf::fmt(lines.centreLine, cm));
    // Fixed fractions of λ in air. With λ ≈ 206.65 cm, Label5 reads 0.426446·λ ≈ 88.1 cm and each
    // spacing reads 0.745098·λ ≈ 154.0 cm.
    u.Label5->setCaption(rf::fmt(0.426446 * lambda, cm));
    u.Label6->setCaption(rf::fmt(0.189902 * lambda, cm));
    u.Label7->setCaption(rf::fmt(0.23034314 * lambda, cm));
    u.Label8->setCaption(rf::fmt(0.0062255 * lambda, cm));
    u.Label9->setCaption(rf::fmt(0.2086 * lambda, cm));
    for (rf::Label *l : {u.Label10, u.Label11, u.Label12})
        l->setCaption(rf::fmt(0.745098 * lambda, cm));
    // Label13 repeats Label9's 0.2086·λ, about 43.1 cm with the defaults.
    u.Label13->setCaption(rf::fmt(0.2086 * lambda, cm));
}

void Form159b::Command2_Click()
{
    Ui &u = ui_;
    // Label1 and Label2 are input captions and stay. The inputs and the stored f, vf and lambda
    // stay too.
    simple_verticals::clear({u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9, u.Label10,
                             u.Label11, u.Label12, u.Label13});
}

RF_REGISTER_PAGE(Form159b);
