/*
 * Sketch creates Line and Shape controls on its form, inside in_. Each control is named from its
 * own counter, pre-incremented so that the first is Line1 or Shape1.
 */
#include "pages/baluns_filters/balun_sketch.h"

rf::Line *Sketch::line(double x1, double y1, double x2, double y2, int widthPx, const QColor &c)
{
    rf::Line *l = f_.line(QStringLiteral("Line%1").arg(++lines_), x1, y1, x2, y2, c, in_);
    l->setBorderWidth(widthPx);
    return l;
}

rf::Shape *Sketch::box(double left, double top, double width, double height, const QColor &fill)
{
    rf::Shape *s = f_.shape(QStringLiteral("Shape%1").arg(++shapes_), left, top, width, height, rf::Shape::Rectangle, in_);
    // An invalid colour, the default, leaves the shape's fill untouched.
    if (fill.isValid()) {
        s->setFillColor(fill);
        s->setFillStyle(0);
    }
    return s;
}

rf::Shape *Sketch::dot(double x, double y, double size, bool filled)
{
    // The circle's box is offset by half its size so that (x, y) is its centre.
    rf::Shape *s = f_.shape(QStringLiteral("Shape%1").arg(++shapes_), x - size / 2, y - size / 2, size, size,
                            rf::Shape::Circle, in_);
    if (filled)
        s->setFillStyle(0);
    return s;
}

void Sketch::head(double x, double y, double dx, double dy, const QColor &c)
{
    // Two strokes 150 twips long, 30° either side of the shaft.
    const double len = 150, along = 0.866 * len, across = 0.5 * len;
    // For dx = 1 and dy = 0 the strokes end at (x − 130, y ∓ 75), behind the point, so the head
    // points right.
    line(x, y, x - dx * along - dy * across, y - dy * along + dx * across, 1, c);
    line(x, y, x - dx * along + dy * across, y - dy * along - dx * across, 1, c);
}

void Sketch::dimensionH(double x1, double x2, double y, const QColor &c)
{
    line(x1, y, x2, y, 1, c);
    // The heads point outward, away from each other, at both ends.
    head(x1, y, -1, 0, c);
    head(x2, y, 1, 0, c);
}

void Sketch::dimensionV(double x, double y1, double y2, const QColor &c)
{
    line(x, y1, x, y2, 1, c);
    head(x, y1, 0, -1, c);
    head(x, y2, 0, 1, c);
}
