#include "pages/yagi/long_yagi_result_page.h"

#include "app/line_drawing.h"
#include "platform/numbers.h"

#include <QLineF>
#include <algorithm>

namespace long_yagi {

// The plan of the antenna, in twips. The boom runs left to right in up to
// three rows: the first holds the reflector, the driven element and
// directors 1 to 15, the second directors 16 to 31, the third directors 32
// onward; dotted lead-ins carry the boom from the end of one row back to the
// start of the next.
namespace result_grid {

struct Row {
    double lineTop, lineBottom;        // the element lines
    double labelAbove, labelBelow;     // tops of the element labels
    double spacingTop;                 // top of the spacing labels
    double firstX;                     // x of the row's first element
};
constexpr Row kRows[] = {
    {1560, 3120, 1200, 3240, 2160, 720},
    {5160, 6720, 4800, 6840, 5760, 1560},
    {8280, 9840, 7920, 9960, 8880, 1560},
};
constexpr double kPitch = 840;             // between neighbouring elements
constexpr double kDrawingWidth = 15240;
constexpr double kLabelHeight = 255;
constexpr double kElementLabelWidth = 720; // centred on its line
constexpr double kSpacingLabelWidth = 615;
constexpr double kLeadInSpacingLeft = 720; // the spacing at the start of rows 2 and 3
constexpr double kLeadInSpacingWidth[] = {0, 615, 735};
constexpr int kFirstRowElements = 17;
constexpr int kDirectorsPerRow = 16;

const QColor kReflectorCyan(0, 255, 255);
const QColor kDrivenRed(255, 0, 0);
const QColor kDirectorBlue(0, 0, 255);
const QColor kFirstRowElementPink(255, 192, 255);
const QColor kLaterRowElementOrange(255, 192, 128);
const QColor kFirstRowSpacingYellow(255, 255, 192);

// Row of element e and its place in that row (0 for the first).
struct Slot {
    int row, index;
};
Slot elementSlot(int e)
{
    if (e <= kFirstRowElements)
        return {0, e - 1};
    const int director = e - 2;
    const int row = director < 2 * kDirectorsPerRow ? 1 : 2;
    return {row, director - kDirectorsPerRow * row};
}

// Spacing j sits in the row of the element it leads to; the last row takes
// all that follow.
int spacingRow(int j) { return std::min((j - 1) / kDirectorsPerRow, 2); }

QString directorTip(int k)
{
    // "5ος Κατευθυντηρας", then two blanks from the sixth on.
    return QStringLiteral("%1ος%2Κατευθυντηρας").arg(k).arg(k <= 5 ? QStringLiteral(" ") : QStringLiteral("  "));
}

} // namespace result_grid

ResultPage::ResultPage(const ResultLayout &layout)
    : Page(QStringLiteral("Form171c%1").arg(layout.count)), layout_(layout)
{
}

void ResultPage::build(rf::Form &f)
{
    using namespace result_grid;
    values_.clear();
    f.setCaption(QStringLiteral("1.6.6  Κεραια  Yagi - Uda %1 στοιχειων").arg(layout_.count));
    f.setBackColor(Qt::white);
    if (layout_.prints)
        addStandardItem(StandardItem::Print, nullptr);
    f.setClientSize(kDrawingWidth, layout_.drawingHeight);

    for (const FixedText &t : layout_.fixedTexts) {
        rf::Label *l = f.label(QString::fromUtf8(t.name), t.left, t.top, t.width, kLabelHeight,
                               QString::fromUtf8(t.text));
        l->setBackColor(t.back);
    }
    buildRows(f);
}

void ResultPage::buildRows(rf::Form &f)
{
    using namespace result_grid;
    rf::LineDrawing lines(f);
    lines(0, 0, kDrawingWidth, 0);

    auto placeLabel = [&](int number, double left, double top, double width, const QColor &back) {
        for (const Placement &p : layout_.placements)
            if (p.label == number) {
                left = p.left;
                width = p.width;
            }
        const QString name = QStringLiteral("Label%1").arg(number);
        rf::Label *l = f.label(name, left, top, width, kLabelHeight, name);
        l->setAlignment(rf::Label::Center);
        l->setBackColor(back);
        values_[number] = l;
        return l;
    };

    for (int e = 1; e <= layout_.elements; ++e) {
        const Slot s = elementSlot(e);
        const Row &r = kRows[s.row];
        const double x = r.firstX + kPitch * s.index;
        const QColor colour = e == 1 ? kReflectorCyan : e == 2 ? kDrivenRed : kDirectorBlue;
        lines(x, r.lineTop, x, r.lineBottom, colour, 3);
        // Each row starts with a label above its line and alternates.
        const double top = s.index % 2 == 0 ? r.labelAbove : r.labelBelow;
        rf::Label *l = placeLabel(elementLabelNumber(e), x - kElementLabelWidth / 2, top, kElementLabelWidth,
                                  s.row == 0 ? kFirstRowElementPink : kLaterRowElementOrange);
        if (e == 1)
            l->setToolTip(QStringLiteral("Ανακλαστηρας"));
        else if (e == 2)
            l->setToolTip(QStringLiteral("Ενεργο Διπολο "));
        else
            l->setToolTip(directorTip(e - 2));
    }

    for (int j = 1; j < layout_.elements; ++j) {
        const int row = spacingRow(j);
        const bool leadIn = row > 0 && j == kDirectorsPerRow * row + 1;
        const double left = leadIn ? kLeadInSpacingLeft : kPitch * (j - kDirectorsPerRow * row);
        const double width = leadIn ? kLeadInSpacingWidth[row] : kSpacingLabelWidth;
        placeLabel(spacingLabelNumber(j), left, kRows[row].spacingTop, width,
                   row == 0 ? kFirstRowSpacingYellow : QColor(Qt::white));
    }

    // The dotted lead-ins: out past the end of a row, down, back across the
    // page and down again to the start of the next row.
    auto dotted = [&](std::initializer_list<QLineF> segments) {
        for (const QLineF &s : segments)
            lines(s.x1(), s.y1(), s.x2(), s.y2())->setBorderStyle(3);
    };
    if (layout_.elements > kFirstRowElements)
        dotted({{14280, 2280, 15000, 2280},
                {14880, 2280, 14880, 3840},
                {14880, 3840, 240, 4320},
                {240, 4320, 240, 5880},
                {240, 5880, layout_.secondLeadInEnd, 5880}});
    if (layout_.elements > kFirstRowElements + kDirectorsPerRow)
        dotted({{14280, 5880, 15000, 5880},
                {14880, 5880, 14880, 7320},
                {14880, 7320, 240, 7680},
                {240, 7680, 240, 9000},
                {360, 9000, 600, 9000}});
}

// Rewrites every value label, in label order, as a number with two decimals;
// a caption that holds no number shows 0.00. Fixed texts stay.
void ResultPage::Form_Activate()
{
    for (auto &[number, label] : values_)
        label->setCaption(rf::fmt(rf::val(label->caption()), QStringLiteral("####0.00")));
}

rf::Label *ResultPage::valueLabel(int number)
{
    load();
    const auto it = values_.find(number);
    return it == values_.end() ? nullptr : it->second;
}

rf::Label *ResultPage::elementLabel(int e)
{
    return e >= 1 && e <= elementCount() ? valueLabel(elementLabelNumber(e)) : nullptr;
}

rf::Label *ResultPage::spacingLabel(int j)
{
    return j >= 1 && j <= spacingCount() ? valueLabel(spacingLabelNumber(j)) : nullptr;
}

void ResultPage::fill(const std::vector<double> &lengths, const std::vector<double> &spacings)
{
    const int elements = std::min<int>(elementCount(), int(lengths.size()));
    for (int e = 1; e <= elements; ++e)
        elementLabel(e)->setCaption(rf::numText(lengths[e - 1]));
    const int gaps = std::min<int>(spacingCount(), int(spacings.size()));
    for (int j = 1; j <= gaps; ++j)
        spacingLabel(j)->setCaption(rf::numText(spacings[j - 1]));
    load();
    show();
}

ResultPage *resultPageFor(int count)
{
    if (std::find(std::begin(kCounts), std::end(kCounts), count) == std::end(kCounts))
        return nullptr;
    return dynamic_cast<ResultPage *>(rf::pages().byName(QStringLiteral("Form171c%1").arg(count)));
}

} // namespace long_yagi
