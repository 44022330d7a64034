// The polar form and the reciprocal shared by the chapter-11 pages.
#include "pages/maths/complex_polar.h"

#include <gtest/gtest.h>

namespace {

// kp gives the magnitude and the angle in degrees in all four quadrants and on both axes. For
// example, 3+4j is 5 at 53.1301°, -1 is 1 at 180°, and 0+0j gives 0 at 0°.
TEST(ComplexPolar, KpBySignTable)
{
    const struct {
        double R, X, mag, ang;
    } cases[] = {
        {3, 4, 5, 53.1301},   {3, -4, 5, -53.1301}, {-3, 4, 5, 126.8699}, {-3, -4, 5, -126.8699},
        {0, 2, 2, 90},        {0, -2, 2, -90},      {-1, 0, 1, 180},      {5, 0, 5, 0},
        {0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.R << " " << c.X);
        const complex_polar::Polar p = complex_polar::kp(c.R, c.X);
        EXPECT_NEAR(p.mag, c.mag, 1e-9);
        EXPECT_NEAR(p.ang, c.ang, 5e-5);
    }
    // The fourteen-decimal π: 45° is 45 exactly only with that constant.
    EXPECT_DOUBLE_EQ(complex_polar::kp(1, 1).ang, 180 / 3.14159265358979 * std::atan(1.0));
}

TEST(ComplexPolar, ZY)
{
    const struct {
        double R, X, G, B, mag, ang;
    } cases[] = {
        {3, 4, 0.12, -0.16, 0.2, -53.1301},
        {0, 5, 0, -0.2, 0.2, -90},
        {-1, 0, -1, 0, 1, 180},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.R << " " << c.X);
        const complex_polar::Admittance y = complex_polar::ZY(c.R, c.X);
        EXPECT_NEAR(y.G, c.G, 1e-12);
        EXPECT_NEAR(y.B, c.B, 1e-12);
        EXPECT_NEAR(y.mag, c.mag, 1e-12);
        EXPECT_NEAR(y.ang, c.ang, 5e-5);
    }
}

TEST(ComplexPolar, Masks)
{
    // valueText ends in a space and keeps the decimal point on a whole number. angleText keeps
    // three decimals and appends the unit.
    EXPECT_EQ(complex_polar::valueText(-0.16).toStdString(), "-0.16 ");
    EXPECT_EQ(complex_polar::valueText(5).toStdString(), "5. ");
    EXPECT_EQ(complex_polar::angleText(-26.5650512).toStdString(), "-26.565 μοιρες");
}

} // namespace
