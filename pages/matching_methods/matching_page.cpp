/*
 * Builds the screen pieces the matching pages share on an rf::Form: a ruled table with input rows
 * left of kMiddle and result rows right of it, hand-off helpers that write a caller's values into
 * those controls, and a fixed dipole-and-rod drawing made of LineDrawing strokes and transparent
 * labels. Table keeps the form and its own top and places every control through rowTop, so all
 * rows share the header offset and the 405-twip pitch. Controls are created and later looked up by
 * their string names, so lockForYagi and bindLabels depend on the names the builders gave.
 */
#include "pages/matching_methods/matching_page.h"

#include "platform/numbers.h"

#include <algorithm>

namespace matching_page {
namespace {
// Table geometry (twips).
constexpr double kLeft = 120, kMiddle = 7440, kRight = 15120;
// Row 0 starts kHeader below the table top and each row is kRow tall; boxes and values (315 high,
// 45 down) and captions (285 high, 90 down) both end inside it.
constexpr double kHeader = 540, kRow = 405;
constexpr double kCaptionLeft = 240, kCaptionRight = 5160;       // input captions
constexpr double kBoxLeft = 5280, kBoxWidth = 1440, kPairWidth = 840, kPlusWidth = 300;
constexpr double kResultCaptionLeft = 7560, kResultCaptionRight = 12240;
// A single value spans kValueWidth from kValueLeft and ends at 15000, 120 short of kRight; a range
// puts two kRangeWidth values at its ends and leaves 360 twips between them for the word.
constexpr double kValueLeft = 12360, kValueWidth = 2640, kRangeWidth = 1140;
const QColor kRuleGrey(0xA0, 0xA0, 0xA0);

// Fixed 285-twip height, right-justified so the text ends against the box or value that follows
// it.
rf::Label *caption(rf::Form &f, const QString &name, double left, double right, double top, const QString &text)
{
    rf::Label *l = f.label(name, left, top, right - left, 285, text);
    l->setAlignment(rf::Label::RightJustify);
    return l;
}

// Drawing geometry (twips): the dipole at y = 2520 from 1200 to 14040, its
// centre at 7620, the length dimension above it at y = 1560; the rod at
// y = 3240 from 8400 to the strap at 12600, its dimension below at 3840;
// the coaxial line rising to y = 4440 below the centre.
constexpr double kDipoleY = 2520, kDipoleLeft = 1200, kDipoleRight = 14040, kCentre = 7620;
constexpr double kRodY = 3240, kRodInner = 8400, kRodOuter = 12600;
constexpr double kCoaxTop = 4440, kCoaxBottom = 6240, kBraid = 7500, kShieldRight = 7740;
constexpr double kLeadY = 4200, kPlate1 = 7980, kPlate2 = 8100;
constexpr double kDimA = 1560, kDimB = 3840;

} // namespace

// ---- the table ------------------------------------------------------------------------
Table::Table(rf::Form &f, rf::LineDrawing &lines, double top, int inputRows, int resultRows) : f_(f), top_(top)
{
    // The frame reaches the bottom of the taller half: top 6600 with 6 input and 4 result rows
    // gives 6600 + 540 + 6 × 405 = 9570.
    const double bottom = rowTop(std::max(inputRows, resultRows));
    // Row rules first, so the frame and the header rule lie over them.
    for (int i = 1; i < inputRows; ++i)
        lines(kLeft, rowTop(i), kMiddle, rowTop(i), kRuleGrey);
    // This loop and the one above start at 1 because row 0's top is the header rule, and stop
    // before the last row because its bottom is the frame; 4 result rows give 3 grey rules.
    for (int i = 1; i < resultRows; ++i)
        lines(kMiddle, rowTop(i), kRight, rowTop(i), kRuleGrey);
    // The polyline returns to its start point so all four sides are drawn at width 2.
    lines.polyline({{kLeft, top}, {kRight, top}, {kRight, bottom}, {kLeft, bottom}, {kLeft, top}}, Qt::black, 2);
    lines(kLeft, top + kHeader, kRight, top + kHeader, Qt::black, 2);
    // The divider runs through the header as well, splitting Label8's half from the buttons' half.
    lines(kMiddle, top, kMiddle, bottom, Qt::black, 2);
}

// Top of row n in twips; rowTop(inputRows) or rowTop(resultRows) is the bottom of that half.
double Table::rowTop(int row) const { return top_ + kHeader + row * kRow; }

void Table::header(TableUi &u)
{
    // Label8 spans the left half with 60 twips left clear at each side.
    u.Label8 = f_.label(QStringLiteral("Label8"), kLeft + 60, top_ + 120, kMiddle - kLeft - 120, 300,
                        QStringLiteral("ΔΕΔΟΜΕΝΑ"));
    u.Label8->setAlignment(rf::Label::Center);
    u.Label8->setFontBold(true);
    // Fixed x positions in the right half; 420 tall at 60 down, each button leaves 60 twips above
    // the header rule at kHeader.
    u.Command1 = f_.button(QStringLiteral("Command1"), 8760, top_ + 60, 2400, 420, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command1->setBackColor(kButtonGreen);
    u.Command1->setFontBold(true);
    u.Command2 = f_.button(QStringLiteral("Command2"), 11400, top_ + 60, 2400, 420, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
}

void Table::frequencyAndDiameter(TableUi &u)
{
    // Rows 0 and 1; exactInputs continues from row 2, so the numbering must stay as it is.
    u.Text1 = input(0, QStringLiteral("Label15"), QStringLiteral("Συχνοτητα σε (ΜΗΖ) :f="), QStringLiteral("Text1"),
                    u.Label15);
    u.Text2 = input(1, QStringLiteral("Label16"), QStringLiteral("Διαμετρος διπολου σε (mm): d1="),
                    QStringLiteral("Text2"), u.Label16);
}

void Table::exactInputs(ExactTableUi &u, const QString &lineCaption)
{
    frequencyAndDiameter(u);
    u.Text3 = input(2, QStringLiteral("Label21"), QStringLiteral("Διαμετρος στοιχειου γαμμα σε (mm):d2="),
                    QStringLiteral("Text3"), u.Label21);
    u.Text4 = input(3, QStringLiteral("Label22"), QStringLiteral("Αποσταση σε (mm) :  S="), QStringLiteral("Text4"),
                    u.Label22);
    u.Text5 = input(4, QStringLiteral("Label24"), QStringLiteral("Αντισταση εισοδου διπολου σε (Ω) Ζδ=Rδ-jΧδ"),
                    QStringLiteral("Text5"), u.Label24);
    // Narrowed so the "+j" and Text6 share the row: "+j" at 5280 + 840 = 6120, Text6 at 6420,
    // ending at 7260, still left of kMiddle.
    u.Text5->setWidth(kPairWidth);
    const double top = rowTop(4);
    u.Label23 = f_.label(QStringLiteral("Label23"), kBoxLeft + kPairWidth, top + 90, kPlusWidth, 285,
                         QStringLiteral("+j"));
    u.Label23->setAlignment(rf::Label::Center);
    u.Label23->setFontBold(true);
    // Text6 gets no caption of its own; Label24 captions the pair.
    u.Text6 = f_.textBox(QStringLiteral("Text6"), kBoxLeft + kPairWidth + kPlusWidth, top + 45, kPairWidth, 315);
    u.Text7 = input(5, QStringLiteral("Label27"), lineCaption, QStringLiteral("Text7"), u.Label27);
}

// Returns the box and hands the caption back through captionLabel, so a Ui struct can keep both.
rf::TextBox *Table::input(int row, const QString &captionName, const QString &text, const QString &box,
                          rf::Label *&captionLabel)
{
    const double top = rowTop(row);
    captionLabel = caption(f_, captionName, kCaptionLeft, kCaptionRight, top + 90, text);
    return f_.textBox(box, kBoxLeft, top + 45, kBoxWidth, 315);
}

// Shared by result and rangeResult; its text stays empty until the page writes a value.
rf::Label *Table::valueLabel(const QString &name, double left, double top, double width)
{
    rf::Label *l = f_.label(name, left, top + 45, width, 315);
    l->setAlignment(rf::Label::Center);
    l->setBackColor(kResultGreen);
    l->setBorder(true);
    l->setFontBold(true);
    return l;
}

rf::Label *Table::result(int row, const QString &captionName, const QString &text, const QString &value)
{
    caption(f_, captionName, kResultCaptionLeft, kResultCaptionRight, rowTop(row) + 90, text);
    return valueLabel(value, kValueLeft, rowTop(row), kValueWidth);
}

// The two value labels are not returned; only the names low and high identify them afterwards.
void Table::rangeResult(int row, const QString &captionName, const QString &text, const QString &low,
                        const QString &wordName, const QString &high)
{
    const double top = rowTop(row);
    caption(f_, captionName, kResultCaptionLeft, kResultCaptionRight, top + 90, text);
    valueLabel(low, kValueLeft, top, kRangeWidth);
    // Placed 90 down like a caption, in the 360-twip gap from 13500 to 13860.
    rf::Label *word = f_.label(wordName, kValueLeft + kRangeWidth, top + 90, kValueWidth - 2 * kRangeWidth, 285,
                               QStringLiteral("εως"));
    word->setAlignment(rf::Label::Center);
    // Right-aligned in the value column: 12360 + 2640 − 1140 = 13860, so it ends at 15000 like a
    // single value.
    valueLabel(high, kValueLeft + kValueWidth - kRangeWidth, top, kRangeWidth);
}


// ---- hand-offs ------------------------------------------------------------------------
rf::Label *overlayLabel(rf::Form &f, const QString &name, rf::Label *under)
{
    // Copies the under label's geometry; when that label sits straight on the form's surface
    // nullptr is passed as parent, otherwise its own parent, so the copied coordinates are read in
    // the same parent.
    rf::Label *l = f.label(name, under->leftTw(), under->topTw(), under->widthTw(), under->heightTw(), QString(),
                           under->parentWidget() == f.surface() ? nullptr : under->parentWidget());
    l->setAlignment(rf::Label::Center);
    l->setBackColor(kHandOffYellow);
    l->setBorder(true);
    l->setFontBold(true);
    // Starts empty and hidden; showOverlay fills and shows it.
    l->setVisibleFlag(false);
    return l;
}

void writeLocked(rf::TextBox *box, double value)
{
    // Formats with rf::numText before locking the box against editing.
    box->setText(rf::numText(value));
    box->setLocked(true);
}

void showOverlay(rf::Label *label, const QString &caption)
{
    label->setCaption(caption);
    label->setVisibleFlag(true);
}

// Every control is found by name, so the form must already hold Text1, Text2, Command1, Command2
// and the named overlay. Disabling Command1 and hiding Command2 leaves neither button able to
// recompute or clear what was written.
void lockForYagi(rf::Form &f, double freq, double diameter, const QString &overlay, const QString &length)
{
    writeLocked(f.find<rf::TextBox>(QStringLiteral("Text1")), freq);
    writeLocked(f.find<rf::TextBox>(QStringLiteral("Text2")), diameter);
    showOverlay(f.find<rf::Label>(overlay), length);
    f.find<rf::CommandButton>(QStringLiteral("Command1"))->setEnabled(false);
    f.find<rf::CommandButton>(QStringLiteral("Command2"))->setVisibleFlag(false);
}

void aboutFirstHelpMenu(rf::Page &page)
{
    // Items go in in call order, which gives About, then the separator, then Theory.
    rf::MenuItem *help = page.form().menu(QStringLiteral("mnuHelpItem"), QStringLiteral("Βοηθεια"));
    page.addStandardItem(rf::Page::StandardItem::About, help);
    help->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    page.addStandardItem(rf::Page::StandardItem::Theory, help);
}

rf::Label *valueBox(rf::Form &f, const QString &name, double left, double top, double width, const QColor &back,
                    QWidget *in)
{
    // Height fixed at 315 as for table values; in, when given, is the parent, such as a frame.
    rf::Label *l = f.label(name, left, top, width, 315, QString(), in);
    l->setAlignment(rf::Label::Center);
    l->setBackColor(back);
    l->setBorder(true);
    l->setFontBold(true);
    return l;
}

rf::TextBox *framedInput(rf::Form &f, rf::Frame *&frame, const QString &frameName, const QString &box, double left,
                         double top, double width, const QString &caption)
{
    frame = f.frame(frameName, left, top, width, 720, caption);
    // The box's coordinates are inside the frame, 240 in and 300 down; its width is the frame's
    // less 360 but at most 1800, so a 1500-wide frame gives 1140 and a 3000-wide one 1800.
    return f.textBox(box, 240, 300, std::min(1800.0, width - 360), 315, QString(), frame);
}

void setUpWindow(rf::Form &f, const QString &caption)
{
    f.setCaption(caption);
    // kRight, 15120, fits inside kClientWidth, 15240, so the table's right edge stays in the
    // client area.
    f.setClientSize(kClientWidth, kClientHeight);
    f.setBackColor(Qt::white);
}

// ---- the drawing -------------------------------------------------------------------------
rf::Label *mark(rf::Form &f, const char *name, double left, double top, double width, const QString &text,
                int align)
{
    // The name arrives as UTF-8 C text, matching the const char * names of RodDrawing; height
    // fixed at 285.
    rf::Label *l = f.label(QString::fromUtf8(name), left, top, width, 285, text);
    l->setAlignment(align);
    l->setTransparent(true);
    l->setFontBold(true);
    return l;
}

// A dimension line with arrowheads at both ends, dotted like its extensions.
void dimension(rf::LineDrawing &lines, double x1, double y1, double x2, double y2)
{
    lines.line(x1, y1, x2, y2)->setBorderStyle(3);
    // One head at each end comes from calling arrowHead twice with the endpoints swapped.
    lines.arrowHead(x1, y1, x2, y2);
    lines.arrowHead(x2, y2, x1, y1);
}

void extension(rf::LineDrawing &lines, double x1, double y1, double x2, double y2)
{
    lines.line(x1, y1, x2, y2)->setBorderStyle(3);
}

// Two arrows pointing at a conductor's edges from outside: its diameter.
void diameterArrows(rf::LineDrawing &lines, double x, double axisY, double halfThickness)
{
    // Each arrow is 300 twips long and stops at the conductor's edge, axisY ± halfThickness.
    lines.arrow(x, axisY - halfThickness - 300, x, axisY - halfThickness);
    lines.arrow(x, axisY + halfThickness + 300, x, axisY + halfThickness);
}

void lengthDimension(rf::LineDrawing &lines, double x1, double x2, double fromY, double atY)
{
    // The extensions run 120 past the dimension line on the side away from the object: for the
    // dipole, from 2400 up to a line at 1560, they end at 1440.
    const double beyond = atY < fromY ? -120 : 120;
    extension(lines, x1, fromY, x1, atY + beyond);
    extension(lines, x2, fromY, x2, atY + beyond);
    dimension(lines, x1, atY, x2, atY);
}

void brokenTube(rf::LineDrawing &lines, double left, double right, double y)
{
    // Grey at width 8; the break marks sit 660 in from the left end and 720 in from the right.
    lines.line(left, y, right, y, QColor(0x80, 0x80, 0x80), 8);
    breakMark(lines, left + 660, y);
    breakMark(lines, right - 720, y);
}

void breakMark(rf::LineDrawing &lines, double x, double y)
{
    // Two parallel strokes 90 twips apart in x, each 300 tall and centred on y.
    lines.line(x - 60, y - 150, x + 30, y + 150, Qt::black, 2);
    lines.line(x + 30, y - 150, x + 120, y + 150, Qt::black, 2);
}

// A capacitor across a vertical pair of plates at x1 and x2 on the lead at y.
void capacitorPlates(rf::LineDrawing &lines, double x1, double x2, double y)
{
    // Each plate is 360 tall and centred on the lead; the callers' leads stop at the plates and
    // leave the gap between them empty.
    lines.line(x1, y - 180, x1, y + 180, Qt::black, 3);
    lines.line(x2, y - 180, x2, y + 180, Qt::black, 3);
}

void drawDipoleWithRod(rf::Form &f, rf::LineDrawing &lines, const RodDrawing &m)
{
    // Dipole, rod and the strap that shorts the rod to the dipole.
    lines(kDipoleLeft, kDipoleY, kDipoleRight, kDipoleY, kDipoleRed, 6);
    lines(kRodInner, kRodY, kRodOuter, kRodY, kRodPink, 4);
    // The strap runs at kRodOuter from one axis to the other, so its length is the spacing the S
    // dimension shows.
    lines(kRodOuter, kDipoleY, kRodOuter, kRodY, QColor(0x60, 0x60, 0x60), 3);

    // Coaxial line: the braid between two rules, the inner conductor out of
    // its top; the braid goes on up to the dipole's centre.
    lines(kBraid, kCoaxTop, kBraid, kCoaxBottom, Qt::black, 2);
    lines(kShieldRight, kCoaxTop, kShieldRight, kCoaxBottom, Qt::black, 2);
    // The inner conductor inside the coax, dark grey with border style 2, starts 60 twips below
    // the top rule.
    lines(kCentre, kCoaxTop + 60, kCentre, kCoaxBottom, Qt::darkGray)->setBorderStyle(2);
    lines(kBraid, kCoaxTop, kShieldRight, kCoaxTop, Qt::black, 2);
    // The braid continues from the coax's top up to kDipoleY, joining it to the dipole's centre.
    lines(kBraid, kCoaxTop, kBraid, kDipoleY, Qt::black, 2);
    // Inner conductor through the series capacitor to the rod's inner end.
    lines.polyline({{kCentre, kCoaxTop}, {kCentre, kLeadY}, {kPlate1, kLeadY}}, Qt::black, 2);
    // The lead stops at kPlate1 and resumes at kPlate2, leaving the plates' gap open.
    capacitorPlates(lines, kPlate1, kPlate2, kLeadY);
    // Rises at kRodInner from the lead to the rod; this vertical also crosses kDimB, so it serves
    // as the B dimension's inner extension.
    lines.polyline({{kPlate2, kLeadY}, {kRodInner, kLeadY}, {kRodInner, kRodY}}, Qt::black, 2);
    // Each mark is drawn only when its name is non-null; RodDrawing's defaults name every mark
    // except feedMark and Cw.
    if (m.C)
        mark(f, m.C, kPlate1 - 300, kLeadY - 480, 720, m.cCaption);
    if (m.Cw) {
        // From the rod's inner end to the braid, that is the dipole's centre.
        constexpr double p1 = 7890, p2 = 8010;
        // This run on kRodY starts at kBraid, whose vertical passes through kRodY, and reaches the
        // plates at 7890 and 8010 before the rod's inner end.
        lines(kBraid, kRodY, p1, kRodY, Qt::black, 2);
        capacitorPlates(lines, p1, p2, kRodY);
        lines(p2, kRodY, kRodInner, kRodY, Qt::black, 2);
        mark(f, m.Cw, p1 - 300, kRodY - 480, 720, QStringLiteral("Cω"));
    }
    if (m.line)
        mark(f, m.line, kShieldRight + 120, kCoaxTop + 540, 1500, m.lineCaption, rf::Label::LeftJustify);
    if (m.feedMark)
        mark(f, m.feedMark, kCentre - 900, kDipoleY - 390, 1800, QStringLiteral("<--Ζδ-->"));

    // Length of the dipole, above it.
    if (m.A) {
        lengthDimension(lines, kDipoleLeft, kDipoleRight, kDipoleY - 120, kDimA);
        mark(f, m.A, kCentre - 600, kDimA - 330, 1200, QStringLiteral("A"));
    }
    // Length of the rod, below it.
    if (m.B) {
        // Only the outer end gets an extension; at the inner end the vertical lead at kRodInner
        // already crosses y = kDimB.
        extension(lines, kRodOuter, kRodY + 90, kRodOuter, kDimB + 120);
        dimension(lines, kRodInner, kDimB, kRodOuter, kDimB);
        mark(f, m.B, (kRodInner + kRodOuter) / 2 - 300, kDimB - 330, 600, QStringLiteral("B"));
    }
    // Spacing of the two axes, right of the strap.
    if (m.S) {
        // The rod's axis is extended out to the dimension; the dipole already reaches 14040, past
        // x = 13200, so it needs none.
        extension(lines, kRodOuter + 60, kRodY, 13320, kRodY);
        dimension(lines, 13200, kDipoleY, 13200, kRodY);
        // Top is the axes' midpoint, 2880, less 142, about half the 285-twip mark height, centring
        // the S on the dimension.
        mark(f, m.S, 13320, (kDipoleY + kRodY) / 2 - 142, 600, QStringLiteral("S"), rf::Label::LeftJustify);
    }
    if (m.d1) {
        // Half-thicknesses 45 for the dipole and 30 for the rod set where the arrows stop.
        diameterArrows(lines, 3000, kDipoleY, 45);
        mark(f, m.d1, 3120, kDipoleY + 120, 600, QStringLiteral("d1"), rf::Label::LeftJustify);
    }
    if (m.d2) {
        diameterArrows(lines, 9300, kRodY, 30);
        mark(f, m.d2, 9420, kRodY + 120, 600, QStringLiteral("d2"), rf::Label::LeftJustify);
    }
}

rf::Label *feedNote(rf::Form &f, const QString &name, int line)
{
    rf::Label *l = f.label(name, 4920, kCoaxTop + 240 + line * 330, kBraid - 120 - 4920, 285);
    l->setAlignment(rf::Label::RightJustify);
    l->setFontBold(true);
    return l;
}

// Assigns through each binding's reference, so the page's own members are the ones changed.
void bindLabels(const rf::Form &f, std::initializer_list<LabelBinding> bindings)
{
    for (const LabelBinding &b : bindings)
        b.member = f.find<rf::Label>(QString::fromUtf8(b.name));
}

} // namespace matching_page
