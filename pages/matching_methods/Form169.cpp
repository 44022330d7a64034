#include "pages/matching_methods/Form169.h"

#include "app/input_check.h"
#include "pages/matching_methods/matching_calc.h"
#include "pages/matching_methods/matching_page.h"
#include "platform/numbers.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {
// Half a circle of radius r round (cx, cy) on the left (side −1) or right
// (side +1), as short strokes.
void endLoop(rf::LineDrawing &lines, double cx, double cy, double r, int side, const QColor &c)
{
    std::vector<QPointF> arc;
    for (int i = 0; i <= 12; ++i) {
        const double a = std::numbers::pi * i / 12 - std::numbers::pi / 2;
        arc.emplace_back(cx + side * r * std::cos(a), cy + r * std::sin(a));
    }
    lines.polyline(arc, c, 4);
}
} // namespace

void Form169::build(rf::Form &form)
{
    using namespace matching_page;
    setUpWindow(form, QStringLiteral("  Προσαρμογη κεραιας Yagi με αναδιπλωμενο διπολο   "));
    addStandardItem(StandardItem::Print, nullptr);

    Ui &u = ui_;
    // ---- the folded dipole round the boom ----------------------------------------------
    // Upper conductor on y = 2400, lower one on y = 4440 open at the feed gap
    // 7260 … 7980, end loops round x = 3000 and 12240; the boom seen end-on
    // between them at 7320 … 7920.
    rf::LineDrawing lines(form);
    constexpr double upper = 2400, lower = 4440, left = 3000, right = 12240, gapL = 7260, gapR = 7980;
    constexpr double boomTop = 3120, boomBottom = 3720, r = (lower - upper) / 2;
    lines(left, upper, right, upper, kDipoleRed, 4);
    lines(left, lower, gapL, lower, kDipoleRed, 4);
    lines(gapR, lower, right, lower, kDipoleRed, 4);
    endLoop(lines, left, upper + r, r, -1, kDipoleRed);
    endLoop(lines, right, upper + r, r, +1, kDipoleRed);
    lines.polyline({{7320, boomTop}, {7920, boomTop}, {7920, boomBottom}, {7320, boomBottom}, {7320, boomTop}},
                   QColor(0x60, 0x60, 0x60), 2);
    u.Label4 = form.label(QStringLiteral("Label4"), 7320, boomTop + 150, 600, 285, QStringLiteral("Δοκος"));
    u.Label4->setAlignment(rf::Label::Center);
    u.Label4->setFontSize(7);

    // Dimensions: overall length above; conductor distance on the right; the
    // gap, boom and gap on the left of the boom; the conductor diameter below.
    lengthDimension(lines, left - r, right + r, upper + r, 1320);
    u.Label1 = valueBox(form, QStringLiteral("Label1"), 6960, 1020, 1320, kYellow);
    extension(lines, right + 60, upper, 13680, upper);
    extension(lines, right + 60, lower, 13680, lower);
    dimension(lines, 13560, upper, 13560, lower);
    u.Label2 = valueBox(form, QStringLiteral("Label2"), 13680, 3270, 1320, kYellow);
    extension(lines, 6480, boomTop, 7260, boomTop);
    extension(lines, 6480, boomBottom, 7260, boomBottom);
    dimension(lines, 6600, upper, 6600, boomTop);
    dimension(lines, 6600, boomTop, 6600, boomBottom);
    dimension(lines, 6600, boomBottom, 6600, lower);
    u.Label5 = valueBox(form, QStringLiteral("Label5"), 5160, 2610, 1320, kYellow);
    u.Label6 = valueBox(form, QStringLiteral("Label6"), 5160, 3270, 1320, kYellow);
    u.Label7 = valueBox(form, QStringLiteral("Label7"), 5160, 3930, 1320, kYellow);
    lines.arrow(4800, lower - 360, 4800, lower - 45);
    lines.arrow(4800, lower + 360, 4800, lower + 45);
    u.Label3 = valueBox(form, QStringLiteral("Label3"), 4140, lower + 420, 1320, kYellow);

    // The U loop of coax hanging from the two feed terminals, rounded at the
    // bottom; the 50 Ω line leaves it downwards.
    constexpr double loopBottom = 6300, loopR = (gapR - gapL) / 2;
    std::vector<QPointF> loop{{gapL, lower}, {gapL, loopBottom}};
    for (int i = 1; i < 12; ++i) {
        const double a = std::numbers::pi * i / 12;
        loop.emplace_back(7620 - loopR * std::cos(a), loopBottom + loopR * std::sin(a));
    }
    loop.insert(loop.end(), {{gapR, loopBottom}, {gapR, lower}});
    lines.polyline(loop, Qt::black, 4);
    lines(7620, loopBottom + loopR, 7620, 8400, Qt::black, 3);
    u.Label8 = form.label(QStringLiteral("Label8"), 7740, 7800, 900, 285, QStringLiteral("50Ω"));
    u.Label8->setFontBold(true);
    lines.arrow(gapR + 120, 5700, 9600, 5880);

    // ---- inputs, result and the button -------------------------------------------------
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 240, 5400, 3000, 720, QStringLiteral("Συχνοτητα f(MHZ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), 240, 300, 1800, 315, QString(), u.Frame2);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 9600, 5520, 5400, 840, QStringLiteral("BalUn σχηματος U"));
    u.Label9 = form.label(QStringLiteral("Label9"), 120, 360, 600, 285, QStringLiteral("Vf="), u.Frame3);
    u.Label9->setAlignment(rf::Label::RightJustify);
    u.Text2 = form.textBox(QStringLiteral("Text2"), 780, 330, 900, 315, QString(), u.Frame3);
    u.Label10 = form.label(QStringLiteral("Label10"), 1800, 360, 1200, 285, QStringLiteral("Μηκος U="), u.Frame3);
    u.Label10->setAlignment(rf::Label::RightJustify);
    u.Label11 = valueBox(form, QStringLiteral("Label11"), 3060, 330, 1800, kResultGreen, u.Frame3);
    u.Label11->setCaption(QStringLiteral("Label11"));
    u.Command1 = form.button(QStringLiteral("Command1"), 240, 6480, 4200, 495,
                             QStringLiteral("Υπολογισμος μηκους καλωδιου U"));
    u.Command1->setBackColor(kResultGreen);
    u.Command1->setFontBold(true);
    u.Command1->Click = [this] { Command1_Click(); };
}

void Form169::Form_Load()
{
    vf_ = 0.66;
    ui_.Text2->setText(rf::numText(vf_));
}

// Recomputes the U loop; the focus stays where it is.
void Form169::Form_Activate() { ui_.Command1->click(); }

void Form169::Command1_Click()
{
    Ui &u = ui_;
    f_ = rf::val(u.Text1->text());
    vf_ = rf::val(u.Text2->text());
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε συχνοτητα σε (MHZ)    f >0 MhZ ")) ||
        !rf::inputOk(vf_ > 0 && vf_ <= 1, QStringLiteral(" Δωστε τον συντελαστη βραχυνσης του καλωδιου πχ vf=0.66  ")))
        return;
    lambda_ = matching::wavelength(29980, f_);   // cm
    loop_ = matching::uLoopLength(lambda_, vf_);
    u.Label11->setCaption(rf::fmt(loop_, QStringLiteral("####0.00 cm")));
}

void Form169::fromYagi(double f, double boom, double d, double drivenLength, double boomCorrection)
{
    auto &page = rf::pages().get<Form169>();
    const QString mm = QStringLiteral("####0.0 mm");
    page.ui().Label2->setCaption(rf::fmt(2 * boom, mm));   // first touch loads the page
    Ui &u = page.ui();
    u.Label6->setCaption(rf::fmt(boom, mm));
    u.Label5->setCaption(rf::fmt(boom / 2, mm));
    u.Label7->setCaption(rf::fmt(boom / 2, mm));
    matching_page::writeLocked(u.Text1, f);
    u.Label3->setCaption(rf::fmt(d, QStringLiteral("####0.00 mm")));
    // The element without the boom correction, in mm.
    u.Label1->setCaption(rf::fmt((drivenLength - boomCorrection) * 10, mm));
    page.show();
}

RF_REGISTER_PAGE(Form169);
