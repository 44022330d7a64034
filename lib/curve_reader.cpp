/*
 * Reads digitised curves by straight-line interpolation, whether a curve is held as a span of
 * points or as two parallel columns. Each public overload wraps its storage in an index accessor
 * and hands it to one shared template, so the segment rule and the end rule exist only once.
 */
#include "lib/curve_reader.h"

#include <cstddef>

namespace curve {

namespace {

// `at(i)` gives point i of n.
template <class At>
std::optional<double> segmentOf(std::size_t n, At at, double x)
{
    // Half-open test: with points (0,0) and (10,5), x=4 gives 2, while x=10 misses this segment. A
    // NaN fails every comparison and so returns nothing.
    for (std::size_t i = 1; i < n; ++i) {
        const Point a = at(i - 1), b = at(i);
        if (a.x <= x && x < b.x)
            return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
    }
    return std::nullopt;
}

template <class At>
double readOf(std::size_t n, At at, double x, double outside)
{
    if (n == 0)
        return outside;
    if (const std::optional<double> y = segmentOf(n, at, x))
        return *y;
    const Point last = at(n - 1);
    // Only an exact match with the last x returns that point's y.
    return x == last.x ? last.y : outside;
}

} // namespace

std::optional<double> segment(std::span<const Point> points, double x)
{
    return segmentOf(points.size(), [&](std::size_t i) { return points[i]; }, x);
}

std::optional<double> segment(std::span<const double> xs, std::span<const double> ys, double x)
{
    // The accessor indexes ys by every index below xs.size(), so ys must be at least as long as
    // xs.
    return segmentOf(xs.size(), [&](std::size_t i) { return Point{xs[i], ys[i]}; }, x);
}

double read(std::span<const Point> points, double x, double outside)
{
    return readOf(points.size(), [&](std::size_t i) { return points[i]; }, x, outside);
}

double read(std::span<const double> xs, std::span<const double> ys, double x, double outside)
{
    return readOf(xs.size(), [&](std::size_t i) { return Point{xs[i], ys[i]}; }, x, outside);
}

} // namespace curve
