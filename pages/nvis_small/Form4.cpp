/*
 * Lays out the extended X-Q page, draws its two wire arrangements and turns a typed frequency into
 * wire lengths. build creates each control through the small_antennas helpers, keeps it in ui_,
 * wires the two buttons and then calls drawSquare and drawDiamond, which only draw and hold no
 * state. Form_Load puts a starting frequency in Text1, and Command1_Click reads it back, fills f,
 * lambda, width, height and section and writes five captions. Command2_Click blanks those five
 * captions again. Until the first accepted press, the result labels show their own names.
 */
#include "pages/nvis_small/Form4.h"

#include "app/line_drawing.h"
#include "pages/nvis_small/small_antenna_page.h"
#include "platform/numbers.h"

#include <tuple>

namespace form4 {
// kWire colours the antenna conductors in both drawings. kLine is used for the insulators, feed
// lines, spacers, cable and ropes.
const QColor kWire = rf::bgr(0x0060A0);       // copper
const QColor kLine = rf::bgr(0x000000);
} // namespace form4

void Form4::build(rf::Form &form)
{
    using rf::px;
    using small_antennas::mark;
    // The client area is 1000 by 640 px. The file menu takes pageWindow's default caption and
    // separator name.
    small_antennas::pageWindow(*this, form, QStringLiteral("1.3.7  Εκτεταμενη  κεραια Χ-Q , απολαβης 4,5dbd"), 1000,
                               640);
    Ui &u = ui_;

    // ---- input and results ----------------------------------------------------------------
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(8), px(8), px(250), px(84),
                          QStringLiteral("Συχνοτητα f(MHZ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(12), px(22), px(120), px(22), QString(), u.Frame2);
    u.Label16 = form.label(QStringLiteral("Label16"), px(12), px(56), px(30), px(17), QStringLiteral("λ="), u.Frame2);
    u.Label15 = form.label(QStringLiteral("Label15"), px(44), px(54), px(190), px(19), QStringLiteral("Label15"), u.Frame2);
    u.Label15->setFontBold(true);
    u.Label15->setForeColor(rf::bgr(0x000080));
    // Frame3 is 44 px high from y 98, so it ends at 142, just above the buttons at 150.
    std::tie(u.Frame3, u.Label17) =
        small_antennas::framedResult(form, "Frame3", "Ολικο μηκος συρματος=", "Label17", 8, 98, 250);
    u.Command1 = form.button(QStringLiteral("Command1"), px(8), px(150), px(122), px(34), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(136), px(150), px(122), px(34), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    // Nothing is computed until Command1 is pressed, so the frequency Form_Load writes is only
    // shown at first.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    // ---- the square with its marks ------------------------------------------------------------
    auto value = [&](const char *name, double x, double y) {
        rf::Label *l = mark(form, QString::fromUtf8(name), x, y, 90, QString::fromUtf8(name));
        l->setFontBold(true);
        l->setForeColor(rf::bgr(0x000080));
        return l;
    };
    u.Label5 = value("Label5", 420, 12);
    // Label14, Label13 and Label12 are fixed formula captions that sit beside the three values
    // they describe.
    u.Label14 = mark(form, QStringLiteral("Label14"), 512, 12, 110, QStringLiteral("= λ/2 * 0,976"));
    u.Label6 = value("Label6", 788, 214);
    u.Label13 = mark(form, QStringLiteral("Label13"), 788, 234, 110, QStringLiteral("= λ/2 * 0,976"));
    u.Label7 = value("Label7", 404, 446);
    u.Label12 = mark(form, QStringLiteral("Label12"), 404, 466, 100, QStringLiteral("= λ/4 * 0,943"));
    u.Label3 = mark(form, QStringLiteral("Label3"), 514, 62, 16, QStringLiteral("B"));
    u.Label4 = mark(form, QStringLiteral("Label4"), 556, 62, 16, QStringLiteral("Δ"));
    u.Label18 = mark(form, QStringLiteral("Label18"), 502, 80, 90, QStringLiteral("Μονωτηρας"));
    u.Label1 = mark(form, QStringLiteral("Label1"), 514, 378, 16, QStringLiteral("A"));
    u.Label2 = mark(form, QStringLiteral("Label2"), 556, 378, 16, QStringLiteral("Γ"));
    u.Label9 = mark(form, QStringLiteral("Label9"), 566, 404, 80, QStringLiteral("~3 KΩ"));
    u.Label8 = mark(form, QStringLiteral("Label8"), 566, 446, 290, QStringLiteral("Ανοιχτη γραμμη οιασδηποτε  Ζο πχ 450Ω"));
    u.Label10 = mark(form, QStringLiteral("Label10"), 566, 494, 80, QStringLiteral("~ 67 Ω"));
    u.Label11 = mark(form, QStringLiteral("Label11"), 360, 230, 140, QStringLiteral("1,5 mm^2 - 2.5mm^2"));
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(480), px(530), px(110), px(50), QStringLiteral("        TUNER"));
    u.Image1 = form.image(QStringLiteral("Image1"), px(690), px(526), px(100), px(56), QStringLiteral("Transceiver.svg"));
    drawSquare(form);

    // ---- the second arrangement --------------------------------------------------------------
    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(8), px(196), px(250), px(436),
                          QStringLiteral("  Μια αλλη διαταξη"));
    // The marks below are children of Frame4, so their coordinates count from the frame's corner
    // and not from the window's.
    QWidget *in = u.Frame4;
    u.Label19 = mark(form, QStringLiteral("Label19"), 4, 112, 76, QStringLiteral("λ/2  *0,976"), in);
    u.Label20 = mark(form, QStringLiteral("Label20"), 172, 112, 76, QStringLiteral("λ/2  *0,976"), in);
    u.Label21 = mark(form, QStringLiteral("Label21"), 2, 240, 74, QStringLiteral("λ/2  *0,976"), in);
    u.Label22 = mark(form, QStringLiteral("Label22"), 172, 240, 76, QStringLiteral("λ/2  *0,976"), in);
    u.Label28 = mark(form, QStringLiteral("Label28"), 136, 34, 90, QStringLiteral("Μονωτηρας"), in);
    u.Label24 = mark(form, QStringLiteral("Label24"), 136, 400, 70, QStringLiteral("Στυλος"), in);
    // Both labels carry the name "Label26" and differ only by index 0 and 1. This is how they fill
    // the two-element Label26 array.
    u.Label26[0] = mark(form, QStringLiteral("Label26"), 2, 170, 50, QStringLiteral("σκοινι"), in, 0);
    u.Label26[1] = mark(form, QStringLiteral("Label26"), 204, 170, 44, QStringLiteral("σκοινι"), in, 1);
    u.Label27 = mark(form, QStringLiteral("Label27"), 136, 326, 60, QStringLiteral("~300Ω"), in);
    u.Label23 = mark(form, QStringLiteral("Label23"), 136, 348, 100, QStringLiteral("λ/4 * σβ"), in);
    u.Label25 = mark(form, QStringLiteral("Label25"), 136, 370, 110, QStringLiteral("σβ σκαλας =0,975"), in);
    // drawDiamond draws inside Frame4, so its coordinates are frame-relative like the marks above.
    drawDiamond(form, 100);
}

