/*
 * Draws dipole sketches out of separate line and shape controls, placed on the form or inside the
 * container given to the Sketch. Each helper either goes through line or creates a shape directly,
 * and each control takes the next number from that Sketch's own counters, so numbering starts at
 * Line1 and Shape1 for each Sketch object. A dimension is one line plus two heads, each built by
 * head from the line's direction.
 */
#include "pages/dipoles/dipole_sketch.h"

#include <cmath>

namespace dipoles {

namespace {
const QColor kWood(0x8B, 0x5A, 0x2B);
constexpr double kHead = 120;   // arrow head length, twips
} // namespace

rf::Label *caption(rf::Form &form, const QString &name, double l, double t, double w, const QString &text, bool bold,
                   const QColor &colour, QWidget *in)
{
    rf::Label *r = form.label(name, l, t, w, 255, text, in);
    r->setFontBold(bold);
    r->setForeColor(colour);
    return r;
}

rf::Line *Sketch::line(double x1, double y1, double x2, double y2, const QColor &c, int widthPx, int style)
{
    rf::Line *l = f_.line(QStringLiteral("Line%1").arg(++lines_), x1, y1, x2, y2, c, in_);
    l->setBorderWidth(widthPx);
    l->setBorderStyle(style);
    return l;
}

void Sketch::head(double x, double y, double dx, double dy, const QColor &c)
{
    // The direction is normalised so that a head has the same size on any segment; a zero-length
    // direction has no way to point, so no head is drawn.
    const double n = std::hypot(dx, dy);
    if (n <= 0)
        return;
    const double ux = dx / n, uy = dy / n;
    const double bx = x - ux * kHead, by = y - uy * kHead;
    // Example, pointing right (dx > 0, dy = 0): the base is 120 twips left of the tip and the
    // barbs start 48 twips above and below it (120 · 0.4), a head 96 twips wide.
    const double px = -uy * kHead * 0.4, py = ux * kHead * 0.4;
    line(bx + px, by + py, x, y, c);
    line(bx - px, by - py, x, y, c);
}

void Sketch::dimH(double x1, double x2, double y, const QColor &c)
{
    line(x1, y, x2, y, c);
    // Each head points outward, away from the other end: at x1 the direction is x1 − x2.
    head(x1, y, x1 - x2, 0, c);
    head(x2, y, x2 - x1, 0, c);
}

void Sketch::dimV(double x, double y1, double y2, const QColor &c)
{
    line(x, y1, x, y2, c);
    head(x, y1, 0, y1 - y2, c);
    head(x, y2, 0, y2 - y1, c);
}

void Sketch::extension(double x1, double y1, double x2, double y2, const QColor &c) { line(x1, y1, x2, y2, c, 1, 3); }

void Sketch::ground(double x1, double x2, double y)
{
    line(x1, y, x2, y, Qt::black, 2);
    // A hatch stroke every 180 twips from 120 in, none starting at or past x2; each slants 90
    // twips to the left, from 15 to 105 below the ground line.
    for (double x = x1 + 120; x < x2; x += 180)
        line(x, y + 15, x - 90, y + 105);
}

void Sketch::pole(double x, double top, double ground)
{
    line(x, top, x, ground, kWood, 5);
    // A 180-twip crossbar, thinner than the 5-pixel pole, marks the top.
    line(x - 90, top, x + 90, top, kWood, 3);
}

rf::Shape *Sketch::insulator(double x, double y)
{
    // The oval is 240 × 150, so the corner is offset by half of each to centre it on (x, y).
    rf::Shape *s = f_.shape(QStringLiteral("Shape%1").arg(++shapes_), x - 120, y - 75, 240, 150, rf::Shape::Oval, in_);
    s->setFillColor(QColor(0xF2, 0xF2, 0xF2));
    s->setFillStyle(0);
    s->setBorderWidth(1);
    return s;
}

rf::Shape *Sketch::box(double l, double t, double w, double h, const QColor &fill)
{
    rf::Shape *s = f_.shape(QStringLiteral("Shape%1").arg(++shapes_), l, t, w, h, rf::Shape::Rectangle, in_);
    s->setFillColor(fill);
    s->setFillStyle(0);
    s->setBorderWidth(1);
    return s;
}

} // namespace dipoles
