// The digitised-curve reader that every curve of the program goes through:
// which segment holds a point, the last point, and what lies outside.

#include "lib/curve_reader.h"

#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Three points, rising then falling, so that a reading from the wrong
// segment or the wrong end shows.
constexpr std::array<curve::Point, 3> kPoints{{{1, 10}, {2, 30}, {4, 20}}};
constexpr std::array<double, 3> kXs{1, 2, 4};
constexpr std::array<double, 3> kYs{10, 30, 20};

struct Case {
    const char *name;
    double x;
    std::optional<double> segment;   // none: no segment holds x
    double read;                     // with outside = -1
};

const Case kCases[] = {
    {"below the first point", 0.5, std::nullopt, -1},
    {"at the first point", 1, 10, 10},
    {"inside the first segment", 1.5, 20, 20},
    {"an inner point takes its own value", 2, 30, 30},
    {"inside the last segment", 3, 25, 25},
    {"at the last point: its own value, no segment", 4, std::nullopt, 20},
    {"beyond the last point", 4.5, std::nullopt, -1},
    {"not a number", kNaN, std::nullopt, -1},
};

} // namespace

TEST(CurveReader, PointsAndColumnsReadAlike)
{
    for (const Case &c : kCases) {
        EXPECT_EQ(curve::segment(kPoints, c.x), c.segment) << c.name;
        EXPECT_EQ(curve::segment(kXs, kYs, c.x), c.segment) << c.name;
        EXPECT_EQ(curve::read(kPoints, c.x, -1), c.read) << c.name;
        EXPECT_EQ(curve::read(kXs, kYs, c.x, -1), c.read) << c.name;
    }
}

TEST(CurveReader, OutsideIsZeroUnlessGiven)
{
    EXPECT_EQ(curve::read(kPoints, 0.5), 0);
    EXPECT_EQ(curve::read(kPoints, 5), 0);
}

TEST(CurveReader, AnEmptyCurveHasNoValue)
{
    EXPECT_EQ(curve::segment(std::span<const curve::Point>{}, 1), std::nullopt);
    EXPECT_EQ(curve::read(std::span<const curve::Point>{}, 1, 7), 7);
    EXPECT_EQ(curve::read(std::span<const double>{}, std::span<const double>{}, 1), 0);
}
