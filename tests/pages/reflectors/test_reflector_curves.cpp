// The reflector curves: the points themselves, between points, the short
// intervals about 0.48, the last point exact and 0 outside the table (0.30
// for the trough's kfactor); the dish page's db10 is the same curve as phi10.
#include "pages/reflectors/Form200.h"
#include "pages/reflectors/reflector_curves.h"
#include "tests/support/page_test.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *curve;
    double (*fn)(double);
    double fd, expected;
};

TEST(ReflectorCurves, PointsBetweenPointsAndEnds)
{
    using namespace reflector_curves;
    const Case cases[] = {
        {"phi10", phi10, 0.20, 260},  {"phi10", phi10, 1.20, 48},    {"phi10", phi10, 0.725, 79.5},
        {"phi10", phi10, 0.19, 0},    {"phi10", phi10, 1.21, 0},     {"phi10", phi10, 0.25, 240},
        {"phi10", phi10, 1.1975, 48.1},
        {"Axoani", Axoani, 0.35, 0.40}, {"Axoani", Axoani, 1.05, 2.25}, {"Axoani", Axoani, 0.34, 0},
        {"Axoani", Axoani, 0.465, 0.76}, {"Axoani", Axoani, 0.70, 1.43}, {"Axoani", Axoani, 1.06, 0},
        {"Bxoani", Bxoani, 0.35, 0.46}, {"Bxoani", Bxoani, 1.05, 1.65}, {"Bxoani", Bxoani, 1.06, 0},
        {"Bxoani", Bxoani, 0.49, 0.715}, {"Bxoani", Bxoani, 0.48, 0.70}, {"Bxoani", Bxoani, 0.349, 0},
        // kfactor reads 0.30 on both sides of its table: a jump at 0.25.
        {"kfactor", kfactor, 0.2499, 0.30}, {"kfactor", kfactor, 0.25, 0.51}, {"kfactor", kfactor, 0.1, 0.30},
        {"kfactor", kfactor, 0.0, 0.30},    {"kfactor", kfactor, 0.83, 0.30}, {"kfactor", kfactor, 1.25, 0.30},
        {"kfactor", kfactor, 0.384, 0.83},  {"kfactor", kfactor, 0.40, 0.83 - 0.02 * 0.016 / 0.036},
        {"kfactor", kfactor, 0.29, 0.70},   {"kfactor", kfactor, 0.725, 0.425},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(c.fn(c.fd), c.expected, 1e-9) << c.curve << "(" << c.fd << ")";
}

TEST(ReflectorCurves, DishPageOffersPhi10AsDb10)
{
    rftest::resetPages();
    Form200 dish;
    for (double fd = 0.15; fd < 1.3; fd += 0.0137)
        EXPECT_EQ(dish.db10(fd), reflector_curves::phi10(fd)) << fd;
    rftest::resetPages();
}

} // namespace
