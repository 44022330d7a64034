#include "platform/book_style.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace rf {
namespace {

class BookStyle final : public QProxyStyle {
public:
    explicit BookStyle(QStyle *fusion) : QProxyStyle(fusion) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // As Fusion draws it: the frame starts under the title line (a
        // titled or checkable box) or a few pixels down, and is the picture
        // stretched with 6-pixel corners.
        constexpr int kTopMargin = 3;
        int top = kTopMargin;
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), frame());
    }

private:
    const QPixmap &frame() const
    {
        if (frame_.isNull())
            frame_ = QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        return frame_;
    }

    mutable QPixmap frame_;
};

} // namespace

QStyle *makeBookStyle()
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    return fusion ? new BookStyle(fusion) : nullptr;
}

} // namespace rf
