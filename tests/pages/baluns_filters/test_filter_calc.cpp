// The filter formulas against the circuit properties they are made for,
// and the one-message-per-press rule of the filter pages.
#include "pages/baluns_filters/filter_calc.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = std::acos(-1.0);

// Resonant frequency in MHz of L µH with C pF.
double resonance(double L, double C) { return 1e3 / (2 * kPi * std::sqrt(L * C)); }

TEST(FilterCalc, TrapsHaveTheirReactancesAtTheirFrequency)
{
    for (double f : {1.8, 14.2, 100.0, 435.0}) {
        SCOPED_TRACE(f);
        const filters::Traps t = filters::traps(f);
        EXPECT_NEAR(2 * kPi * f * t.L1, 250, 1e-9);
        EXPECT_NEAR(1e6 / (2 * kPi * f * t.C1), 250, 1e-9);
        EXPECT_NEAR(2 * kPi * f * t.L2, 1000, 1e-9);
        EXPECT_NEAR(1e6 / (2 * kPi * f * t.C2), 1000, 1e-9);
    }
}

// The rounded table constants (0.318 for 1/π ...) keep the sections within
// a few parts in a thousand of the exact image-parameter design.
TEST(FilterCalc, ImageParameterSectionsMatchTheirPrototypes)
{
    for (double fc : {3.5, 30.0, 145.0}) {
        for (double R : {50.0, 75.0}) {
            SCOPED_TRACE(testing::Message() << "fc " << fc << " R " << R);
            const filters::KSection lp = filters::lowPassK(fc, R);
            EXPECT_NEAR(std::sqrt(lp.Lk / lp.Ck * 1e6), R, R * 2e-3);            // image impedance
            EXPECT_NEAR(2 * resonance(lp.Lk, lp.Ck), fc, fc * 5e-3);           // fc = 1/(π√LC)
            const filters::KSection hp = filters::highPassK(fc, R);
            EXPECT_NEAR(std::sqrt(hp.Lk / hp.Ck * 1e6), R, R * 2e-3);
            EXPECT_NEAR(1e3 / (4 * kPi * std::sqrt(hp.Lk * hp.Ck)), fc, fc * 5e-3);   // fc = 1/(4π√LC)
            for (double m : {0.3, 0.6, 0.9}) {
                // The shunt arm of the m-derived section resonates at the notch:
                // fc/√(1 − m²) above the low-pass cut-off, fc·√(1 − m²) below the high-pass one.
                const filters::MSection l = filters::lowPassM(fc, R, m);
                EXPECT_NEAR(resonance(l.L2, l.C2), fc / std::sqrt(1 - m * m), fc * 5e-3) << m;
                EXPECT_DOUBLE_EQ(l.L1, m * lp.Lk);
                const filters::MSection h = filters::highPassM(fc, R, m);
                EXPECT_NEAR(resonance(h.L2, h.C2), fc * std::sqrt(1 - m * m), fc * 5e-3) << m;
                EXPECT_DOUBLE_EQ(h.C1, hp.Ck / m);
            }
        }
    }
}

TEST(FilterCalc, BandSectionArmsResonateAtTheirEdges)
{
    const struct {
        double f1, f2, R;
    } bands[] = {{25, 30, 50}, {0.55, 1.6, 50}, {144, 146, 75}};
    for (const auto &b : bands) {
        SCOPED_TRACE(testing::Message() << b.f1 << " to " << b.f2);
        const filters::BandK k = filters::bandK(b.f1, b.f2, b.R);
        const double centre = std::sqrt(b.f1 * b.f2);
        EXPECT_NEAR(resonance(k.L1k, k.C1k), centre, centre * 5e-3);
        EXPECT_NEAR(resonance(k.L2k, k.C2k), centre, centre * 5e-3);
        const filters::BandTunedF1 t1 = filters::bandTunedF1(b.f1, b.f2, b.R);
        EXPECT_NEAR(resonance(t1.L1, t1.C1), b.f1, b.f1 * 5e-3);
        EXPECT_NEAR(resonance(t1.L2, t1.C2), b.f1, b.f1 * 5e-3);
        const filters::BandTunedF2 t2 = filters::bandTunedF2(b.f1, b.f2, b.R);
        EXPECT_NEAR(resonance(t2.L1, t2.C1), b.f2, b.f2 * 5e-3);
        EXPECT_NEAR(resonance(t2.L2, t2.C2), b.f2, b.f2 * 5e-3);
    }
}

TEST(FilterCalc, CavitiesScaleInverselyWithFrequency)
{
    const filters::BoxCavity q145 = filters::quarterWaveBox(145, 50), q435 = filters::quarterWaveBox(435, 50);
    EXPECT_NEAR(q145.M3 / q435.M3, 3.0, 1e-12);
    EXPECT_NEAR(q145.Y, 355.6, 1e-9);                 // the 145 MHz reference box
    EXPECT_NEAR(q145.M1, 0.25 * q145.M3, 1e-12);
    const filters::BoxCavity h145 = filters::halfWaveBox(145, 50);
    EXPECT_NEAR(h145.Y, h145.M3, 1e-12);
    const filters::Cylinder c = filters::cylinderCavity(144);
    EXPECT_NEAR(0.785 * c.plate * c.plate, 165228.95 / 144, 1e-6);   // plate area
}

TEST(FilterCalc, APressShowsEachFailingCheckOnce)
{
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), QStringLiteral(" a "));
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), QStringLiteral(" b "));
    rf::MessageAction press;   // one user action, as the dispatcher opens it
    filters::PressChecks check;
    EXPECT_TRUE(check.require(true, QStringLiteral(" a ")));
    EXPECT_FALSE(check.require(false, QStringLiteral(" a ")));
    EXPECT_FALSE(check.require(false, QStringLiteral(" a ")));
    EXPECT_FALSE(check.require(false, QStringLiteral(" b ")));
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

} // namespace
