#include "platform/book_style.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace rf {
namespace {

// One of the style's own icons, read only when it is first drawn.
class DeferredIcon final : public QIconEngine {
public:
    DeferredIcon(QStyle *style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new DeferredIcon(style_, which_); }

private:
    const QIcon &icon()
    {
        if (icon_.isNull() && style_)
            icon_ = style_->standardIcon(which_);
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
};

class BookStyle final : public QProxyStyle {
public:
    explicit BookStyle(QStyle *fusion) : QProxyStyle(fusion) {}

    // Every window's menu bar asks for the icon of its overflow button as it
    // is made, and the toolkit reads that picture through its picture
    // plug-ins: a cost at every window (and the plug-ins' loading at the
    // start) for a button that shows only when the menus do not fit.
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new DeferredIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }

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
        drawFrame(painter, option->rect.adjusted(0, top, 0, 0));
    }

private:
    static constexpr int kCorner = 6;

    // The picture stretched over the frame with 6-pixel corners, as
    // qDrawBorderPixmap draws it, but for the middle: that is one colour in
    // the picture, and filled with it instead of stretched. The same pixels,
    // at a small part of the cost on a large box.
    void drawFrame(QPainter *painter, const QRect &r) const
    {
        const QMargins corners(kCorner, kCorner, kCorner, kCorner);
        const QRect middle = r.marginsRemoved(corners);
        loadFrame();
        // Under a scale (a display scale of 1.5) the stretched parts' edges
        // round as the picture's do, not as a fill's.
        if (!middleColour_.isValid() || middle.isEmpty() ||
            painter->deviceTransform().type() > QTransform::TxTranslate) {
            qDrawBorderPixmap(painter, r, corners, frame_);
            return;
        }
        const int k = kCorner;
        const QRect source = frame_.rect(), sourceMiddle = source.marginsRemoved(corners);
        // Corners, then the edges stretched along their length.
        painter->drawPixmap(r.topLeft(), frame_, QRect(0, 0, k, k));
        painter->drawPixmap(QPoint(middle.right() + 1, r.top()), frame_, QRect(sourceMiddle.right() + 1, 0, k, k));
        painter->drawPixmap(QPoint(r.left(), middle.bottom() + 1), frame_, QRect(0, sourceMiddle.bottom() + 1, k, k));
        painter->drawPixmap(middle.bottomRight() + QPoint(1, 1), frame_,
                            QRect(sourceMiddle.bottomRight() + QPoint(1, 1), QSize(k, k)));
        painter->drawPixmap(QRect(middle.left(), r.top(), middle.width(), k), frame_,
                            QRect(sourceMiddle.left(), 0, sourceMiddle.width(), k));
        painter->drawPixmap(QRect(middle.left(), middle.bottom() + 1, middle.width(), k), frame_,
                            QRect(sourceMiddle.left(), sourceMiddle.bottom() + 1, sourceMiddle.width(), k));
        painter->drawPixmap(QRect(r.left(), middle.top(), k, middle.height()), frame_,
                            QRect(0, sourceMiddle.top(), k, sourceMiddle.height()));
        painter->drawPixmap(QRect(middle.right() + 1, middle.top(), k, middle.height()), frame_,
                            QRect(sourceMiddle.right() + 1, sourceMiddle.top(), k, sourceMiddle.height()));
        painter->fillRect(middle, middleColour_);
    }

    void loadFrame() const
    {
        if (!frame_.isNull())
            return;
        // Read as the PNG it is: left to guess its format, the reader would
        // load every picture plug-in of the toolkit first.
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        reader.setAutoDetectImageFormat(false);
        frame_ = QPixmap::fromImage(reader.read());
        if (frame_.devicePixelRatio() != 1)
            return;
        // The middle's colour, when every pixel of the middle has it and a
        // fill with it puts down that very pixel.
        const QImage picture = frame_.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRect middle = picture.rect().marginsRemoved(QMargins(kCorner, kCorner, kCorner, kCorner));
        if (middle.isEmpty())
            return;
        const QRgb pixel = picture.pixel(middle.topLeft());
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                if (picture.pixel(x, y) != pixel)
                    return;
        const QColor colour = QColor::fromRgba(qUnpremultiply(pixel));
        if (colour.rgba64().premultiplied().toArgb32() == pixel && qPremultiply(colour.rgba()) == pixel)
            middleColour_ = colour;
    }

    mutable QPixmap frame_;
    mutable QColor middleColour_;
};

} // namespace

QStyle *makeBookStyle()
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    return fusion ? new BookStyle(fusion) : nullptr;
}

} // namespace rf