// The square: top side broken by the insulator between B and Δ, bottom side
// open between A and Γ where the open-wire section hangs down to the tuner.
void Form4::drawSquare(rf::Form &form)
{
    using namespace form4;
    using rf::px;
    rf::LineDrawing d(form);
    // The square is 400 px wide (340 to 740) and 340 px high (60 to 400). mid is 540, the centre
    // between L and R. The section hangs 130 px below, to lineEnd.
    const double L = 340, R = 740, T = 60, B = 400, mid = 540, lineEnd = 530;
    // Each half stops short of the centre: 10 px on the top side, leaving a 20 px gap for the
    // insulator, and 8 px on the bottom, leaving a 16 px gap whose ends become the two open-wire
    // conductors. The right half mirrors this one.
    d.polyline({{px(mid - 10), px(T)}, {px(L), px(T)}, {px(L), px(B)}, {px(mid - 8), px(B)}}, kWire, 2);
    d.polyline({{px(mid + 10), px(T)}, {px(R), px(T)}, {px(R), px(B)}, {px(mid + 8), px(B)}}, kWire, 2);
    // The insulator.
    d(px(mid - 10), px(T - 4), px(mid + 10), px(T - 4), kLine, 2);
    // Together the four strokes box the top gap, 20 px wide and 8 px high, centred on the wire.
    d(px(mid - 10), px(T + 4), px(mid + 10), px(T + 4), kLine, 2);
    d(px(mid - 10), px(T - 4), px(mid - 10), px(T + 4), kLine, 2);
    d(px(mid + 10), px(T - 4), px(mid + 10), px(T + 4), kLine, 2);
    // The open-wire section with its spacers, and the cable to the transceiver.
    d(px(mid - 8), px(B), px(mid - 8), px(lineEnd), kLine, 2);
    d(px(mid + 8), px(B), px(mid + 8), px(lineEnd), kLine, 2);
    // The spacers fall at y 416, 436, 456, 476, 496 and 516, six in all. The next one, 536, fails
    // y < lineEnd.
    for (double y = B + 16; y < lineEnd; y += 20)
        d(px(mid - 8), px(y), px(mid + 8), px(y), kLine, 1);
    // The cable runs from the tuner frame's right edge (480 + 110 = 590) to the transceiver
    // image's left edge (690). It sits at y 556, inside both boxes' heights.
    d(px(590), px(556), px(690), px(556), kLine, 2);
    // Dimensions: width above, height on the right, the section on its left.
    d.dimension(px(L), px(34), px(R), px(34));
    // The height dimension is drawn at x 776, just right of the side at 740.
    d.dimension(px(776), px(T), px(776), px(B));
    // The section's dimension is drawn at 516, 24 px left of the centre, beside the left
    // conductor.
    d.dimension(px(mid - 24), px(B), px(mid - 24), px(lineEnd));
    // The wire note points at the left side.
    d.arrow(px(370), px(240), px(L + 2), px(260), kLine, 1);
}

