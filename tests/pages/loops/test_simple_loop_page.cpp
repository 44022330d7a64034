// The loop-length curve of the simple loop pages: its end rules, its points
// and the straight lines between them, and both pages reading the same curve.
#include "pages/loops/Form3302.h"
#include "pages/loops/Form3302a.h"
#include "pages/loops/simple_loop_page.h"
#include "tests/support/page_test.h"

#include <gtest/gtest.h>

namespace {

// f = 1 MHz, so that d (mm) = x · 299796.2 gives the curve variable x.
double atX(double x) { return simple_loops::quadK(1, x * 299796.2); }

TEST(QuadCurve, EndsPointsAndSegments)
{
    const struct {
        const char *what;
        double f, d, k;
    } cases[] = {
        {"start-up of the simple loops, x = 0.000174", 29.3, 1.785, 1005},
        {"start-up of the vertical loops, x = 0.0000977", 29.3, 1, 1005},
        {"zero diameter", 29.3, 0, 1005},
        {"145 MHz, 10 mm: x = 0.00484, beyond the last point", 145, 10, 1028.8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(simple_loops::quadK(c.f, c.d), c.k);
    }

    const struct {
        const char *what;
        double x, k;
    } byX[] = {
        {"at the first point", 0.00027, 1005},
        {"at an inner point", 0.00095, 1015},
        {"at the next inner point", 0.0015, 1020},
        {"just above the first point", 0.000271, 1005 + 0.000001 * 5 / 0.00028},
        {"half way between 0.0015 and 0.00205", 0.001775, 1022.5},
        {"a quarter into the last segment", 0.0030875, 1028.2},
        {"at the last point", 0.0032, 1028.8},
        {"beyond the last point", 0.01, 1028.8},
    };
    for (const auto &c : byX) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(atX(c.x), c.k, 1e-6);
    }
    // No step at the inner points: the value arriving from below meets the point's.
    EXPECT_NEAR(atX(0.00305 - 1e-12), 1028, 1e-6);
    EXPECT_NEAR(atX(0.0032 - 1e-12), 1028.8, 1e-6);
}

class QuadPages : public rftest::PageTest {};

TEST_F(QuadPages, BothPagesReadTheOneCurve)
{
    auto &simple = rf::pages().get<Form3302a>();
    auto &vertical = rf::pages().get<Form3302>();
    for (const double f : {3.6, 14.2, 29.3, 145.0, 432.0})
        for (const double d : {1.0, 1.785, 4.0, 10.0}) {
            SCOPED_TRACE(testing::Message() << f << " MHz, " << d << " mm");
            EXPECT_EQ(simple.Quad(f, d), simple_loops::quadK(f, d));
            EXPECT_EQ(vertical.Quad(f, d), simple_loops::quadK(f, d));
        }
    EXPECT_FALSE(simple.isLoaded());   // the curve needs no window
    EXPECT_FALSE(vertical.isLoaded());
}

} // namespace
