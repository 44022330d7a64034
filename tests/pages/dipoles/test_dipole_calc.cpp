// The formulas behind the simple dipole pages, and the loading-reactance
// table of the short loaded dipole, checked on their own.
#include "pages/dipoles/dipole_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using dipoles::loadingReactance;

// The factor to three decimals where the design notes quote it: 0.853 for
// the thickest element accepted, 0.983 at λ/d = 10000, 0.997 at the limit.
TEST(DipoleCalc, SelfSupportingFactorAtKnownRatios)
{
    const struct {
        double ratio, k;
    } cases[] = {{30, 0.853}, {208.333, 0.931}, {2000, 0.970}, {10000, 0.983}, {1e12, 0.997}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_NEAR(dipoles::selfSupportingFactor(c.ratio), c.k, 5e-4);
    }
}

TEST(DipoleCalc, FixedFractionsOfTheWavelength)
{
    const dipoles::WideBandDipole w = dipoles::wideBandDipole(3.75);   // λ = 80 m
    EXPECT_DOUBLE_EQ(w.overall, 36);
    EXPECT_DOUBLE_EQ(w.gap, 0.912);
    EXPECT_DOUBLE_EQ(w.spacing, 0.912);
    EXPECT_DOUBLE_EQ(w.minHeight, 8.8);
    EXPECT_NEAR(w.bandwidth, 0.49875, 1e-12);

    const dipoles::LowFoldedDipole l = dipoles::lowFoldedDipole(7.5);   // λ = 40 m
    EXPECT_DOUBLE_EQ(l.length, 19);
    EXPECT_DOUBLE_EQ(l.height, 2);

    const dipoles::ReflectorDipole r = dipoles::reflectorDipole(30);   // λ = 10 m
    EXPECT_DOUBLE_EQ(r.lambda, 10);
    EXPECT_DOUBLE_EQ(r.quarter, 2.5);
    EXPECT_DOUBLE_EQ(r.dipole, 4.75);
    EXPECT_DOUBLE_EQ(r.half, 2.375);
    EXPECT_DOUBLE_EQ(r.reflector, 4.9875);
    EXPECT_DOUBLE_EQ(r.spacing, 1.3);
    EXPECT_DOUBLE_EQ(r.reflectorHeight, 3);
    EXPECT_DOUBLE_EQ(r.dipoleHeight, 4.3);

    EXPECT_DOUBLE_EQ(dipoles::wireDipoleHalf(40), 9.5);
}

// 950 Ω at 3.69 MHz is 950 / (2π · 3.69) µH; the coils sit at B% of A/2.
TEST(DipoleCalc, ShortLoadedDipoleFromItsReactance)
{
    const dipoles::ShortLoadedDipole d = dipoles::shortLoadedDipole(3.69, 50, 50, 950);
    EXPECT_NEAR(d.fullSize, 38.6179, 1e-4);
    EXPECT_NEAR(d.length, 19.3089, 1e-4);
    EXPECT_NEAR(d.coilPosition, 4.8272, 1e-4);
    EXPECT_NEAR(d.inductance, 40.97485, 1e-5);
}

// Cells from all over the table, the half-ohm cells among them.
TEST(LoadingReactanceTable, SpotValues)
{
    const struct {
        int a, b;
        double xl;
    } cases[] = {{5, 0, 5000},   {98, 0, 15},    {50, 50, 950},   {98, 15, 17.5}, {98, 55, 37.5},
                 {5, 55, 9400},  {10, 80, 10100}, {20, 90, 10000}, {40, 95, 9000}, {98, 95, 1200},
                 {70, 75, 1200}, {60, 35, 580},  {90, 85, 810},   {30, 0, 940},   {95, 60, 120}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "% / " << c.b << "%");
        const auto x = loadingReactance(c.a, c.b);
        ASSERT_TRUE(x.has_value());
        EXPECT_DOUBLE_EQ(*x, c.xl);
    }
}

// The pairs without data: coils far out on the shortest dipoles, coils at
// the tips, the full-size dipole, and percentages the table does not have.
TEST(LoadingReactanceTable, PairsWithoutData)
{
    const struct {
        int a, b;
    } cases[] = {{5, 60},  {5, 100}, {10, 85}, {10, 100}, {20, 95}, {30, 95}, {20, 100},
                 {98, 100}, {40, 100}, {100, 0}, {100, 50}, {45, 50}, {50, 52}, {0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "% / " << c.b << "%");
        EXPECT_FALSE(loadingReactance(c.a, c.b).has_value());
    }
    EXPECT_TRUE(loadingReactance(5, 55).has_value());
    EXPECT_TRUE(loadingReactance(10, 80).has_value());
    EXPECT_TRUE(loadingReactance(40, 95).has_value());
}

// The chart's shape: down each column the reactance rises with the coil
// position, along each row it falls as the dipole gets longer. A digit
// slipped in copying breaks one of the two.
TEST(LoadingReactanceTable, RisesOutwardsAndFallsWithLength)
{
    for (int a : dipoles::kLengthPercents) {
        double previous = 0;
        for (int b : dipoles::kPositionPercents)
            if (const auto x = loadingReactance(a, b)) {
                EXPECT_GE(*x, previous) << a << "% / " << b << "%";
                previous = *x;
            }
    }
    for (int b : dipoles::kPositionPercents) {
        double previous = INFINITY;
        for (int a : dipoles::kLengthPercents)
            if (const auto x = loadingReactance(a, b)) {
                EXPECT_LE(*x, previous) << a << "% / " << b << "%";
                previous = *x;
            }
    }
    int cells = 0;
    for (int a : dipoles::kLengthPercents)
        for (int b : dipoles::kPositionPercents)
            cells += loadingReactance(a, b).has_value();
    EXPECT_EQ(cells, 12 * 21 - 12 - 13);   // less the row at 100 % and the 13 dashes above it
}

} // namespace
