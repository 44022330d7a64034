/*
 * Builds, shows and clears the rows of element bars, length labels and spacing labels that a Yagi
 * page draws. build creates all of them once; hideAll, show and clearCaptions only change their
 * visibility or text afterwards. To display n elements, a page calls hideAll before show, because
 * show only turns controls on.
 */
#include "pages/yagi/element_rows.h"

#include <algorithm>

namespace yagi {

QString directorTip(int k)
{
    // Elements 1 and 2 are the reflector and the driven element, so element k = 3 is the first
    // director.
    const int director = k - 2;
    // From the sixth director on the word stands after two blanks.
    return director <= 5 ? QStringLiteral("%1ος Κατευθυντηρας").arg(director)
                         : QStringLiteral("%1ος  Κατευθυντηρας").arg(director);
}

void ElementRows::build(rf::Form &form, const ElementRowsLayout &layout)
{
    layout_ = layout;
    const ElementRowsLayout &l = layout_;

    for (int k = 1; k <= kMaxRowElements; ++k) {
        const QColor c = k == 1 ? l.reflectorColor : k == 2 ? l.drivenColor : l.directorColor;
        // The bars are named Line2 to Line(kMaxRowElements + 1), one above each element number.
        rf::Line *bar = form.line(QStringLiteral("Line%1").arg(k + 1), barX(k), l.barTop, barX(k), l.barBottom, c,
                                  l.in);
        bar->setBorderWidth(l.barWidthPx);
        bars_[k - 1] = bar;
    }

    auto rowLabel = [&](int number, double left, double top, double w, double h, const QColor &back) {
        const QString name = QStringLiteral("Label%1").arg(number);
        rf::Label *label = form.label(name, left, top, w, h, name, l.in);
        label->setAlignment(rf::Label::Center);
        label->setBackColor(back);
        return label;
    };
    for (int k = 1; k <= kMaxRowElements; ++k) {
        // Odd and even elements use two different tops, so neighbouring length labels stand
        // staggered in two rows.
        const double top = k % 2 == 1 ? l.oddLengthTop : l.evenLengthTop;
        rf::Label *label = rowLabel(k, barX(k) - l.lengthWidth / 2, top, l.lengthWidth, l.lengthHeight, l.lengthBack);
        label->setToolTip(k == 1 ? l.reflectorTip : k == 2 ? l.drivenTip : directorTip(k));
        lengths_[k - 1] = label;
    }
    // Spacing labels continue the Label numbering after the length labels. Each one is centred
    // half a pitch to the right of bar j.
    for (int j = 1; j <= kMaxRowSpacings; ++j)
        spacings_[j - 1] = rowLabel(kMaxRowElements + j, barX(j) + l.pitch / 2 - l.spacingWidth / 2, l.spacingTop,
                                    l.spacingWidth, l.spacingHeight, l.spacingBack);
}

void ElementRows::hideAll()
{
    for (rf::Line *bar : bars_)
        bar->setVisibleFlag(false);
    for (rf::Label *label : lengths_)
        label->setVisibleFlag(false);
    for (rf::Label *label : spacings_)
        label->setVisibleFlag(false);
}

void ElementRows::show(int n)
{
    // n elements need n − 1 spacings; for example, n = 5 shows bars 1 to 5 and spacings 1 to 4. An
    // n of 0 or less shows nothing.
    n = std::clamp(n, 0, kMaxRowElements);
    for (int k = 1; k <= n; ++k) {
        bar(k)->setVisibleFlag(true);
        length(k)->setVisibleFlag(true);
    }
    for (int j = 1; j < n; ++j)
        spacing(j)->setVisibleFlag(true);
}

void ElementRows::clearCaptions()
{
    for (rf::Label *label : lengths_)
        label->setCaption(QString());
    for (rf::Label *label : spacings_)
        label->setCaption(QString());
}

} // namespace yagi
