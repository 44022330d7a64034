// The reference-design Yagi calculation: the scaling of an element to another
// diameter, the two boom-lengthening curves, the eight designs and one whole
// computation.
#include "pages/yagi_nbs/yagi_nbs_calc.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace yagi_nbs;

namespace {

TEST(YagiNbsCalc, ScalingFactorCarriesALengthToAnotherDiameter)
{
    const struct {
        double a, b, c, expected;
    } cases[] = {
        {0.0085, 0.0085, 0.482, 0.482},    // the same diameter: the same length
        {0.0085, 0.004, 0.482, 0.48485},   // a thinner element gets longer
        {0.0085, 0.02, 0.482, 0.47693},    // a thicker one shorter
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.b);
        EXPECT_NEAR(ScalingFactor(c.a, c.b, c.c), c.expected, 5e-6);
    }
}

TEST(YagiNbsCalc, BoomCurvesInterpolateAndHoldTheirEnds)
{
    // t = (D/1000) / (299.8/f): at f = 299.8 MHz t is D/1000.
    const struct {
        const char *what;
        double f, D, a, b;
    } cases[] = {
        {"144 MHz, 20 mm", 144, 20, 0.2017, 0.0645},
        {"432 MHz, 20 mm", 432, 20, 0.5223, 0.2606},
        {"1296 MHz, 15 mm: beyond the table", 1296, 15, 0.81, 0.41},
        {"t 0.055", 299.8, 55, 0.77, 0.39},
        {"t 0.004: B below its first point", 299.8, 4, 0.084, 0},
        {"t 0.005: B's first point", 299.8, 5, 0.105, 0},
        {"t 0.06: the last point", 299.8, 60, 0.81, 0.41},
        {"t 1: far beyond", 299.8, 1000, 0.81, 0.41},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(SyntelestisBoomasA(c.f, c.D), c.a, 5e-5);
        EXPECT_NEAR(SyntelestisBoomasB(c.f, c.D), c.b, 5e-5);
    }
}

TEST(YagiNbsCalc, TheEightDesigns)
{
    const struct {
        int n;
        const char *caption;
        double diameter, boom, gain, R, first, last, spacingSum;
    } cases[] = {
        {2, "(ΒΕΛΤΙΣΤΟΠΟΙΗΜΕΝΗ)", 0, 0.22, 4.5, 49, 0.50033, 0.468, 0.22},
        {3, "(ΒΕΛΤΙΣΤΟΠΟΙΗΜΕΝΗ)", 0.002, 0.3, 7.4, 21, 0.508, 0.46228, 0.2819},
        {4, "(ΒΕΛΤΙΣΤΟΠΟΙΗΜΕΝΗ)", 0.005, 0.65, 9.1, 30, 0.51, 0.44, 0.65},
        {5, "(κατα N.B.S)", 0.0085, 0.8, 9.2, 17, 0.482, 0.428, 0.8},
        {6, "(κατα NBS)", 0.0085, 1.2, 10.2, 19, 0.482, 0.428, 1.2},
        {12, "(κατα N.B.S)", 0.0085, 2.2, 12.25, 26, 0.482, 0.407, 2.2},
        {15, "(κατα N.B.S)", 0.0085, 4.2, 14.2, 25.5, 0.475, 0.39, 4.204},
        {17, "(κατα N.B.S)", 0.0085, 3.2, 13.4, 26, 0.482, 0.386, 3.2},
    };
    ASSERT_EQ(referenceDesign(7), nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        const ReferenceDesign *d = referenceDesign(c.n);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->count, c.n);
        EXPECT_EQ(QString::fromUtf8(d->caption), QString::fromUtf8(c.caption));
        EXPECT_EQ(d->referenceDiameter, c.diameter);
        EXPECT_EQ(d->boom, c.boom);
        EXPECT_EQ(d->gainDbd, c.gain);
        EXPECT_EQ(d->inputResistance, c.R);
        ASSERT_EQ(int(d->lengths.size()), c.n);
        ASSERT_EQ(int(d->spacings.size()), c.n - 1);
        EXPECT_EQ(d->lengths.front(), c.first);
        EXPECT_EQ(d->lengths.back(), c.last);
        // The boom is the design's own figure, not the sum of the spacings.
        EXPECT_NEAR(std::accumulate(d->spacings.begin(), d->spacings.end(), 0.0), c.spacingSum, 1e-9);
    }
    // The 2-element design is for a 25.4 mm element at any wavelength.
    EXPECT_DOUBLE_EQ(referenceDesign(2)->diameterAt(2.0), 0.0127);
}

// At its own reference diameter every design comes back unchanged.
TEST(YagiNbsCalc, AtTheReferenceDiameterTheTableLengthsReturn)
{
    struct Case {
        int n;
        double f, d;   // MHz, mm
    };
    std::vector<Case> cases;
    for (int n : {5, 6, 12, 15, 17})
        cases.push_back({n, 144, 0.0085 * 299.8 / 144 * 1000});   // 17.70 mm
    for (double f : {14.0, 144.0, 432.0})
        cases.push_back({2, f, 25.4});
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " elements at " << c.f << " MHz");
        DesignInputs in;
        in.f = c.f;
        in.dmax = in.dmin = c.d;
        in.dboom = 20;
        in.count = c.n;
        in.mounting = Mounting::Insulated;
        const Design d = computeDesign(in);
        const ReferenceDesign &ref = *referenceDesign(c.n);
        for (int i = 0; i < c.n; ++i)
            EXPECT_NEAR(d.ElementLength[i] / (d.Lamda * 100), ref.lengths[i], 1e-12) << i + 1;
        EXPECT_EQ(d.TaperCorrection, 1);
        EXPECT_EQ(d.BoomCorrection, 0);
    }
}

TEST(YagiNbsCalc, OneComputation)
{
    DesignInputs in;
    in.f = 144;
    in.dmax = 12;
    in.dmin = 8;
    in.dboom = 20;
    in.count = 3;
    in.mounting = Mounting::Through;
    const Design d = computeDesign(in);
    EXPECT_DOUBLE_EQ(d.Lamda, 299.8 / 144);
    EXPECT_DOUBLE_EQ(d.Dmean, 10);
    EXPECT_NEAR(d.TaperCorrection, 1.011, 1e-12);
    EXPECT_NEAR(d.BoomCorrection, 0.2017 * 2, 1e-4);
    // Two mean diameters are added to the design's boom.
    EXPECT_NEAR(d.BoomLength, 0.3 * 299.8 / 144 * 100 + 2, 1e-9);
    EXPECT_NEAR(d.Spacing[1], 0.144 * 299.8 / 144 * 100, 1e-9);
    EXPECT_NEAR(d.shownLength(2), (d.ElementLength[1] + d.BoomCorrection) * 1.011, 1e-9);
    EXPECT_EQ(d.ElementCount, 3);
    EXPECT_EQ(d.InputResistance, 21);

    // With no mounting chosen yet the correction stays as it was.
    in.mounting = Mounting::None;
    in.previousBoomCorrection = 0.75;
    EXPECT_EQ(computeDesign(in).BoomCorrection, 0.75);
    in.mounting = Mounting::OnTopOrRings;
    EXPECT_NEAR(computeDesign(in).BoomCorrection, 0.0645 * 2, 1e-4);
}

} // namespace
