#pragma once
// The drawing of a dipole with a trap in each leg, as the trap-dipole pages
// show it (Form120, Form121, Form3103): the wire in runs, symmetric about
// the feed point, outer run | trap | inner run | feed | inner run | trap |
// outer run, the feed line, dimension lines above it and the length labels
// over them. Lines are made through the page's dipoles::Sketch, so they are
// numbered in drawing order with the page's other lines.

#include "pages/dipoles/dipole_sketch.h"
#include "platform/form.h"

#include <array>

namespace trap_dipoles {

struct TrapDipoleLayout {
    double left;        // the left wire end, twips
    double trapOuter;   // the outer end of the left trap
    double trapInner;   // its inner end
    double centre;      // the feed point
    double wire;        // the height of the wire
    double feedGap = 90;   // half the gap at the feed point

    double mirror(double x) const { return 2 * centre - x; }
    double right() const { return mirror(left); }
    // The seven ends of the six runs from left to right: wire end, trap,
    // trap, feed point, trap, trap, wire end.
    std::array<double, 7> edges() const
    {
        return {left, trapOuter, trapInner, centre, mirror(trapInner), mirror(trapOuter), right()};
    }
};

// The four runs of wire; the traps between them are the page's own.
void wireRuns(dipoles::Sketch &s, const TrapDipoleLayout &l, const QColor &outer, const QColor &inner, int widthPx);

// The two-wire feed line under the feed point, from `top` down to `bottom`.
void feedLine(dipoles::Sketch &s, const TrapDipoleLayout &l, double top, double bottom);

// A dimension line from x1 to x2 at height y, each end carried down to the
// wire by a dotted extension line.
void span(dipoles::Sketch &s, const TrapDipoleLayout &l, double x1, double x2, double y,
          const QColor &c = dipoles::kDimension);

// A bold length label, bordered, on `back`, centred over the stretch from
// x1 to x2 with its foot at `bottom`.
rf::Label *lengthLabel(rf::Form &form, const QString &name, double x1, double x2, double bottom, double width,
                       const QColor &back, const QString &text = QString());

// A pointer from a caption to a point of the drawing: a line with an arrow
// head at (x2, y2).
void pointer(dipoles::Sketch &s, double x1, double y1, double x2, double y2, const QColor &c = Qt::black);

} // namespace trap_dipoles
