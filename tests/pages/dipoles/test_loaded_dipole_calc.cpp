// The loaded-dipole formulas shared by the three loaded-dipole pages,
// against values worked out independently.
#include "pages/dipoles/loaded_dipole_calc.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ld = loaded_dipole;

namespace {

// The last case has A near full size, so FNXP must give a negative, capacitive reactance rather
// than refuse it; each case is checked to 1e-6 Ω.
TEST(LoadedDipoleCalc, FreeSpaceCoilReactance)
{
    const struct {
        double f, A, B, d, XL;
    } cases[] = {
        {1.849, 10, 5, 1.785, 2210.62343145},
        {7.05, 8, 4, 2, 298.75841779},
        {1.849, 40, 20, 1.785, -62.15132313},   // near full size: a capacitive load
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        EXPECT_NEAR(ld::FNXP(c.f, c.A, c.B, c.d), c.XL, 1e-6);
    }
    EXPECT_DOUBLE_EQ(ld::freeSpaceCoilLimit(0.5), 142.64);
}

TEST(LoadedDipoleCalc, LineSectionsAboveGround)
{
    const struct {
        double lamda, A, B, d, Y;
        double ZoB, ZoA, XShort, XOpen;
    } cases[] = {
        {300 / 1.849, 10, 5, 1.785, 6, 505.44401812, 505.44401812, 99.10920766, 2577.69849512},
        {300 / 3.78, 12, 300 / 7.05 * 0.95 / 4, 1.785, 6, 535.50586268, 454.86922430, 551.49166949, 3011.43394801},
        {300 / 3.6, 15, 7, 2, 10, 520.77279403, 527.31040262, 303.58392496, 765.52278473},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.A);
        const ld::GroundSections s = ld::coilReactanceAboveGround(c.lamda, c.A, c.B, c.d, c.Y);
        EXPECT_NEAR(s.ZoB, c.ZoB, 1e-6);
        EXPECT_NEAR(s.ZoA, c.ZoA, 1e-6);
        EXPECT_NEAR(s.XShort, c.XShort, 1e-6);
        EXPECT_NEAR(s.XOpen, c.XOpen, 1e-6);
        // XL must be exactly the open-line reactance less the shorted-line one, with no rounding
        // or extra term.
        EXPECT_DOUBLE_EQ(s.XL, s.XOpen - s.XShort);
    }
}

TEST(LoadedDipoleCalc, CoilDistanceAndInductance)
{
    // 300 / 7.05 · 0.95 / 4 = 10.1064 m, a quarter wave 5 % short at the upper band.
    EXPECT_NEAR(ld::twoBandCoilDistance(7.05), 10.10638298, 1e-8);
    // The reactance is the first free-space case above: 2210.62 / (2π · 1.849) ≈ 190.28, so the
    // two functions chain as the page uses them.
    EXPECT_NEAR(ld::coilInductance(1.849, 2210.62343145), 190.28212354, 1e-7);
}

TEST(LoadedDipoleCalc, RadiationLossAndMatch)
{
    const double lamda = 300 / 1.849;
    // 36.6 · (1 − cos(2π·5/λ) + sin(2π·5/λ))², halved dipole of the defaults.
    const double x = 2 * std::acos(-1.0) * 5 / lamda;
    EXPECT_NEAR(ld::RAktinoboliasM(lamda, 5, 5), 36.6 * std::pow(1 - std::cos(x) + std::sin(x), 2), 1e-9);
    // Q 100 close-wound, 300 spaced; the loss follows cos² of the coil's place.
    EXPECT_NEAR(ld::RapwlBasews(lamda, 5, 1, 2210.62343145), 22.1062343145 * std::pow(std::cos(x), 2), 1e-9);
    // With 2 the expected loss is a third of that with 1, XL/300 against XL/100, matching the two
    // coilQ values below.
    EXPECT_NEAR(ld::RapwlBasews(lamda, 5, 2, 2210.62343145), 7.3687447715 * std::pow(std::cos(x), 2), 1e-9);
    EXPECT_DOUBLE_EQ(ld::coilQ(0), 100);
    EXPECT_DOUBLE_EQ(ld::coilQ(3), 300);

    EXPECT_DOUBLE_EQ(*ld::efficiency(1, 4), 25);
    EXPECT_FALSE(ld::efficiency(1, 0).has_value());   // no efficiency without an input resistance
    // A negative input resistance is not refused; it gives a negative percentage, 100 · 1 / −2.
    EXPECT_DOUBLE_EQ(*ld::efficiency(1, -2), -50);

    const struct {
        double Reisodu;
        std::optional<double> vswr;
    } match[] = {{12.5, 2}, {24.99, 50 / 49.98}, {25, 1}, {50, 2}, {0.5, 50}, {0, std::nullopt}, {-3, std::nullopt}};
    for (const auto &m : match) {
        SCOPED_TRACE(m.Reisodu);
        const std::optional<double> v = ld::Stasima(m.Reisodu);
        // This assert keeps the dereference below from reading an empty optional.
        ASSERT_EQ(v.has_value(), m.vswr.has_value());
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *m.vswr);
        }
    }
}

TEST(LoadedDipoleCalc, ResultsAreOneDecimalHalvesUp)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {{15.0, "15"}, {14.96, "15"}, {2.25, "2.3"}, {-2.25, "-2.2"}, {190.2812, "190.3"}, {0.04, "0"},
                 {-0.04, "0"}, {-5.3497, "-5.3"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ld::resultText(c.value).toStdString(), c.text);
    }
}

} // namespace
