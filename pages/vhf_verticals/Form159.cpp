/*
 * Builds the page of a wideband vertical antenna. It holds a box with frequency and cable VF, a
 * bandwidth readout, the two buttons, three pictures, and seven result labels placed over the
 * pictures. Command1_Click reads f and VF and fills each label with a constant over f. It also
 * scales the cable lengths by VF and shows the bandwidth as 20% of f. Command2_Click blanks the
 * seven dimension labels.
 */
#include "pages/vhf_verticals/Form159.h"

#include "pages/vhf_verticals/cable_factor_check.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

void Form159::build(rf::Form &form)
{
    using rf::px;
    using simple_verticals::value;
    simple_verticals::pageWindow(*this, form,
                                 QStringLiteral("1.2.17   Ευρυζωνη  κεραια  ΧΧ , χαμηλης γωνιας  ακτινοβολιας, απολαβης "
                                                "3dbd,κατακορυφου πολωσεως"),
                                 1000, 700, QStringLiteral("mnyTipotaItem"));
    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(10), px(8), px(330), px(84), QStringLiteral("Συχνοτητα f(MHZ)="));
    u.Label8 = form.label(QStringLiteral("Label8"), px(10), px(24), px(26), px(17), QStringLiteral("f="), u.Frame1);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(38), px(21), px(110), px(22), QString(), u.Frame1);
    u.Label9 = form.label(QStringLiteral("Label9"), px(166), px(24), px(34), px(17), QStringLiteral("VF="), u.Frame1);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(202), px(21), px(110), px(22), QString(), u.Frame1);
    u.Label11 = form.label(QStringLiteral("Label11"), px(10), px(56), px(26), px(17), QStringLiteral("Δf="), u.Frame1);
    // Label12 shows the bandwidth written on each run.
    u.Label12 = form.label(QStringLiteral("Label12"), px(38), px(54), px(274), px(20), QString(), u.Frame1);
    u.Label12->setFontBold(true);
    u.Label12->setForeColor(simple_verticals::kValue);
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 10, 100, 161);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    u.Image1 = form.image(QStringLiteral("Image1"), px(10), px(140), px(330), px(552), QStringLiteral("Form159_Image1.svg"));
    u.Image2 = form.image(QStringLiteral("Image2"), px(350), px(8), px(640), px(384), QStringLiteral("Form159_Image2.svg"));
    u.Image3 = form.image(QStringLiteral("Image3"), px(350), px(400), px(640), px(292), QStringLiteral("Form159_Image3.svg"));
    // The values beside their dimensions: L1, L2, L3 on the layout, the
    // lines on the feed.
    u.Label1 = value(form, "Label1", 522, 42, 76);
    u.Label2 = value(form, "Label2", 612, 154, 76);
    u.Label3 = value(form, "Label3", 796, 158, 76);
    u.Label4 = value(form, "Label4", 510, 454, 76);
    u.Label5 = value(form, "Label5", 510, 646, 76);
    u.Label7 = value(form, "Label7", 690, 552, 76);
    u.Label10 = simple_verticals::mark(form, "Label10", 470, 366, 160, QStringLiteral("Διαμετρος αγωγων L1="));
    u.Label6 = value(form, "Label6", 630, 364, 90);
}

void Form159::Form_Load()
{
    ui_.Text1->setText(QStringLiteral("144.725"));
    ui_.Text2->setText(QStringLiteral("0.66"));
}

void Form159::Command1_Click()
{
    Ui &u = ui_;
    // A refused read leaves all results as they were.
    if (!cable_factor::readFrequencyAndFactor(u.Text1, u.Text2, f, VF))
        return;
    const QString m = QStringLiteral("####0.000 m");
    // At 144.725 MHz, L1 is 64.2/144.725 ≈ 0.444 m.
    u.Label1->setCaption(rf::fmt(64.2 / f, m));
    u.Label2->setCaption(rf::fmt(73.6374 / f, m));
    u.Label3->setCaption(rf::fmt(187 / f, m));
    u.Label4->setCaption(rf::fmt(224.4 * VF / f, m));
    // 75/f m is a quarter of the free-space wavelength, so Label5 and Label7 both show λ/4·VF,
    // which is ≈ 0.342 m at 144.725 MHz and VF 0.66.
    u.Label5->setCaption(rf::fmt(75 * VF / f, m));
    // The conductor diameter is given in millimetres: 1759/144.725 ≈ 12.2 mm.
    u.Label6->setCaption(rf::fmt(1759 / f, QStringLiteral("####0.0 mm")));
    u.Label7->setCaption(rf::fmt(75 * VF / f, m));
    // Δf is 20% of f: 28.95 MHz at 144.725 MHz.
    u.Label12->setCaption(rf::fmt(0.2 * f, QStringLiteral("####0.00 ΜΗΖ")));
}

void Form159::Command2_Click()
{
    Ui &u = ui_;
    // The bandwidth in Label12 keeps its last value.
    simple_verticals::clear({u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7});
}

RF_REGISTER_PAGE(Form159);
