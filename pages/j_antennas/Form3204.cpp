/*
 * Builds and runs the folded-J page. build lays out the window and the balun menu command, and
 * drawAntenna draws the loop. build then places the two input boxes, the calculate and clear
 * buttons, and six result labels, each beside the dimension line it measures. Form_Load seeds a
 * frequency of 145 and a diameter of 10. Command1_Click reads the boxes into f and d, stops on any
 * value that is not positive, derives the design wavelength L and scales it into dims, shown in cm
 * with two decimals. Command2_Click blanks only those six labels. The namespace constants are the
 * pixel coordinates that the drawing and the label positions both use.
 */
#include "pages/j_antennas/Form3204.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/j_antennas/Form159d.h"
#include "pages/j_antennas/j_antenna.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

namespace form3204 {
// The loop in pixels: the legs, the top and bottom, the gap in the right
// leg, the height of the feed taps and the feed cable.
constexpr double kLeft = 330, kRight = 530, kTop = 70, kBottom = 620;
// The gap in the right leg is 20 px tall. The taps sit 40 px above the bottom. The cable runs at x
// 430, between the legs at 330 and 530.
constexpr double kGapTop = 426, kGapBottom = 446, kTap = 580, kCable = 430;
const QColor kAntenna(220, 0, 0);
const QColor kGap(255, 200, 200);
const QColor kBlock(0, 0, 255);
} // namespace form3204

void Form3204::build(rf::Form &form)
{
    using rf::px;
    using simple_verticals::mark;
    using simple_verticals::value;
    simple_verticals::pageWindow(*this, form, QStringLiteral("1.2.33  H αναδιπλωμένη κεραία J (Slim JIM)"), 800, 690,
                                 QStringLiteral("mnuTipota1Item"));
    ui_.mnuCurrentBalUnItem = form.menuCommand(QStringLiteral("mnuCurrentBalUnItem"), QStringLiteral("Υπολογισμος BalUn"));
    ui_.mnuCurrentBalUnItem->Click = [this] { mnuCurrentBalUnItem_Click(); };
    addHelpMenu();

    Ui &u = ui_;
    rf::LineDrawing pen(form);
    drawAntenna(form, pen);

    // Both boxes start 24 px inside the left leg (x 354) and are 152 px wide, so they end at 506,
    // inside the right leg at 530.
    std::tie(u.Frame1, u.Text1) =
        simple_verticals::inputBox(form, "Frame1", "Συχνοτητα (ΜΗΖ)", "Text1", form3204::kLeft + 24, 140, 152);
    std::tie(u.Frame2, u.Text2) =
        simple_verticals::inputBox(form, "Frame2", "Διαμετρος (mm)", "Text2", form3204::kLeft + 24, 220, 152);
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 620, 90, 160);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // A 16 px square with no caption, centred on the lower right corner (kRight, kBottom), over
    // that corner's blue block.
    u.Command3 = form.button(QStringLiteral("Command3"), px(form3204::kRight - 8), px(form3204::kBottom - 8), px(16),
                             px(16), QString());
    u.Command3->Click = [] { rf::pages().get<Form159d>().show(); };

    // Each result is a bold caption 28 px wide followed by an 80 px value label that starts at x +
    // 28. The label numbers do not follow the H, E, As, k, B, C order: C uses Label8.
    auto result = [&](rf::Label *&caption, const char *captionName, const char *text, rf::Label *&label,
                      const char *labelName, double x, double y) {
        caption = mark(form, captionName, x, y, 28, QString::fromUtf8(text));
        caption->setFontBold(true);
        label = value(form, labelName, x + 28, y, 80);
    };
    result(u.Label11, "Label11", "H=", u.Label1, "Label1", 178, 336);
    result(u.Label12, "Label12", "E=", u.Label2, "Label2", 374, 20);
    result(u.Label16, "Label16", "As=", u.Label3, "Label3", 592, 240);
    result(u.Label15, "Label15", "k=", u.Label4, "Label4", 592, 427);
    result(u.Label14, "Label14", "B=", u.Label5, "Label5", 592, 524);
    // C goes below the loop at y 630 (kBottom + 10), under the short dimension line drawn at x
    // 348.
    result(u.Label13, "Label13", "C=", u.Label8, "Label8", form3204::kLeft + 4, form3204::kBottom + 10);

    u.Label6 = mark(form, "Label6", form3204::kLeft + 30, 470, 120, QStringLiteral("Μονωτικο υλικο"));
    u.Label7 = mark(form, "Label7", form3204::kCable + 14, 662, 70, QStringLiteral("Ζο=50Ω"));
    u.Label9 = mark(form, "Label9", 172, 556, 112, QStringLiteral("Ρυθμιση SWR πανω - κατω"), 34, true);
    // The label spans x 172 to 284, so right justification puts its text's end just left of the
    // left tap arrows at x 316.
    u.Label9->setAlignment(rf::Label::RightJustify);
    u.Label10 = mark(form, "Label10", 592, 584, 160, QStringLiteral("Ρυθμιση SWR πανω - κατω"));
}

