/*
 * Builds and runs the page with two coaxial collinears side by side. build() places inputs for
 * frequency, cable factor and copper-tube diameter, plus four buttons. It draws build 1 as a
 * picture with value labels beside its five tubes, and build 2 as value labels beside a stack
 * drawn by drawBuild2(). Form_Load puts the defaults into in and the boxes. Command1_Click reads
 * them back, computes the tube, cable-section and whip lengths and both totals, keeps them in
 * members and fills the labels; Command2_Click blanks most of them.
 */
#include "pages/vhf_verticals/Form3203c.h"

#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/vhf_verticals/Form3203.h"
#include "pages/vhf_verticals/Form3203b.h"
#include "pages/vhf_verticals/collinear_page.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

namespace form3203c {
// Build 1: the sections' middles on the picture (page pixels).
constexpr double kTubeMiddles[] = {170, 260, 380, 500, 590};
// kTubeMiddles are the y centres of the five tube labels. The total's dimension runs from kTubeTop
// to kTubeFoot, and Label26 is centred at (140 + 620)/2 − 9 = 371.
constexpr double kTubeTop = 140, kTubeFoot = 620;
// Build 2: the cable's x, the whip, the eight sections and the copper tube.
constexpr double kX = 620, kWhipTop = 132, kStackTop = 180, kSection = 52, kTube = 44;
const QColor kCopper = QColor(184, 100, 30);
} // namespace form3203c

