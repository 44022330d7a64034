// The formulas of the measuring and chart pages, without a window.
#include "pages/line_calculators/line_measure.h"

#include <gtest/gtest.h>

using namespace line_measure;

namespace {

TEST(LineMeasure, SwrAndReflectedPower)
{
    EXPECT_DOUBLE_EQ(powerRatioFromSwr(3), 0.25);
    EXPECT_DOUBLE_EQ(powerRatioFromSwr(1), 0);
    EXPECT_DOUBLE_EQ(powerRatioFromSwr(1.5), 0.04);
    EXPECT_NEAR(swrFromPowers(100, 4), 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(swrFromPowers(100, 0), 1);
    EXPECT_NEAR(powerRatioFromSwr(swrFromPowers(100, 25)), 0.25, 1e-12);
    // A very large SWR reflects nearly all of the power.
    EXPECT_GT(powerRatioFromSwr(1e6), 0.9999);
}

TEST(LineMeasure, LengthsAndVelocityFactors)
{
    EXPECT_NEAR(frequencyForLength(3.65, 72, 90), 4.5625, 1e-12);
    EXPECT_DOUBLE_EQ(frequencyForLength(3.65, 90, 180), 7.3);
    EXPECT_NEAR(quarterWaveVelocityFactor(10.855, 4.56), 0.66, 0.001);
    EXPECT_NEAR(halfWaveVelocityFactor(10.855, 4.56), 0.33, 0.001);
    EXPECT_DOUBLE_EQ(quarterWaveVelocityFactor(3.75, 20), 1);
    EXPECT_NEAR(quarterWaveVelocityFactor(2.65, 19), 0.6713, 1e-4);
    EXPECT_DOUBLE_EQ(quarterWaveLineImpedance(50), 50);
    EXPECT_DOUBLE_EQ(quarterWaveLineImpedance(112.5), 75);
    EXPECT_NEAR(quarterWaveLineImpedance(330), 128.45, 0.01);
}

TEST(LineMeasure, AttenuationLawThroughTwoPoints)
{
    const AttenuationLaw law = fitAttenuation(100, 2.5, 1000, 9.5);
    EXPECT_NEAR(law.k1, 0.226684, 1e-6);
    EXPECT_NEAR(law.k2, 0.0023316, 1e-7);
    EXPECT_NEAR(law.at(100), 2.5, 1e-12);
    EXPECT_NEAR(law.at(1000), 9.5, 1e-12);
    EXPECT_NEAR(law.at(2500), 17.16, 0.005);
    EXPECT_NEAR(law.at(400), 5.47, 0.005);
    // The points may be given in either order.
    const AttenuationLaw swapped = fitAttenuation(1000, 9.5, 100, 2.5);
    EXPECT_NEAR(swapped.at(2500), law.at(2500), 1e-9);
    // A loss falling with frequency gives a negative k2.
    const AttenuationLaw falling = fitAttenuation(100, 9.5, 1000, 2.5);
    EXPECT_LT(falling.k2, 0);
    EXPECT_NEAR(falling.at(2500), -33.06, 0.005);
}

} // namespace