// The loop in thick red with the light gap, the blue blocks at the corners
// and the feed point, the cable with its two ovals and the tap wires, the
// dimension lines and the arrows of the notes.
void Form3204::drawAntenna(rf::Form &form, rf::LineDrawing &pen)
{
    using namespace form3204;
    using rf::px;
    const QColor black(0, 0, 0);
    // Cable and taps first, so that the loop lies over them.
    pen(px(kCable), px(kTap), px(kCable), px(690), black, 3);
    pen(px(kLeft), px(kTap), px(kRight), px(kTap), black, 2);
    pen(px(kLeft), px(kTop), px(kRight), px(kTop), kAntenna, 5);
    pen(px(kLeft), px(kTop), px(kLeft), px(kBottom), kAntenna, 5);
    pen(px(kLeft), px(kBottom), px(kRight), px(kBottom), kAntenna, 5);
    // The right leg is drawn as two red pieces around the gap. The gap itself (426 to 446) is then
    // drawn over them at the same width in the light colour, so it reads as a break in the
    // conductor.
    pen(px(kRight), px(kTop), px(kRight), px(kGapTop), kAntenna, 5);
    pen(px(kRight), px(kGapBottom), px(kRight), px(kBottom), kAntenna, 5);
    pen(px(kRight), px(kGapTop), px(kRight), px(kGapBottom), kGap, 5);

    // Starts at 3 because Shape1 and Shape2 are the cable ovals made below. The five blocks become
    // Shape3 to Shape7, with no name clash.
    int n = 3;
    auto block = [&](double x, double y) {
        // A 12 px square centred on (x, y).
        rf::Shape *s = simple_verticals::solid(form, QStringLiteral("Shape%1").arg(n++).toUtf8().constData(), x - 6,
                                               y - 6, 12, 12, kBlock);
        s->setBorderColor(kBlock);
    };
    block(kLeft, kTop);
    block(kRight, kTop);
    block(kLeft, kBottom);
    block(kRight, kBottom);
    block(kCable, kTap);
    // Both ovals are 16 px wide and centred on the cable at x 430, one above the other at y 636
    // and 650.
    ui_.Shape1 = simple_verticals::solid(form, "Shape1", kCable - 8, 636, 16, 10, QColor(64, 64, 64), rf::Shape::Oval);
    ui_.Shape2 = simple_verticals::solid(form, "Shape2", kCable - 8, 650, 16, 10, QColor(64, 64, 64), rf::Shape::Oval);

    pen.dimension(px(290), px(kTop), px(290), px(kBottom));                       // H
    pen.dimension(px(kLeft), px(46), px(kRight), px(46));                         // E
    pen.dimension(px(580), px(kTop), px(580), px(kGapTop));                       // As
    // The gap is only 20 px tall, so k is marked by two 14 px pieces outside it, one ending at
    // kGapTop and one starting at kGapBottom.
    pen.dimension(px(552), px(kGapTop - 14), px(552), px(kGapTop), true, false);  // k, from outside
    pen.dimension(px(552), px(kGapBottom), px(552), px(kGapBottom + 14), false, true);
    pen.dimension(px(580), px(kGapBottom), px(580), px(kBottom));                 // B
    pen.dimension(px(kLeft + 18), px(kTap), px(kLeft + 18), px(kBottom));         // C
    // The insulator note points at the gap; the tap arrows go up and down.
    pen.arrow(px(kLeft + 150), px(478), px(kRight - 6), px(440), black);
    // One pair of arrows 14 px outside each leg, both starting at tap height: one points 24 px up,
    // the other 24 px down.
    for (double x : {kLeft - 14, kRight + 14}) {
        pen.arrow(px(x), px(kTap), px(x), px(kTap - 24), black, 2);
        pen.arrow(px(x), px(kTap), px(x), px(kTap + 24), black, 2);
    }
    // The diameter box's pair of arrows at the left leg.
    pen.arrow(px(kLeft - 34), px(246), px(kLeft - 4), px(246), black);
    pen.arrow(px(kLeft + 24), px(246), px(kLeft + 4), px(246), black);
}

void Form3204::Form_Load()
{
    // Only the boxes are filled here. The result labels stay empty until Command1 is pressed.
    f = 145;
    d = 10;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(d));
}

void Form3204::Command1_Click()
{
    Ui &u = ui_;
    // f and d are stored before the check, so a refused run still leaves its f for the balun
    // command.
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο κεραιας  d > 0 ")))
        return;
    // As a worked case, L = 200 cm gives H = 146, E = 4.30, As = 95.70, k = 2.46, B = 47.80 and C
    // = 200 · 0.02175 · 6.53 / 4.5 ≈ 6.31 cm.
    L = simple_verticals::designWavelength(f, d);
    dims = j_antennas::slimJimDimensions(L);
    const QString cm = QStringLiteral("####0.00 cm");
    u.Label1->setCaption(rf::fmt(dims.H, cm));
    u.Label2->setCaption(rf::fmt(dims.E, cm));
    u.Label3->setCaption(rf::fmt(dims.As, cm));
    u.Label4->setCaption(rf::fmt(dims.k, cm));
    u.Label5->setCaption(rf::fmt(dims.B, cm));
    u.Label8->setCaption(rf::fmt(dims.C, cm));
}

void Form3204::Command2_Click()
{
    Ui &u = ui_;
    // The input boxes and the fields f, d, L and dims keep their values.
    simple_verticals::clear({u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label8});
}

// Always a 10 cm former, also into an open balun page that had another.
void Form3204::mnuCurrentBalUnItem_Click() { Form6005::handIn(f, QStringLiteral("10")); }

RF_REGISTER_PAGE(Form3204);
