/*
 * Builds shapes as numbered Line controls: every shape goes through line(), so each arrowhead adds
 * two more lines.
 */
#include "app/line_drawing.h"

#include <cmath>

namespace rf {

Line *LineDrawing::line(double x1, double y1, double x2, double y2, const QColor &color, int widthPx)
{
    // Takes next_ then advances it, so names follow drawing order.
    Line *l = form_.line(QStringLiteral("Line%1").arg(next_++), x1, y1, x2, y2, color, in_);
    l->setBorderWidth(widthPx);
    return l;
}

void LineDrawing::polyline(const std::vector<QPointF> &points, const QColor &color, int widthPx)
{
    // Each segment joins a point to the one before; fewer than two points draw nothing.
    for (size_t i = 1; i < points.size(); ++i)
        line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), color, widthPx);
}

void LineDrawing::dimension(double x1, double y1, double x2, double y2, bool headAtStart, bool headAtEnd)
{
    line(x1, y1, x2, y2);
    if (headAtStart)
        arrowHead(x1, y1, x2, y2);
    if (headAtEnd)
        arrowHead(x2, y2, x1, y1);
}

void LineDrawing::arrow(double x1, double y1, double x2, double y2, const QColor &color, int widthPx)
{
    line(x1, y1, x2, y2, color, widthPx);
    arrowHead(x2, y2, x1, y1, color, widthPx);
}

void LineDrawing::arrowHead(double tipX, double tipY, double fromX, double fromY, const QColor &color, int widthPx)
{
    // Two strokes 8 pixels long, either side of the shaft.
    constexpr double kLength = 120;
    // back points from the tip toward the tail: for tip (1000,0) and tail (0,0) it is π, so
    // strokes end near x 891.
    const double back = std::atan2(fromY - tipY, fromX - tipX);
    for (double side : {-headSpread_, headSpread_})
        line(tipX, tipY, tipX + kLength * std::cos(back + side), tipY + kLength * std::sin(back + side), color,
             widthPx);
}

} // namespace rf
