/*
 * Lays out and computes the page of four dipoles with a tilted lobe. build places the inputs,
 * buttons, pictures and the value labels over the harness picture, and Form_Load fills default
 * inputs. Command1_Click checks the inputs and writes the harness lengths, the extra pieces and
 * the spacings, and Command2_Click empties those labels. Both buttons write through the label
 * pointers that build stores, so build must run first.
 */
#include "pages/vhf_verticals/Form159a.h"

#include "app/input_check.h"
#include "pages/vhf_verticals/repeater_array_page.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <cmath>
#include <tuple>

void Form159a::build(rf::Form &form)
{
    using rf::px;
    using simple_verticals::inputBox;
    using simple_verticals::value;
    simple_verticals::pageWindow(
        *this, form,
        QStringLiteral("1.2.18  Κεραιες αναμεταδοτων απολαβης 6dbd  με γωνια κλισεως (πχ α=-3 μοιρες) ως προς τον "
                       "οριζοντα"),
        1000, 690);
    Ui &u = ui_;

    std::tie(u.Frame1, u.Text1) = inputBox(form, "Frame1", "Συχνοτητα f(ΜΗΖ)=", "Text1", 8, 8, 262);
    std::tie(u.Frame2, u.Text2) = inputBox(form, "Frame2", "VF καλωδιων=", "Text2", 8, 60, 262);
    std::tie(u.Frame3, u.Text3) = inputBox(form, "Frame3", "Γωνια κλισεως α=", "Text3", 8, 112, 262);
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 8, 168, 127);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Image2 = form.image(QStringLiteral("Image2"), px(8), px(208), px(262), px(190),
                          QStringLiteral("Form159a_Image2.svg"));
    u.Image3 = form.image(QStringLiteral("Image3"), px(8), px(406), px(262), px(278),
                          QStringLiteral("Form159a_Image3.svg"));

    // The harness, its values at their lines.
    const double x0 = 280, y0 = 8;
    u.Image1 = repeater_arrays::harnessPicture(form, QStringLiteral("Form159a_Image1.svg"), x0, y0, 712, 676);
    const QColor back(255, 255, 255);
    // Vertical offsets of the four dipole rows in the harness picture. Each row's extra-piece
    // label sits at x0 + 120 and its dipole-line label at x0 + 270, both 24 px above the row.
    const double lineY[4] = {96, 256, 416, 576};
    rf::Label **dipoleLines[4] = {&u.Label1, &u.Label2, &u.Label3, &u.Label4};
    rf::Label **extra[4] = {&u.Label7, &u.Label8, &u.Label9, &u.Label10};
    const char *dipoleNames[4] = {"Label1", "Label2", "Label3", "Label4"};
    const char *extraNames[4] = {"Label7", "Label8", "Label9", "Label10"};
    for (int i = 0; i < 4; ++i) {
        *extra[i] = value(form, extraNames[i], x0 + 120, y0 + lineY[i] - 24, 96, back);
        *dipoleLines[i] = value(form, dipoleNames[i], x0 + 270, y0 + lineY[i] - 24, 96, back);
    }
    u.Label5 = value(form, "Label5", x0 + 482, y0 + 150, 96, back);
    u.Label6 = value(form, "Label6", x0 + 482, y0 + 470, 96, back);
    u.Label11 = value(form, "Label11", x0 + 4, y0 + 166, 78, back);
    u.Label12 = value(form, "Label12", x0 + 4, y0 + 326, 78, back);
    u.Label13 = value(form, "Label13", x0 + 4, y0 + 486, 78, back);
}

void Form159a::Form_Load()
{
    ui_.Text1->setText(QStringLiteral("144.725"));
    ui_.Text2->setText(QStringLiteral("0.66"));
    ui_.Text3->setText(QStringLiteral("3"));
}

void Form159a::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    vf = rf::val(u.Text2->text());
    alpha = rf::val(u.Text3->text());
    // Either failed check returns before anything is written, so the labels keep their earlier
    // results. The angle test refuses zero and negative angles too.
    if (!repeater_arrays::frequencyAndVfOk(f, vf) ||
        !rf::inputOk(alpha > 0 && alpha < 90, QStringLiteral(" Δωστε την γωνια κλισεως του λοβου πχ 3 μοιρες ")))
        return;
    // Wavelength in metres from f in MHz: f = 144.725 gives λ ≈ 2.073 m.
    lambda = 300 / f;
    // Dipoles spaced λ: a phase step of 360°·sin α tilts the lobe by α.
    deltaL = lambda * vf * std::sin(alpha * M_PI / 180);
    // All four dipoles get the same dipole line and both centre labels the same centre line; only
    // the extra pieces differ between dipoles.
    const auto lines = repeater_arrays::harness(lambda, vf);
    const QString m = QStringLiteral("####0.000 m");
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4})
        l->setCaption(rf::fmt(lines.dipoleLine, m));
    u.Label5->setCaption(rf::fmt(lines.centreLine, m));
    u.Label6->setCaption(rf::fmt(lines.centreLine, m));
    // With the defaults, λ ≈ 2.073 m, VF 0.66 and sin 3° ≈ 0.0523 give ΔL ≈ 0.072 m. The four
    // pieces then read 0.072, 0.143, 0.215 and 0.286 m, one ΔL more per dipole.
    u.Label7->setCaption(rf::fmt(deltaL, m));
    u.Label8->setCaption(rf::fmt(2 * deltaL, m));
    u.Label9->setCaption(rf::fmt(3 * deltaL, m));
    u.Label10->setCaption(rf::fmt(4 * deltaL, m));
    // The spacings are λ in air, not scaled by VF.
    for (rf::Label *l : {u.Label11, u.Label12, u.Label13})
        l->setCaption(rf::fmt(lambda, m));
}

void Form159a::Command2_Click()
{
    Ui &u = ui_;
    // Only the results go; the inputs and the stored members stay.
    simple_verticals::clear({u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9,
                             u.Label10, u.Label11, u.Label12, u.Label13});
}

RF_REGISTER_PAGE(Form159a);
