// The Moxon dimension curve: the lookups, the shortening factor Sb and the
// dimension rule on the curve, at its ends and off it at both sides.
#include "pages/wire_beams/moxon_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using moxon::Column;

TEST(MoxonCurve, TableAsPublished)
{
    ASSERT_EQ(moxon::kCurve.size(), 21u);
    // The flat stretch: the rows at 3333 and 5000 are the same.
    const moxon::CurveRow &a = moxon::kCurve[16], &b = moxon::kCurve[17];
    EXPECT_EQ(a.r, 3333);
    EXPECT_EQ(b.r, 5000);
    EXPECT_EQ(a.a, b.a);
    EXPECT_EQ(a.b, b.b);
    EXPECT_EQ(a.c, b.c);
    EXPECT_EQ(a.d, b.d);
    // The last row turns back in B and C.
    EXPECT_EQ(moxon::kCurve.back().r, 1000000);
    EXPECT_EQ(moxon::kCurve.back().b, 0.0532);
    EXPECT_EQ(moxon::kCurve.back().c, 0.0099);
}

TEST(MoxonCurve, LookupsAndDimensions)
{
    const struct {
        const char *what;
        double f, d;
        double perLambda[4];   // A/λ, B/λ, C/λ, D/λ from ma, mB, mc, md (NaN: off the curve, not asked)
        double metres[4];      // MoxonDimension of A, B, C, D
        double tolerance;
    } cases[] = {
        {"r = 100 exactly", 300, 10, {0.3553, 0.0404, 0.0232, 0.0697}, {0.3553, 0.0404, 0.0232, 0.0697}, 1e-12},
        {"r = 10⁶ exactly", 0.3, 1, {0.3662, 0.0532, 0.0099, 0.0657}, {366.2, 53.2, 9.9, 65.7}, 1e-9},
        {"the flat stretch, r = 4000", 300, 0.25, {0.3627, 0.0534, 0.0114, 0.0682},
         {0.3627, 0.0534, 0.0114, 0.0682}, 1e-12},
        {"29.3 MHz, 2 mm", 29.3, 2, {0.362736, 0.053448, 0.011352, 0.068188}, {3.71402, 0.54725, 0.11623, 0.69817},
         5e-6},
        {"28.5 MHz, 3 mm", 28.5, 3, {0.3627, 0.0534, 0.0114, 0.0682}, {3.81789, 0.56211, 0.12, 0.71789}, 5e-6},
        {"432 MHz, 8 mm: below the curve", 432, 8, {NAN, NAN, NAN, NAN}, {0.24746, 0.02814, 0.01616, 0.04854}, 5e-6},
        {"1.8 MHz, 0.1 mm: above the curve", 1.8, 0.1, {NAN, NAN, NAN, NAN},
         {59.44525, 6.75932, 3.88159, 11.66151}, 5e-6},
    };
    const Column columns[] = {Column::A, Column::B, Column::C, Column::D};
    double (*const lookups[])(double, double) = {moxon::ma, moxon::mB, moxon::mc, moxon::md};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            if (!std::isnan(c.perLambda[i])) {
                EXPECT_NEAR(lookups[i](c.f, c.d), c.perLambda[i], 5e-7);
            }
            EXPECT_NEAR(moxon::MoxonDimension(columns[i], c.f, c.d), c.metres[i], c.tolerance);
        }
    }
}

// Above 10⁶ the rule scales the first row, well below the last row's width.
TEST(MoxonCurve, AboveTheCurveScalesTheFirstRow)
{
    const double lambda = 300 / 1.8;
    EXPECT_NEAR(moxon::MoxonDimension(Column::A, 1.8, 0.1), 0.3553 * lambda * 1.003860, 1e-4);
    EXPECT_LT(moxon::MoxonDimension(Column::A, 1.8, 0.1), 0.3662 * lambda);
}

TEST(MoxonCurve, ShorteningFactor)
{
    const struct {
        double f, d, expected;
    } cases[] = {
        {432, 8, 0.955681},    // g = 43.4, the dipole curve
        {432, 10, 0.952889},   // g = 34.7
        {1.8, 0.1, 0.982444},  // g = 833 333
        {1.8, 10, 0.978667},   // g = 8333
        {3000, 10, 0.756688},  // g = 5: the resonant half-wave length decides
        {29.3, 2, 0.975560},   // g = 2559.7
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " MHz, " << c.d << " mm");
        EXPECT_NEAR(moxon::Sb(c.f, c.d), c.expected, 5e-7);
    }
}

} // namespace