// The diamond hung from the mast, its side corners held by ropes, fed at the
// bottom corner through the ladder line.
void Form4::drawDiamond(rf::Form &form, int firstLine)
{
    using namespace form4;
    using rf::px;
    rf::LineDrawing d(form, firstLine, ui_.Frame4);
    // cx 125 is about the middle of the 250 px wide Frame4. The diamond spans x 48 to 202 and y 56
    // to 324.
    const double cx = 125, top = 56, side = 190, bottom = 324, left = 48, right = 202;
    // The mast is grey and 4 px wide. It runs from y 22 to 424, past the bottom of the ladder
    // line.
    d(px(cx), px(22), px(cx), px(424), rf::bgr(0x808080), 4);            // the mast
    d(px(cx), px(36), px(cx), px(top - 6), kLine, 3);                     // insulator
    // Each half meets the bottom 4 px off centre, so its end joins the ladder-line conductor at cx
    // − 4 or cx + 4.
    d.polyline({{px(cx), px(top)}, {px(left), px(side)}, {px(cx - 4), px(bottom)}}, kWire, 2);
    d.polyline({{px(cx), px(top)}, {px(right), px(side)}, {px(cx + 4), px(bottom)}}, kWire, 2);
    // The ropes run from the side corners out to x 4 and x 246, close to Frame4's edges.
    d(px(left), px(side), px(4), px(side), kLine, 1);                     // ropes
    d(px(right), px(side), px(246), px(side), kLine, 1);
    d(px(cx - 4), px(bottom), px(cx - 4), px(420), kLine, 1);             // ladder line
    d(px(cx + 4), px(bottom), px(cx + 4), px(420), kLine, 1);
    // The rungs fall at y 336, 350, 364, 378, 392 and 406, six in all. The next one, 420, fails
    // the test.
    for (double y = bottom + 12; y < 420; y += 14)
        d(px(cx - 4), px(y), px(cx + 4), px(y), kLine, 1);
}

void Form4::Form_Load()
{
    // Only Text1 and f are set here. lambda, width, height and section keep whatever an earlier
    // press left in them.
    f = 7.05;
    ui_.Text1->setText(rf::numText(f));
}

void Form4::Command1_Click()
{
    Ui &u = ui_;
    // frequencyOk stores the typed value in f even when it refuses it. A refusal returns here,
    // leaving the captions and lengths from the last accepted press.
    if (!small_antennas::frequencyOk(u.Text1, f, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    // For example, f = 7.05 gives λ = 42.55 m, width = 21.28 × 0.976 = 20.77 m and section = 10.64
    // × 0.943 = 10.03 m.
    lambda = 300 / f;
    width = lambda / 2 * 0.976;
    // The loop is square, so the height is the same value as the width.
    height = width;
    section = lambda / 4 * 0.943;
    // The total is four sides, for example 4 × 20.77 = 83.06 m. The open-wire section is not part
    // of it.
    const double total = width * 4;
    const QString mask = QStringLiteral("####0.00 m");
    u.Label5->setCaption(rf::fmt(width, mask));
    u.Label6->setCaption(rf::fmt(height, mask));
    u.Label7->setCaption(rf::fmt(section, mask));
    u.Label17->setCaption(rf::fmt(total, mask));
    u.Label15->setCaption(rf::fmt(lambda, mask));
}

void Form4::Command2_Click()
{
    // Only these five captions are blanked. Text1 and the stored members f, lambda, width, height
    // and section keep their values.
    for (rf::Label *l : {ui_.Label5, ui_.Label6, ui_.Label7, ui_.Label17, ui_.Label15})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form4);