void Form3203c::build(rf::Form &form)
{
    using namespace form3203c;
    using rf::px;
    using simple_verticals::mark;
    using simple_verticals::value;
    collinear::pageWindow(*this, form,
                          QStringLiteral("1.2.6  Γραμμικη στοιχειοκεραια απο ομοαξονικη γραμμη απολαβης 3 dbd και "
                                         "7dbd  αντιστοιχα"),
                          1000, 716, false);
    Ui &u = ui_;

    // ---- inputs and buttons --------------------------------------------------------------------
    u.Text1 = simple_verticals::inputBox(form, "Frame1", "Συχνοτητα λειτουργιας (ΜΗΖ)", "Text1", 10, 8, 230).second;
    u.Text2 = collinear::captionedBox(form, QStringLiteral("Frame2"), QStringLiteral("RG8U ή RG213 ή RG58 κλπ"),
                                      QStringLiteral("Label11"), QStringLiteral("Συντ.βραχυν.RG="),
                                      QStringLiteral("Text2"), 248, 8, 240, 106);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(496), px(8), px(496), px(48),
                          QStringLiteral("Εξωτερικη διαμετρος χαλκοσωληνα  (mm)"));
    // Text3 lives inside Frame3; Label28 beside it shows the factor that Command1_Click uses for
    // the quarter-wave tubes.
    u.Text3 = form.textBox(QStringLiteral("Text3"), px(10), px(18), px(100), px(22), QString(), u.Frame3);
    form.label(QStringLiteral("Label12"), px(124), px(21), px(230), px(17),
               QStringLiteral("Συντ. βραχ. χαλκοσωληνα  σβCu="), u.Frame3)
        ->setTransparent(true);
    u.Label28 = form.label(QStringLiteral("Label28"), px(360), px(19), px(80), px(20), QString(), u.Frame3);
    u.Label28->setFontBold(true);
    u.Label28->setForeColor(simple_verticals::kValue);
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 10, 64, 150);
    u.Command3 = form.button(QStringLiteral("Command3"), px(326), px(64), px(260), px(33),
                             QStringLiteral("Λεπτομερειες Κατασκευης κεραιας"));
    // This 9 px wide yellow button only shows Form3203.
    u.Command4 = form.button(QStringLiteral("Command4"), px(588), px(64), px(9), px(33), QStringLiteral("Command4"));
    u.Command4->setBackColor(QColor(255, 255, 0));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [] { rf::pages().get<Form3203b>().show(); };
    u.Command4->Click = [] { rf::pages().get<Form3203>().show(); };

    // ---- build 1: the picture with its values ----------------------------------------------------
    mark(form, "Label13", 10, 106, 460, QStringLiteral("1)  Κατασκευη με χαλκοσωληνες 3*λ/2"))->setFontBold(true);
    u.Image1 = form.image(QStringLiteral("Image1"), px(40), px(132), px(120), px(576),
                          QStringLiteral("Form3203c_Image1.svg"));
    mark(form, "Label15", 170, 134, 160, QStringLiteral("Πλαστικος σωληνας"));
    // From top to bottom the five labels are the quarter-wave tube, three half-wave tubes and
    // another quarter-wave tube, as Command1_Click fills them; for k = 0 the top is 170 − 9 = 161.
    rf::Label **tubes[] = {&u.Label19, &u.Label20, &u.Label21, &u.Label22, &u.Label23};
    for (int k = 0; k < 5; ++k) {
        const QByteArray name = QStringLiteral("Label%1").arg(19 + k).toUtf8();
        *tubes[k] = value(form, name.constData(), 170, kTubeMiddles[k] - 9, 200);
        (*tubes[k])->setAlignment(rf::Label::LeftJustify);
    }
    mark(form, "Label16", 170, 634, 220, QStringLiteral("Κουμπωτοι φεριτες 3 τεμαχ."));
    mark(form, "Label17", 170, 662, 260, QStringLiteral("Μονωτικο υλικο πχ εφταλον,ξυλο κλπ"));
    mark(form, "Label18", 170, 686, 120, QStringLiteral("Rg...50Ω"));
    u.Label26 = value(form, "Label26", 396, (kTubeTop + kTubeFoot) / 2 - 9, 100);

    // ---- build 2: the drawn stack with its values ------------------------------------------------
    mark(form, "Label24", 520, 106, 460, QStringLiteral("2)  Κατασκευη με RG...,με  8χλ/2"))->setFontBold(true);
    u.Label1 = value(form, "Label1", kX + 20, (kWhipTop + kStackTop) / 2 - 9, 210);
    // For k = 0 the label's top is 180 + 0.5·52 − 9 = 197; each following label is one 52 px
    // section lower.
    rf::Label **sections[] = {&u.Label2, &u.Label3, &u.Label4, &u.Label5, &u.Label6, &u.Label7, &u.Label8, &u.Label9};
    for (int k = 0; k < 8; ++k) {
        const QByteArray name = QStringLiteral("Label%1").arg(k + 2).toUtf8();
        *sections[k] = value(form, name.constData(), kX + 20, kStackTop + (k + 0.5) * kSection - 9, 210);
    }
    // The copper tube starts at 180 + 8·52 = 596, and its label is centred at 596 + 22 − 9 = 609.
    const double tubeTop = kStackTop + 8 * kSection;
    u.Label10 = value(form, "Label10", kX + 20, tubeTop + kTube / 2 - 9, 210);
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9,
                         u.Label10})
        l->setAlignment(rf::Label::LeftJustify);
    // This caption sits just below the tube's foot at 654, where drawBuild2's arrow starts.
    mark(form, "Label25", kX + 50, tubeTop + kTube + 14, 140, QStringLiteral("χαλκοσωληνα λ/4"));
    mark(form, "Label27", kX - 80, 684, 70, QStringLiteral("Zο=50Ω"));
    // The total sits right of the dimension at x 876, at (132 + 596 + 44)/2 − 9 = 377.
    u.Label14 = value(form, "Label14", 888, (kWhipTop + tubeTop + kTube) / 2 - 9, 104);
    drawBuild2(form);
}

// Build 1's total beside its picture; build 2: whip, sections with crossed
// joints, the copper tube and the feed, its total beside it.
void Form3203c::drawBuild2(rf::Form &form)
{
    using namespace form3203c;
    using rf::px;
    rf::LineDrawing d(form);
    // Build 1's total dimension is drawn here as well, from 140 to 620 at x 386 beside Label26.
    d.dimension(px(386), px(kTubeTop), px(386), px(kTubeFoot));
    d(px(kX), px(kWhipTop), px(kX), px(kStackTop - 2), collinear::kBraid, 2);
    const std::vector<double> mid =
        collinear::drawStack(form, d, kX, kStackTop, std::vector<double>(8, kSection), 1, 7, 1);
    const double tubeTop = mid.back(), tubeFoot = tubeTop + kTube;
    // The copper tube is drawn as an outline 18 px wide: left wall, top and right wall, left open
    // at the foot around the cable.
    d.polyline({{px(kX - 9), px(tubeFoot)}, {px(kX - 9), px(tubeTop + 2)}, {px(kX + 9), px(tubeTop + 2)},
                {px(kX + 9), px(tubeFoot)}},
               kCopper, 2);
    d(px(kX), px(tubeTop + 2), px(kX), px(708), collinear::kBraid, 1);
    // The arrow leads from the "χαλκοσωληνα λ/4" caption to the tube's right wall.
    d.arrow(px(kX + 48), px(tubeFoot + 22), px(kX + 11), px(tubeFoot - 10), collinear::kBraid, 1);
    d.dimension(px(876), px(kWhipTop), px(876), px(tubeFoot));
    d(px(kX + 6), px(kWhipTop), px(882), px(kWhipTop), QColor(128, 128, 128), 1);
    d(px(kX + 11), px(tubeFoot), px(882), px(tubeFoot), QColor(128, 128, 128), 1);
}

