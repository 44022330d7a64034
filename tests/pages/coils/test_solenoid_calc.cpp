// Coil-Q factors, skin depth and self-resonance of the solenoid pages.
#include "lib/module1.h"
#include "pages/coils/solenoid_calc.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

TEST(SolenoidCalc, IttFactorCurveReadsSegmentsAndEnds)
{
    struct Case {
        double x, k;
    };
    const Case cases[] = {
        {0.0, 11.811},    {0.05, 11.811},   {0.1, 11.811},   // flat below the first point
        {0.15, 15.354},                                       // halfway between 11.811 and 18.897
        {0.9, 38.976},    {1.0, 40.157},                      // a point starts its own segment
        {1.5, 44.094},    {5.5, 54.5275},
        {6.0, 55.118},    {10.0, 55.118},   {1000.0, 55.118}, // flat from the last point on
        {-3.0, 11.811},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(solenoid::IttFactor(c.x), c.k, 1e-9);
    }
}

TEST(SolenoidCalc, HolvastFactorRangeAndJoin)
{
    struct Case {
        double x;
        bool inRange;
        double k;
    };
    const Case cases[] = {
        {0.19, false, 0},
        {0.2, true, ((58.64 * 0.2 - 171.2) * 0.2 + 200.7) * 0.2 + 0.08971},
        {0.5, true, ((58.64 * 0.5 - 171.2) * 0.5 + 200.7) * 0.5 + 0.08971},
        // At exactly 1 neither fit (88.23 below, 101.89 above) is used.
        {1.0, true, 94.8147195},
        {1.1, true, 104.3979472},
        {5.0, true, 137.32},
        {5.01, false, 0},
        {-1.0, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        double k = -1;
        EXPECT_EQ(solenoid::HolvastFactor(c.x, k), c.inRange);
        EXPECT_NEAR(k, c.k, 1e-7);
    }
}

TEST(SolenoidCalc, SkinDepthOfCopper)
{
    solenoid::SkinDepthStep(1.85);
    EXPECT_NEAR(SkinDepth, 0.0486712, 1e-7);
    EXPECT_NEAR(MinWireD, 0.1216780, 1e-7);
    EXPECT_THROW(solenoid::SkinDepthStep(0), rf::ArithmeticFault);
    EXPECT_THROW(solenoid::SkinDepthStep(1e305), rf::ArithmeticFault);   // f·10⁶ overflows
}

TEST(SolenoidCalc, SelfResonanceAndItsZeroDivisor)
{
    // 10 µH on 5 cm with 1 mm close-wound wire: N = 11.8206, l = 1.28206 cm.
    EXPECT_NEAR(solenoid::SelfResonantFrequency(1.2820609, 5.1, 11.820609), 37.592284, 1e-5);
    EXPECT_THROW(solenoid::SelfResonantFrequency(0.1, 5.1, 0), rf::ArithmeticFault);
    EXPECT_THROW(solenoid::SelfResonantFrequency(0.1, 0, 3), rf::ArithmeticFault);
}

TEST(SolenoidCalc, RatioAndRootStopAtFaults)
{
    EXPECT_DOUBLE_EQ(solenoid::Ratio(5, 2), 2.5);
    EXPECT_THROW(solenoid::Ratio(1, 0), rf::ArithmeticFault);
    EXPECT_THROW(solenoid::Ratio(1e308, 1e-10), rf::ArithmeticFault);
    EXPECT_DOUBLE_EQ(solenoid::Root(6.25), 2.5);
    EXPECT_THROW(solenoid::Root(-1), rf::ArithmeticFault);
}

} // namespace
