// Attenuator formulas: designs, their analysis, the star–delta
// transformation, and the fault-tolerant steps of the analysis.
#include "pages/baluns_filters/attenuator_calc.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

using namespace attenuator;

struct Request {
    double z, a;
};

// A small table of impedances and attenuations, from a fraction of a dB to
// a deep pad.
const Request kRequests[] = {{50, 0.5}, {50, 3}, {50, 6}, {50, 10}, {50, 20}, {50, 40},
                             {75, 1}, {75, 10}, {75, 60}, {600, 3}, {600, 20}, {300, 12.5}};

// Design a T, turn it into a Π and back, and analyse every stage from its
// resistors alone: the attenuation and the impedance come back as requested,
// and the T turned into a Π is the Π designed directly.
TEST(AttenuatorRoundTrip, TeePiTeeGivesBackTheRequest)
{
    for (const Request &r : kRequests) {
        SCOPED_TRACE(testing::Message() << r.z << " Ω, " << r.a << " dB");
        const Tee tee = teeFromLoss(r.z, r.a);
        const Three star{tee.series, tee.series, tee.shunt};
        const Three delta = teeToPi(star);
        // The symmetrical T becomes a symmetrical Π: series arm R3, two
        // equal shunts R4.
        const Pi pi = piFromLoss(r.z, r.a);
        EXPECT_NEAR(delta.r1, pi.series, 1e-9 * pi.series);
        EXPECT_NEAR(delta.r2, pi.shunt, 1e-9 * pi.shunt);
        EXPECT_NEAR(delta.r3, pi.shunt, 1e-9 * pi.shunt);

        const Three back = piToTee(delta);
        EXPECT_NEAR(back.r1, tee.series, 1e-9 * tee.series);
        EXPECT_NEAR(back.r2, tee.series, 1e-9 * tee.series);
        EXPECT_NEAR(back.r3, tee.shunt, 1e-9 * tee.shunt);

        // Analysis of the T that came back and of the Π.
        const double xt = back.r1 / back.r3;
        EXPECT_NEAR(decibels(lossRatio(xt)), r.a, 1e-8);
        EXPECT_NEAR(teeImpedance(back.r1, xt), r.z, 1e-9 * r.z);
        const double xp = delta.r1 / delta.r2;
        EXPECT_NEAR(decibels(lossRatio(xp)), r.a, 1e-8);
        EXPECT_NEAR(piImpedance(delta.r2, xp), r.z, 1e-9 * r.z);
    }
}

// The same networks checked by circuit analysis, independently of the
// design formulas: loaded by Z, each presents Z at its input and divides the
// voltage by 10^(a/20).
TEST(AttenuatorRoundTrip, DesignsAreMatchedAndAttenuate)
{
    auto parallel = [](double p, double q) { return p * q / (p + q); };
    for (const Request &r : kRequests) {
        SCOPED_TRACE(testing::Message() << r.z << " Ω, " << r.a << " dB");
        const double k = std::pow(10.0, r.a / 20);
        const Tee t = teeFromLoss(r.z, r.a);
        const double tLoad = t.series + r.z;
        const double tIn = t.series + parallel(t.shunt, tLoad);
        EXPECT_NEAR(tIn, r.z, 1e-9 * r.z);
        const double tGain = parallel(t.shunt, tLoad) / tIn * r.z / tLoad;
        EXPECT_NEAR(tGain, 1 / k, 1e-9 / k);

        const Pi p = piFromLoss(r.z, r.a);
        const double pRest = p.series + parallel(p.shunt, r.z);
        const double pIn = parallel(p.shunt, pRest);
        EXPECT_NEAR(pIn, r.z, 1e-9 * r.z);
        EXPECT_NEAR(parallel(p.shunt, r.z) / pRest, 1 / k, 1e-9 / k);

        // The Γ is matched at its input only: R1 + (R2 ∥ Z) = Z, output
        // voltage k of the input voltage.
        const Gamma g = gammaFromLoss(r.z, r.a);
        const double gIn = g.series + parallel(g.shunt, r.z);
        EXPECT_NEAR(gIn, r.z, 1e-9 * r.z);
        EXPECT_NEAR(parallel(g.shunt, r.z) / gIn, 1 / k, 1e-9 / k);
        EXPECT_NEAR(g.third, r.z * (r.z / g.series + 1), 1e-9 * g.third);
    }
}

TEST(AttenuatorCalc, StarDeltaOfThePageExamples)
{
    const Three pi = teeToPi({22, 47, 33});
    EXPECT_NEAR(pi.r1, 100.333333, 1e-5);
    EXPECT_NEAR(pi.r2, 70.446809, 1e-5);
    EXPECT_NEAR(pi.r3, 150.5, 1e-9);
    const Three tee = piToTee({100, 470, 120});
    EXPECT_NEAR(tee.r1, 68.115942, 1e-5);
    EXPECT_NEAR(tee.r2, 17.391304, 1e-5);
    EXPECT_NEAR(tee.r3, 81.739130, 1e-5);
}

// Only an attenuation whose voltage ratio is exactly 1 cannot be designed.
TEST(AttenuatorCalc, LossTooSmallOnlyWhereTheRatioIsOne)
{
    ASSERT_EQ(std::pow(10.0, 1e-17 / 20), 1.0);
    EXPECT_TRUE(lossTooSmall(1e-17));
    EXPECT_TRUE(lossTooSmall(0));
    EXPECT_FALSE(lossTooSmall(1e-12));
    EXPECT_FALSE(lossTooSmall(0.01));
    const Tee t = teeFromLoss(50, 1e-12);
    EXPECT_TRUE(std::isfinite(t.shunt));
}

// A failed step of the analysis gives nothing and leaves no floating-point
// flag behind for the handler dispatcher to report; a flag raised before
// the step stays raised.
TEST(AttenuatorCalc, AttemptHidesOnlyItsOwnFault)
{
    const double zero = 0, big = std::numeric_limits<double>::max();
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(attempt([&] { return 1 / zero; }), std::nullopt);
    EXPECT_EQ(attempt([&] { return big * 10; }), std::nullopt);
    EXPECT_EQ(attempt([&] { return decibels(zero); }), std::nullopt);
    EXPECT_EQ(attempt([&] { return teeImpedance(26, zero); }), std::nullopt);
    // 2/0 absorbed into a finite 0 still fails the step.
    EXPECT_EQ(attempt([&] { return piImpedance(96.2, zero); }), std::nullopt);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID));

    const std::optional<double> w = attempt([] { return lossRatio(26 / 35.1); });
    ASSERT_TRUE(w.has_value());
    EXPECT_NEAR(*w, 3.16558, 1e-5);

    std::feraiseexcept(FE_DIVBYZERO);
    EXPECT_EQ(attempt([&] { return big * 10; }), std::nullopt);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW));
    std::feclearexcept(FE_ALL_EXCEPT);
}

} // namespace
