// The formulas of the gamma and omega matches against the published worked
// examples, the refusals of the exact gamma, and the geometries that have no
// answer.
#include "pages/matching_methods/matching_calc.h"
#include "platform/numbers.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

namespace {

using matching::GammaOutcome;

TEST(MatchingCalc, RodBesideDipoleAtTheWorkedExample)
{
    // stepUp equals (1 + α)²: 2.4735² = 6.118.
    const auto rod = matching::rodBesideDipole(30, 10, 150);
    EXPECT_NEAR(rod.alpha, 1.4735, 5e-5);
    EXPECT_NEAR(rod.stepUp, 6.118, 5e-4);
    EXPECT_NEAR(rod.Zgamma, 341.56, 5e-3);
}

// A rod touching or overlapping the dipole has no line and no current
// division, also where the rounding leaves c1 … c3 a hair above 1.
TEST(MatchingCalc, RodTouchingTheDipoleIsAFault)
{
    const struct {
        double d1, d2, S;
    } cases[] = {{30, 10, 20}, {30, 10, 19}, {20, 6.35, 13.175}, {30, 10, 0}, {19.05, 6.35, 12.7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.S);
        EXPECT_THROW(matching::rodBesideDipole(c.d1, c.d2, c.S), rf::ArithmeticFault);
    }
    // 13.2 lies just past the touching spacing 13.175, so it is accepted.
    EXPECT_NO_THROW(matching::rodBesideDipole(20, 6.35, 13.2));
    EXPECT_THROW(matching::rodBesideDipole(30, 0, 150), rf::ArithmeticFault);   // no rod
    EXPECT_THROW(matching::rodBesideDipole(0, 10, 150), rf::ArithmeticFault);   // no dipole
}

TEST(MatchingCalc, ExactGammaWorkedExamples)
{
    // Zeros in the refused rows are the values expected to be left unset. P is stepUp·R/2, for
    // example 6.118·72/2 = 220.25. With X = 0, Rp equals P; with R 25, X −20 (Q = −61.18), Rp =
    // (P² + Q²)/P = (76.48² + 61.18²)/76.48 = 125.42.
    const struct {
        const char *what;
        double f, d1, d2, S, R, X, Z0;
        GammaOutcome outcome;
        double P, Rp, Xt, B, Xin, C;
    } cases[] = {
        {"start-up values", 14.2, 30, 10, 150, 72, 0, 50, GammaOutcome::Designed, 220.25, 220.25, 119.36, 112.97,
         92.2632, 121.48},
        {"75 ohm line", 14.2, 30, 10, 150, 72, 0, 75, GammaOutcome::Designed, 220.25, 220.25, 158.27, 145.80,
         104.3731, 107.385},
        {"R 25, X -20", 14.2, 30, 10, 150, 25, -20, 50, GammaOutcome::Designed, 76.48, 125.42, 61.84, 60.185, 61.4085,
         182.52},
        {"R 25, X +20", 14.2, 30, 10, 150, 25, 20, 50, GammaOutcome::Designed, 76.48, 125.42, 292.92, 238.20,
         61.4085, 182.52},
        {"28.5 MHz", 28.5, 25, 12, 100, 20, -15, 50, GammaOutcome::Designed, 55.12, 86.12, 53.83, 30.48, 42.4988,
         131.40},
        {"Rp below Z0", 14.2, 30, 10, 150, 72, 0, 250, GammaOutcome::ResistanceTooLow, 220.25, 220.25, 0, 0, 0, 0},
        {"negative R", 14.2, 30, 10, 150, -72, 0, 50, GammaOutcome::ResistanceTooLow, -220.25, -220.25, 0, 0, 0, 0},
        // P < Z0 < Rp: a negative rod reactance, or a negative Xin.
        {"R 10, X +20", 14.2, 30, 10, 150, 10, 20, 50, GammaOutcome::RodCannotMatch, 30.59, 152.95, -44.53, -43.56,
         -71.7466, 0},
        {"R 10, X -20", 14.2, 30, 10, 150, 10, -20, 50, GammaOutcome::RodCannotMatch, 30.59, 152.95, 270.68, 225.18,
         -71.7466, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto rod = matching::rodBesideDipole(c.d1, c.d2, c.S);
        // The wavelength is computed with the exact speed of light, separately from the frequency
        // that is also passed.
        const auto g = matching::exactGamma(c.f, matching::wavelength(matching::kLightExact, c.f), c.R, c.X, c.Z0, rod);
        EXPECT_EQ(g.outcome, c.outcome);
        EXPECT_NEAR(g.P, c.P, 5e-3);
        EXPECT_NEAR(g.Rp, c.Rp, 5e-3);
        EXPECT_NEAR(g.Xt, c.Xt, 5e-3);
        EXPECT_NEAR(g.B, c.B, 5e-3);
        EXPECT_NEAR(g.Xin, c.Xin, 1e-4);
        EXPECT_NEAR(g.C, c.C, 5e-3);
        if (c.outcome == GammaOutcome::Designed) {   // the 50 Ω set on the Z0 line
            // VSWR is taken against a fixed 50 Ω, so a 75 Ω line gives 75/50 = 1.5 even when
            // designed.
            EXPECT_NEAR(g.vswr, c.Z0 > 50 ? c.Z0 / 50 : 50 / c.Z0, 1e-12);
        }
    }
}

TEST(MatchingCalc, ExactGammaWithoutResistanceOrLineIsAFault)
{
    const auto rod = matching::rodBesideDipole(30, 10, 150);
    const double lambda = matching::wavelength(matching::kLightExact, 14.2);
    // Zero resistance, zero or negative Z0, and a zero-frequency wavelength all raise
    // ArithmeticFault instead of returning numbers.
    EXPECT_THROW(matching::exactGamma(14.2, lambda, 0, 20, 50, rod), rf::ArithmeticFault);    // R = 0
    EXPECT_THROW(matching::exactGamma(14.2, lambda, 72, 0, 0, rod), rf::ArithmeticFault);     // Z0 = 0
    EXPECT_THROW(matching::exactGamma(14.2, lambda, 72, 0, -50, rod), rf::ArithmeticFault);   // Z0 < 0
    EXPECT_THROW(matching::wavelength(matching::kLightExact, 0), rf::ArithmeticFault);
}

TEST(MatchingCalc, ExactOmegaWorkedExample)
{
    const auto rod = matching::rodBesideDipole(19.05, 6.35, 76.2);
    // These are Form166's start-up inputs; Rin 50 and Xin 84.7399 are the captions that page opens
    // with.
    const auto w = matching::exactOmega(15, matching::wavelength(matching::kLightExact, 15), 30.44, -30.44, 50, rod);
    EXPECT_NEAR(w.Cw, 19.9867, 5e-5);
    EXPECT_NEAR(w.B, 63.18, 5e-3);
    EXPECT_NEAR(w.Cs, 125.21, 5e-3);
    EXPECT_NEAR(w.Rin, 50, 1e-9);   // the rod's susceptance cancels exactly
    EXPECT_NEAR(w.Xin, 84.7399, 5e-5);
    EXPECT_NEAR(w.vswr, 1, 1e-9);
}

// Without resistance there is no conductance to bring to 1/Z0: a fault, not a
// reactance of 10¹⁸ Ω from the rounding.
TEST(MatchingCalc, ExactOmegaWithoutResistanceIsAFault)
{
    const auto rod = matching::rodBesideDipole(19.05, 6.35, 76.2);
    const double lambda = matching::wavelength(matching::kLightExact, 15);
    // R of zero or below is refused whether X is −30.44 or 0.
    for (double R : {0.0, -30.44})
        for (double X : {-30.44, 0.0}) {
            SCOPED_TRACE(R);
            EXPECT_THROW(matching::exactOmega(15, lambda, R, X, 50, rod), rf::ArithmeticFault);
        }
    EXPECT_THROW(matching::exactOmega(15, lambda, 30.44, -30.44, 0, rod), rf::ArithmeticFault);   // Z0 = 0
    // With X 0 the conductance is 1/P; P below Z0 makes G/Z0 − G² negative, so no rod conductance
    // exists.
    EXPECT_THROW(matching::exactOmega(15, lambda, 10, 0, 50, rod), rf::ArithmeticFault);          // G > 1/Z0
}

TEST(MatchingCalc, FishboneElement)
{
    const struct {
        double f, d1, r2, k2, A;
    } cases[] = {
        {145, 8, 206.29, 0.933982, 3.08},
        {145, 70, 23.58, 0.83, 2.74},   // below the half-wave table: its first factor
        {1296.2, 5, 36.92, 0.8734, 0.32},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        // This function uses the rounded speed of light, unlike the gamma and omega cases.
        const auto e = matching::fishboneElement(matching::wavelength(matching::kLightRounded, c.f), c.d1);
        // r1 and k1 are the same for every frequency and diameter listed.
        EXPECT_NEAR(e.r1, 192.67, 5e-3);
        EXPECT_NEAR(e.k1, 0.933974, 5e-7);
        EXPECT_NEAR(e.r2, c.r2, 5e-3);
        EXPECT_NEAR(e.k2, c.k2, 5e-5);
        EXPECT_NEAR(e.A, c.A, 5e-3);
    }
    // A zero conductor diameter is refused.
    EXPECT_THROW(matching::fishboneElement(2.069, 0), rf::ArithmeticFault);
}

TEST(MatchingCalc, RuleOfThumbRod)
{
    // Bmin 0.04·λ = 0.04·21.11 = 0.8445 and Bmax 0.05·λ = 1.0556; spacing 0.1478 is 0.007·λ; d2
    // runs from d1/4 to d1/2, here 7.5 to 15.
    const auto g = matching::ruleOfThumbRod(299.8 / 14.2, 30, 0.04, 0.05);
    EXPECT_DOUBLE_EQ(g.d2Min, 7.5);
    EXPECT_DOUBLE_EQ(g.d2Max, 15);
    EXPECT_NEAR(g.spacing, 0.1478, 5e-5);
    EXPECT_NEAR(g.Bmin, 0.8445, 5e-5);
    EXPECT_NEAR(g.Bmax, 1.0556, 5e-5);
}

// 120·acosh(S/d): the hairpin, beta tubes and line section.
TEST(MatchingCalc, TwoWireLine)
{
    // For example, 120·acosh(50/3) = 120·acosh(16.67) ≈ 420.68, the Zγ caption of Form165.
    EXPECT_NEAR(matching::twoWireImpedance(50, 3), 420.68, 5e-3);
    EXPECT_NEAR(matching::twoWireImpedance(100, 10), 359.19, 5e-3);
    EXPECT_NEAR(matching::twoWireImpedance(62.4918, 3.175), 440.67, 5e-3);
    // Touching conductors give acosh(1) = 0 exactly; a spacing below the diameter, or a zero
    // diameter, faults.
    EXPECT_DOUBLE_EQ(matching::twoWireImpedance(3.175, 3.175), 0);   // conductors touching
    EXPECT_THROW(matching::twoWireImpedance(3, 3.175), rf::ArithmeticFault);
    EXPECT_THROW(matching::twoWireImpedance(3, 0), rf::ArithmeticFault);
}

TEST(MatchingCalc, ShuntReactanceAndStub)
{
    // Both values agree with Z0·√(R/(Z0 − R)): 50·√(20/30) = 40.82. R = Z0 leaves a zero
    // denominator and faults.
    EXPECT_NEAR(matching::shuntReactance(50, 20), 40.82, 5e-3);
    EXPECT_NEAR(matching::shuntReactance(50, 35), 76.38, 5e-3);
    // The inputs chain the cases above: 40.8248 is the unrounded first reactance and 359.187 is
    // twoWireImpedance(100, 10).
    EXPECT_NEAR(matching::shortedStubLength(299.8 / 14.2, 40.8248, 359.187), 0.380, 5e-4);
    EXPECT_THROW(matching::shuntReactance(50, 50), rf::ArithmeticFault);   // no shunt needed
}

TEST(MatchingCalc, HairpinWorkedExamples)
{
    const struct {
        double light, f, d1, d2, S, R, Z0;
        // Zg is twoWireImpedance(S, d2), and Xd agrees with √(R·(Z0 − R)): √(20·30) = 24.49 and
        // √(15·35) = 22.91.
        double L, M, A, Zg, Xd;
    } cases[] = {
        {300, 29.3, 10, 3, 50, 20, 50, 0.2218, 0.1540, 4.8615, 420.68, 24.49},
        {299.8, 144.3, 2.5, 2.5, 25, 15, 50, 0.03610, 0.02936, 0.9813, 359.19, 22.91},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        const auto h = matching::hairpin(c.light, c.f, c.d1, c.d2, c.S, c.R, c.Z0);
        EXPECT_NEAR(h.L, c.L, 5e-5);
        EXPECT_NEAR(h.M, c.M, 5e-5);
        EXPECT_NEAR(h.A, c.A, 5e-4);
        EXPECT_NEAR(h.Zgamma, c.Zg, 5e-3);
        EXPECT_NEAR(h.Xd, c.Xd, 5e-3);
        EXPECT_NEAR(h.swr, 1, 1e-12);
    }
}

TEST(MatchingCalc, ULoop)
{
    // The loop is λ·vf/2 with λ in cm: 29980/144 = 208.19 and 208.19·0.66/2 = 68.70. With vf 1
    // that gives 104.10, which is Form169's caption.
    EXPECT_NEAR(matching::uLoopLength(29980 / 144.0, 0.66), 68.704, 5e-4);
    EXPECT_NEAR(matching::uLoopLength(299.8 / 144.3 * 100, 1), 103.88, 5e-3);
}

} // namespace
