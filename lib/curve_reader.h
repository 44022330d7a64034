#pragma once
// Digitised curves: a published graph kept as its points, x rising, and read
// on the straight line between two neighbouring points. A segment runs from
// a point up to, but not including, the next one, so an inner point takes its
// own value. What a curve gives below its first point, at its last and
// beyond is each curve's own end rule: read() has the common one, segment()
// leaves the ends to its caller. Pure functions: no state, no fault.

#include <optional>
#include <span>

namespace curve {

struct Point {
    double x, y;
};

// The value on the segment that holds x; none below the first point, from
// the last point on, or for a NaN.
std::optional<double> segment(std::span<const Point> points, double x);
// The same for a curve kept as two columns of equal length.
std::optional<double> segment(std::span<const double> xs, std::span<const double> ys, double x);

// The common end rule: a segment's value, the last point's own value exactly
// at it, and `outside` anywhere else (below, beyond, NaN, no points).
double read(std::span<const Point> points, double x, double outside = 0);
double read(std::span<const double> xs, std::span<const double> ys, double x, double outside = 0);

} // namespace curve