void Form3203c::Form_Load()
{
    in = {144.725, 0.66, 15};
    collinear::showInputs(ui_.Text1, ui_.Text2, ui_.Text3, in);
}

void Form3203c::Command1_Click()
{
    Ui &u = ui_;
    // When readDesign returns false the method stops, so the stored lengths and the labels keep
    // the last good run.
    if (!collinear::readDesign(u.Text1, u.Text2, u.Text3, in,
                               QStringLiteral(" Δωστε την εξωτερικη διαμετρο των χαλκοσωληνων  d > 0 ")))
        return;
    const double f = in.f, vfRG = in.vf, d = in.d;
    // Only the quarter-wave tubes use K from f and the tube diameter. The whip uses a fixed 0.985
    // and the half-wave tubes a fixed 0.977, so d changes only Lcu4, both totals and Label28.
    double K = DipoleShorteningFactor(f, d);
    Lcu4 = 75 / f * K;
    Lrg2 = 150 / f * vfRG;
    Lw = 75 / f * 0.985;
    // With the defaults, Lrg2 = 1.0364·0.66 = 0.684 m and Lw = 0.5182·0.985 = 0.510 m, so Ltot2 =
    // 5.472 + 0.510 + Lcu4 = 5.983 m + Lcu4.
    Ltot2 = 8 * Lrg2 + Lw + Lcu4;
    Lcu2 = 150 / f * 0.977;
    // With the defaults, Lcu2 = 1.0364·0.977 = 1.013 m, so Ltot1 = 3.038 m + 2·Lcu4.
    Ltot1 = 3 * Lcu2 + 2 * Lcu4;
    const QString quarterTube = rf::fmt(Lcu4, QStringLiteral("####0.000 m = σβCu.λ/4"));
    u.Label19->setCaption(quarterTube);
    u.Label23->setCaption(quarterTube);
    const QString halfTube = rf::fmt(Lcu2, QStringLiteral("####0.000 m = vfCu.λ/2"));
    for (rf::Label *l : {u.Label20, u.Label21, u.Label22})
        l->setCaption(halfTube);
    u.Label26->setCaption(rf::fmt(Ltot1, QStringLiteral("####0.000 m")));
    const QString section = rf::fmt(Lrg2, QStringLiteral("####0.000 m = vfRG.λ/2"));
    for (rf::Label *l : {u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9})
        l->setCaption(section);
    u.Label1->setCaption(rf::fmt(Lw, QStringLiteral("####0.000 m  =  σβ.λ/4")));
    // Build 2's foot tube shows the same Lcu4 as build 1's end tubes.
    u.Label10->setCaption(quarterTube);
    u.Label14->setCaption(rf::fmt(Ltot2, QStringLiteral("####0.000 m ")));
    // Called with the same f and d as above, so K is unchanged; Label28 shows it to three
    // decimals.
    K = DipoleShorteningFactor(f, d);
    u.Label28->setCaption(rf::fmt(K, QStringLiteral("0.000")));
}

void Form3203c::Command2_Click()
{
    Ui &u = ui_;
    // Label26 and Label28 are not in this list and keep their captions.
    simple_verticals::clear({u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9,
                             u.Label10, u.Label19, u.Label20, u.Label21, u.Label22, u.Label23, u.Label14});
}

RF_REGISTER_PAGE(Form3203c);
