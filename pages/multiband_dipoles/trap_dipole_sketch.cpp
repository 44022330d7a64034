/*
 * Draws the trap dipole's wire runs, feed line, dimension lines, length labels and pointers
 * through the page's Sketch, using the positions in a TrapDipoleLayout.
 */
#include "pages/multiband_dipoles/trap_dipole_sketch.h"

#include "pages/dipoles/dipole_page.h"

namespace trap_dipoles {

void wireRuns(dipoles::Sketch &s, const TrapDipoleLayout &l, const QColor &outer, const QColor &inner, int widthPx)
{
    const auto e = l.edges();
    s.line(e[0], l.wire, e[1], l.wire, outer, widthPx);
    // The inner runs stop feedGap short of the centre on each side, leaving the feed gap; the trap
    // stretches e[1]…e[2] and e[4]…e[5] are not drawn.
    s.line(e[2], l.wire, l.centre - l.feedGap, l.wire, inner, widthPx);
    s.line(l.centre + l.feedGap, l.wire, e[4], l.wire, inner, widthPx);
    s.line(e[5], l.wire, e[6], l.wire, outer, widthPx);
}

void feedLine(dipoles::Sketch &s, const TrapDipoleLayout &l, double top, double bottom)
{
    s.line(l.centre - l.feedGap, top, l.centre - l.feedGap, bottom, Qt::black, 2);
    s.line(l.centre + l.feedGap, top, l.centre + l.feedGap, bottom, Qt::black, 2);
}

void span(dipoles::Sketch &s, const TrapDipoleLayout &l, double x1, double x2, double y, const QColor &c)
{
    // The extensions run from 120 above the dimension line down to 60 above the wire.
    s.extension(x1, y - 120, x1, l.wire - 60, c);
    s.extension(x2, y - 120, x2, l.wire - 60, c);
    s.dimH(x1, x2, y, c);
}

rf::Label *lengthLabel(rf::Form &form, const QString &name, double x1, double x2, double bottom, double width,
                       const QColor &back, const QString &text)
{
    // The label is centred over the stretch: for x1 = 1000, x2 = 3000 and width 800 it starts at
    // 1600. It is 255 high with its top at bottom − 270, so it clears `bottom` by 15.
    rf::Label *r = dipoles::boldLabel(form, name, (x1 + x2 - width) / 2, bottom - 270, width, 255, text, Qt::black);
    r->setBorder(true);
    r->setBackColor(back);
    return r;
}

void pointer(dipoles::Sketch &s, double x1, double y1, double x2, double y2, const QColor &c)
{
    s.line(x1, y1, x2, y2, c);
    // The head's direction is the line's vector, so the arrow points along the line whatever its
    // slope.
    s.head(x2, y2, x2 - x1, y2 - y1, c);
}

} // namespace trap_dipoles
