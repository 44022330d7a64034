/*
 * Formulas that turn a capacitance or inductance into a length of coax, and builders for the
 * layout the section pages share. openSection and shortSection turn the reactance into an
 * electrical angle and then into centimetres on a cable of the given velocity factor.
 * buildSectionPage lays out four input rows, the two buttons and the cable drawing, and stores the
 * controls in the caller's SectionUi. loadSectionDefaults and readSectionInputs then work on those
 * boxes in the same order (value, f, Zo, Vf), and both write the program-wide Zo.
 */
#include "pages/line_calculators/line_sections.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/line_calculators/line_impedance.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

namespace line_sections {

namespace {
const double kPi = 4 * std::atan(1.0);
const QColor kShield(0x40, 0x40, 0x80);
const QColor kInner(0xB0, 0x50, 0x10);
const QColor kShort(0xC0, 0x00, 0x00);
} // namespace

// For 100 pF on a cable of 1 pF/cm this gives 100 cm.
double cableLengthCm(double C, double perCm) { return C / perCm; }

OpenSection openSection(double C, double f, double Zo_, double Vf)
{
    OpenSection s{};
    // With f in MHz and C in pF, the 10⁶ and 10⁻¹² combine into the 10⁶ numerator. For 100 pF at
    // 14 MHz, Xc ≈ 113.7 Ω, k ≈ 0.293 rad/m and θ = atan(50/113.7) ≈ 0.414 rad, which with Vf 0.66
    // is about 93.3 cm.
    s.Xc = 1000000 / (2 * kPi * f * C);
    s.k = 2 * kPi * f / 300;
    s.theta = std::atan(Zo_ / s.Xc);
    // θ/k is the length in metres of free-space line; Vf shortens it and the factor 100 turns it
    // into cm.
    s.lengthCm = 100 * s.theta * Vf / s.k;
    return s;
}

// At 14 MHz the limit is 4950/14 ≈ 354 cm.
double openSectionLimitCm(double f) { return 4950 / f; }

ShortSection shortSection(double L, double f, double Zo_, double Vf)
{
    ShortSection s{};
    const double lambda = 300 / f;
    // f in MHz and L in µH cancel their powers of ten, so XL is in Ω. For 1 µH at 14 MHz, XL is
    // about 88 Ω and θ ≈ 1.054 rad (60.4°) against 50 Ω, which with Vf 0.66 is about 237 cm.
    s.XL = 2 * kPi * f * L;
    s.theta = std::atan(s.XL / Zo_);
    s.lengthCm = 100 * s.theta * (lambda / (2 * kPi)) * Vf;
    s.degrees = s.theta * 180 / kPi;
    return s;
}

Row inputRow(rf::Form &form, int row, const QString &beginText, const QString &endText, const QString &boxName,
             double top, double boxLeft, double boxWidth)
{
    Row r{};
    // Rows count from 0, so row i gets Label(20+2i) for the start of its caption and Label(21+2i)
    // for its end; rows 0 to 3 use Label20 to Label27.
    r.begin = form.label(QStringLiteral("Label%1").arg(20 + 2 * row), px(12), top + px(2), boxLeft - px(100), px(19),
                         beginText);
    r.end = form.label(QStringLiteral("Label%1").arg(21 + 2 * row), boxLeft - px(96), top + px(2), px(92), px(19),
                       endText);
    r.end->setAlignment(rf::Label::RightJustify);
    r.box = form.textBox(boxName, boxLeft, top, boxWidth, px(21));
    return r;
}

rf::CommandButton *resultsButton(rf::Form &form, double left, double top, double width)
{
    return form.button(QStringLiteral("Command1"), left, top, width, px(30),
                       QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ MHKOYΣ ΚΑΛΩΔΙΟΥ ΣΕ ( cm )"));
}

rf::CommandButton *clearButton(rf::Form &form, double left, double top, double width)
{
    return form.button(QStringLiteral("Command2"), left, top, width, px(30), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
}

CableDrawing cableDrawing(rf::Form &form, double x1, double x2, double y, End end, const CableText &text)
{
    rf::LineDrawing lines(form);
    const double r = px(9);                      // shield radius in the drawing
    const double lead = px(44), terminal = px(8);
    // Shield and inner conductor.
    lines(x1, y - r, x2, y - r, kShield, 3);
    lines(x1, y + r, x2, y + r, kShield, 3);
    lines(x1, y - r, x1, y + r, kShield, 1);
    // On an open end the inner conductor stops 6 px short of x2, clear of the end line; on a short
    // it runs up to the short bar.
    lines(x1 - lead, y, end == End::Open ? x2 - px(6) : x2, y, kInner, 2);
    // The feed terminals: the inner conductor and the shield, led out left.
    lines.polyline({{x1, y + r}, {x1 - px(10), y + px(28)}, {x1 - lead, y + px(28)}}, kShield, 2);
    form.shape(QStringLiteral("Shape1"), x1 - lead - terminal, y - terminal / 2, terminal, terminal, rf::Shape::Circle);
    form.shape(QStringLiteral("Shape2"), x1 - lead - terminal, y + px(28) - terminal / 2, terminal, terminal,
               rf::Shape::Circle);
    if (end == End::Short)
        lines(x2, y - r, x2, y + r, kShort, 4);
    else
        lines(x2, y - r, x2, y + r, kShield, 1);

    // The length mark above the piece, the result in its middle.
    const bool stacked = !text.secondName.isEmpty();
    // With a second result the mark sits 66 px above the axis instead of 40, which leaves room for
    // the second label 13 px below the mark.
    const double markY = y - (stacked ? px(66) : px(40)), mid = (x1 + x2) / 2, half = px(70);
    lines(x1, markY - px(8), x1, y - r - px(4));
    lines(x2, markY - px(8), x2, y - r - px(4));
    // The two dimension halves stop 4 px before the 140 px result label centred on the mark, so
    // the label sits in the gap between them.
    lines.dimension(x1, markY, mid - half - px(4), markY, true, false);
    lines.dimension(mid + half + px(4), markY, x2, markY, false, true);

    CableDrawing d{};
    d.length = line_impedance::resultLabel(form, text.lengthName, mid - half, markY - px(11), 2 * half);
    if (stacked)
        d.second = line_impedance::resultLabel(form, text.secondName, mid - half, markY + px(13), 2 * half);
    if (!text.pieceCaption.isEmpty()) {
        rf::Label *piece =
            form.label(text.pieceCaptionName, mid - px(120), markY - px(36), px(240), px(19), text.pieceCaption);
        piece->setAlignment(rf::Label::Center);
        piece->setFontBold(true);
    }
    d.endCaption = form.label(text.endCaptionName, x2 - px(60), y + r + px(10), px(150), px(19), text.endCaption);
    d.endCaption->setAlignment(rf::Label::Center);
    d.endCaption->setForeColor(end == End::Short ? kShort : kShield);
    return d;
}

SectionPage buildSectionPage(rf::Form &form, const SectionPageText &text, SectionUi &ui)
{
    SectionPage p{};
    const double boxLeft = px(520), boxWidth = px(108);
    // Pointers to the SectionUi fields let the loop fill Text1 to Text4 in row order, with the
    // rows 30 px apart starting 16 px down.
    rf::TextBox **boxes[] = {&ui.Text1, &ui.Text2, &ui.Text3, &ui.Text4};
    for (int i = 0; i < 4; ++i) {
        p.rows[i] = inputRow(form, i, text.begins[i], text.ends[i], QStringLiteral("Text%1").arg(i + 1),
                             px(16 + 30 * i), boxLeft, boxWidth);
        *boxes[i] = p.rows[i].box;
    }
    ui.Text1->setToolTip(text.firstHint);
    ui.Command1 = resultsButton(form, px(12), px(146), px(420));
    ui.Command2 = clearButton(form, px(440), px(146), px(188));
    p.drawing = cableDrawing(form, px(130), px(490), px(330), text.end, text.cable);
    ui.Label1 = p.drawing.length;
    ui.Label1->setCaption(text.cable.lengthName);   // design caption: its own name
    if (p.drawing.second)
        p.drawing.second->setCaption(text.cable.secondName);
    return p;
}

void loadSectionDefaults(const std::array<rf::TextBox *, 4> &boxes, double value, double f, double vf)
{
    // Zo is set before the boxes are filled, so the third box shows the 50 just stored.
    Zo = 50;
    boxes[0]->setText(rf::numText(value));
    boxes[1]->setText(rf::numText(f));
    boxes[2]->setText(rf::numText(Zo));
    boxes[3]->setText(rf::numText(vf));
}

void focusThenPress(rf::TextBox *first, rf::CommandButton *results)
{
    first->setFocus();
    // The click runs the results handler at once, with the first box already holding the focus.
    results->click();
}

bool readSectionInputs(const std::array<rf::TextBox *, 4> &boxes, const std::array<QString, 4> &messages,
                       SectionInputs &in)
{
    in.value = rf::val(boxes[0]->text());
    in.f = rf::val(boxes[1]->text());
    // The program-wide Zo takes the box's value at every press, checked or not.
    Zo = rf::val(boxes[2]->text());
    in.vf = rf::val(boxes[3]->text());
    // The && chain stops at the first failing check, so only one message appears and the later
    // values go unchecked, although all four were already read and Zo already written.
    return rf::inputOk(in.value > 0, messages[0]) && rf::inputOk(in.f > 0, messages[1]) &&
           rf::inputOk(Zo > 0, messages[2]) && rf::inputOk(in.vf > 0, messages[3]);
}

} // namespace line_sections
