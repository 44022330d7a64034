/*
 * Lays out the two-5/8 λ J page and computes its dimensions. build draws the antenna through
 * drawAntenna from the pixel constants below, then places the captions and the empty result labels
 * beside the parts they measure, the gamma detail and the input frames with their two buttons.
 * Form_Load only fills the boxes, so the results stay empty until Command1 runs. Command1_Click
 * reads both boxes into the members, refuses an f or d that is not above zero, and writes every
 * result. Command2_Click blanks most of them again, and the balun links read f from the members.
 */
#include "pages/j_antennas/Form159cc.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/j_antennas/j_antenna.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

namespace form159cc {
// The antenna in pixels: the line, the hairpin, the J section and the feed.
constexpr double kX = 470, kTop = 30, kHairTop = 210, kHairBottom = 240, kHairEnd = 640;
// kJX and kJTop place the short conductor of the J, which meets the main line at kBase. kTap is
// the height of the gamma clamp and kRod the x of the gamma rod, so changing kTap moves the clamp,
// its arrows and the Q and R ticks together.
constexpr double kJTop = 420, kJX = 510, kBase = 620, kTap = 570, kRod = 528;
const QColor kWire(0, 0, 160);
const QColor kGreen(0, 128, 0);
} // namespace form159cc

// The wire is drawn first. Many labels below are then placed from the same constants, so moving a
// constant moves both the wire and its captions.
void Form159cc::build(rf::Form &form)
{
    using namespace form159cc;
    using rf::px;
    using simple_verticals::mark;
    using simple_verticals::value;
    form.setCaption(QStringLiteral("1.2 .42   Η Κεραια J        2χ5/8λ "));
    form.setClientSize(px(1000), px(730));
    form.setBackColor(QColor(255, 255, 255));
    Ui &u = ui_;

    rf::LineDrawing pen(form);
    drawAntenna(pen);

    u.Label24 = mark(form, "Label24", 10, 10, 340, QStringLiteral("α)   Λυση 2*5/8λ,   απολαβης 4.27 dbi"), 20);
    u.Label24->setFontBold(true);
    u.Label24->setForeColor(kGreen);
    u.Label19 = mark(form, "Label19", 10, 44, 30, QStringLiteral(" k="));
    u.Label19->setFontBold(true);
    // Command1 fills Label27 with k, the ratio of the computed element length to λ that scales
    // both P values.
    u.Label27 = value(form, "Label27", 42, 44, 80);

    // Captions of the drawing.
    u.Label23 = mark(form, "Label23", kX + 10, 112, 50, QStringLiteral("5/8λ"));
    u.Label28 = mark(form, "Label28", kX + 10, 322, 50, QStringLiteral("5/8λ"));
    u.Label16 = mark(form, "Label16", kX - 18, kHairTop - 18, 14, QStringLiteral("Α"));
    u.Label17 = mark(form, "Label17", kHairEnd + 6, kHairTop - 18, 14, QStringLiteral("Β"));
    u.Label20 = mark(form, "Label20", kHairEnd + 6, kHairBottom + 2, 14, QStringLiteral("Γ"));
    u.Label22 = mark(form, "Label22", kX - 18, kHairBottom + 2, 14, QStringLiteral("Δ"));
    for (rf::Label *l : {u.Label16, u.Label17, u.Label20, u.Label22})
        l->setFontBold(true);
    u.Label14 = mark(form, "Label14", kX + 10, kHairBottom + 22, 270, QStringLiteral("Ολικο μηκος φουρκετας  ΑΒΓΔ =2λ/8"));
    u.Label9 = mark(form, "Label9", 620, 528, 120, QStringLiteral("Ρυθμιση SWR πανω - κατω"), 34, true);
    u.Label7 = mark(form, "Label7", kRod + 14, 676, 64, QStringLiteral("Ζο=50Ω"));
    u.Label12 = mark(form, "Label12", kRod + 16, 702, 130, QStringLiteral("BalUn ρευματος"), 20);
    u.Label12->setFontBold(true);
    u.Label12->setForeColor(kGreen);
    const QString balunTip = QStringLiteral("Πατειστε εδω για να υπολογισετε το ΒalUn ρευματος");
    u.Label12->setToolTip(balunTip);
    u.Label12->setMouseIcon(QStringLiteral("Form159cc_Label12_MouseIcon.svg"));
    // The balun caption and the letter Γ both go to balunClick. Before any run, f is the 145 set
    // in Form_Load.
    u.Label12->Click = [this] { balunClick(); };
    u.Label20->Click = [this] { balunClick(); };
    u.Shape1 = simple_verticals::solid(form, "Shape1", kRod - 9, 656, 18, 12, QColor(160, 160, 160));
    u.Shape2 = simple_verticals::solid(form, "Shape2", kRod - 7, 698, 14, 28, QColor(64, 64, 64));

    // Results beside what they measure; those left of the line align right.
    auto left = [&](const char *name, double y) {
        // With x = kX − 118 and width 86, the label ends 32 px left of the wire, clear of the
        // dimension ticks at kX − 20.
        rf::Label *l = value(form, name, kX - 118, y, 86);
        l->setAlignment(rf::Label::RightJustify);
        return l;
    };
    // Each y sits beside its tick in drawAntenna. 112 and 322 fall within the two P spans (30–210
    // and 240–420), 500 within Q and 586 within R.
    u.Label3 = left("Label3", 112);
    u.Label26 = left("Label26", 322);
    u.Label1 = left("Label1", 500);
    u.Label8 = left("Label8", 586);
    // Label2 sits above the T tick, Label4 beside the S tick at the hairpin's far end, and Label15
    // above the spacing of the J.
    u.Label2 = value(form, "Label2", 520, kHairTop - 22, 86);
    u.Label4 = value(form, "Label4", kHairEnd + 22, kHairTop + 6, 86);
    u.Label15 = value(form, "Label15", kJX + 8, kJTop - 24, 86);
    u.Label5 = value(form, "Label5", 620, 480, 86);
    u.Label6 = value(form, "Label6", kRod + 16, 606, 80);
    u.Label18 = value(form, "Label18", kX - 118, 640, 86);
    u.Label18->setAlignment(rf::Label::RightJustify);

    // The gamma-match detail with its value fields.
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(10), px(372), px(330), px(350),
                          QStringLiteral("Προσαρμογη Γαμμα"));
    u.Image1 = form.image(QStringLiteral("Image1"), px(10), px(20), px(310), px(240),
                          QStringLiteral("Form159cc_Image1.svg"), u.Frame3);
    u.Image1->setStretch(true);
    u.Label38 = form.label(QStringLiteral("Label38"), px(256), px(124), px(64), px(19), QString(), u.Frame3);
    u.Label38->setFontBold(true);
    u.Label38->setForeColor(simple_verticals::kValue);
    auto field = [&](const char *name, double x, double y) {
        rf::Label *l = form.label(QString::fromUtf8(name), px(x), px(y), px(80), px(20), QString(), u.Frame3);
        l->setBackColor(QColor(255, 255, 255));
        l->setBorder(true);
        return l;
    };
    auto tag = [&](const char *name, double x, double y, const char *text) {
        return form.label(QString::fromUtf8(name), px(x), px(y + 2), px(30), px(18), QString::fromUtf8(text), u.Frame3);
    };
    u.Label35 = tag("Label35", 10, 270, "S=");
    u.Label34 = field("Label34", 42, 270);
    u.Label33 = tag("Label33", 170, 270, "dγ=");
    u.Label32 = field("Label32", 202, 270);
    u.Label36 = tag("Label36", 10, 298, "=");
    u.Label30 = field("Label30", 42, 298);
    u.Label31 = field("Label31", 202, 298);
    u.Label29 = field("Label29", 42, 324);
    u.Label37 = field("Label37", 202, 324);

    // The diameter near the top, the frequency and the buttons low on the right.
    std::tie(u.Frame2, u.Text2) = simple_verticals::inputBox(form, "Frame2", "Διαμετρος (mm)=", "Text2", 700, 20, 200);
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(770), px(400), px(210), px(80),
                          QStringLiteral("Συχνοτητα f(MHZ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(10), px(20), px(190), px(22), QString(), u.Frame1);
    u.Label13 = form.label(QStringLiteral("Label13"), px(10), px(52), px(24), px(18), QStringLiteral("λ="), u.Frame1);
    u.Label21 = form.label(QStringLiteral("Label21"), px(36), px(52), px(120), px(18), QString(), u.Frame1);
    u.Label21->setFontBold(true);
    u.Label21->setForeColor(simple_verticals::kValue);
    u.Command1 = form.button(QStringLiteral("Command1"), px(770), px(492), px(210), px(32), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(770), px(532), px(210), px(32), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

// The vertical line with the two 5/8 λ sections, the hairpin A-B-Γ-Δ, the J
// section shorted at its foot, the gamma rod with its capacitor down to the
// connector, the cable, and the dimension ticks of each result.
void Form159cc::drawAntenna(rf::LineDrawing &pen)
{
    using namespace form159cc;
    using rf::px;
    const QColor black(0, 0, 0);
    pen(px(kX), px(kTop), px(kX), px(kHairTop), kWire, 3);
    pen.polyline({{px(kX), px(kHairTop)},
                {px(kHairEnd), px(kHairTop)},
                {px(kHairEnd), px(kHairBottom)},
                {px(kX), px(kHairBottom)}},
               kWire, 3);
    pen(px(kX), px(kHairBottom), px(kX), px(kBase), kWire, 3);
    // The short J conductor runs from kJTop down to kBase. The next segment shorts it to the main
    // line at the foot.
    pen(px(kJX), px(kJTop), px(kJX), px(kBase), kWire, 3);
    pen(px(kX), px(kBase), px(kJX), px(kBase), kWire, 3);
    // Gamma rod: clamp on the short conductor, capacitor, connector, cable.
    pen(px(kJX), px(kTap), px(kRod), px(kTap), black, 2);
    pen(px(kRod), px(kTap), px(kRod), px(606), black, 2);
    // The two thick bars at 606 and 614 are the capacitor plates. The rod breaks again between 656
    // and 668, where build places Shape1, and stops at 698, where Shape2 begins.
    pen(px(kRod - 10), px(606), px(kRod + 10), px(606), black, 3);
    pen(px(kRod - 10), px(614), px(kRod + 10), px(614), black, 3);
    pen(px(kRod), px(614), px(kRod), px(656), black, 2);
    pen(px(kRod), px(668), px(kRod), px(698), black, 2);
    // The arrows up and down from the tap show that the clamp slides, as the caption Label9 says.
    pen.arrow(px(kJX + 6), px(kTap), px(kJX + 6), px(kTap - 22), black);
    pen.arrow(px(kJX + 6), px(kTap), px(kJX + 6), px(kTap + 22), black);

    pen.dimension(px(kX - 20), px(kTop), px(kX - 20), px(kHairTop));            // P
    pen.dimension(px(kX), px(kHairTop - 28), px(kHairEnd), px(kHairTop - 28));  // T
    pen.dimension(px(kHairEnd + 16), px(kHairTop), px(kHairEnd + 16), px(kHairBottom));  // S
    pen.dimension(px(kX - 20), px(kHairBottom), px(kX - 20), px(kJTop));        // P
    pen.dimension(px(kX), px(kJTop - 6), px(kJX), px(kJTop - 6));               // S of the J
    // The left Q tick stops 8 px above the tap, while the right one spans the whole J. Both carry
    // the same Q, in Label1 and Label5.
    pen.dimension(px(kX - 20), px(kJTop), px(kX - 20), px(kTap - 8));           // Q, left
    pen.dimension(px(kJX + 100), px(kJTop), px(kJX + 100), px(kBase));            // Q, right
    pen.dimension(px(kX - 20), px(kTap), px(kX - 20), px(kBase));               // R
    pen.dimension(px(kX - 20), px(kBase), px(kX - 20), px(kBase + 40));         // 0.04 λ
}

// This sets the members and the boxes but computes nothing. Command1 rereads the boxes, so the
// members set here matter only to balunClick before the first run.
void Form159cc::Form_Load()
{
    f = 145;
    ui_.Text1->setText(QStringLiteral("145"));
    d = 2;
    ui_.Text2->setText(QStringLiteral("2"));
}

void Form159cc::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    // The || stops at the first refusal and returns, so every result keeps its previous caption.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο αγωγων και αντιβαρων  d > 0 ")))
        return;
    // λ is in centimetres: at 145 MHz, 300/145·100 = 206.90 cm, shown in metres as 2.07 m.
    lambda = 300 / f * 100;
    u.Label21->setCaption(rf::fmt(lambda / 100, QStringLiteral("####0.00 m")));
    LF = HalfWaveElementLength(f, d) * 2 * 100;
    // k = LF / λ scales each 5/8 λ section in P. For example, at k = 1 and 145 MHz, P =
    // 0.625·206.90 = 129.31 cm.
    k = LF / lambda;
    u.Label27->setCaption(rf::fmt(k, QStringLiteral("##0.000")));
    // The family's spacing function takes λ in cm and the diameter d.
    S = j_antennas::jConductorSpacing(lambda, d);
    P = lambda * 0.625 * k;
    // Q halves 0.977 of λ/2 less the spacing. At 145 MHz this is (101.07 − S)/2.
    Q = (lambda * 0.5 * 0.977 - S) / 2;
    // R depends only on f: at 145 MHz, 1841.5/145 = 12.70 cm.
    R = 1841.5 / f;
    // Since T = λ/8 − S/2, the path A-B-Γ-Δ is 2T + S = λ/4, the 2λ/8 in the caption. At 145 MHz,
    // T = 25.86 − S/2.
    T = lambda / 8 - S / 2;
    const QString cm = QStringLiteral("####0.00 cm");
    // P, Q and S each appear twice, once at each place in the drawing where that length occurs.
    u.Label3->setCaption(rf::fmt(P, cm));
    u.Label26->setCaption(rf::fmt(P, cm));
    u.Label1->setCaption(rf::fmt(Q, cm));
    u.Label5->setCaption(rf::fmt(Q, cm));
    u.Label8->setCaption(rf::fmt(R, cm));
    u.Label15->setCaption(rf::fmt(S, cm));
    u.Label2->setCaption(rf::fmt(T, cm));
    u.Label4->setCaption(rf::fmt(S, cm));
    // C = 6λ/100 with λ in cm, which gives 12.4 pF at 145 MHz. It is written both in the gamma
    // detail and beside the drawing.
    C = lambda * 6 / 100;
    u.Label38->setCaption(rf::fmt(C, QStringLiteral("####0.0 pF")));
    u.Label6->setCaption(rf::fmt(C, QStringLiteral("####0.0 pF")));
    // The offset below the base is 0.04 λ, which is 8.28 cm at 145 MHz.
    u.Label18->setCaption(rf::fmt(0.04 * lambda, cm));
}

// Fifteen labels in this order; the capacitor beside the drawing and 0.04 λ
// stay.
void Form159cc::Command2_Click()
{
    Ui &u = ui_;
    // λ and k (Label21, Label27) are blanked too, while both boxes keep their text.
    simple_verticals::clear({u.Label1, u.Label2, u.Label3, u.Label5, u.Label8, u.Label4, u.Label15, u.Label27,
                             u.Label38, u.Label30, u.Label32, u.Label31, u.Label34, u.Label26, u.Label21});
}

void Form159cc::balunClick() { Form6005::handIn(f, QStringLiteral("15")); }

RF_REGISTER_PAGE(Form159cc);
