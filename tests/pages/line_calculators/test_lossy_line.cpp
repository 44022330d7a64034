// The lossy-line formulas: reflection, input impedance on real and complex
// line impedances, SWR from a reflection magnitude, the total loss; their
// edge cases, and agreement with the textbook relations in complex numbers.
#include "pages/line_calculators/lossy_line.h"
#include "tests/pages/line_calculators/line_loss_cases.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace line_loss_test;
using namespace lossy_line;

namespace {

const double kPi = std::acos(-1.0);

struct ValueCase {
    const char *what;
    double value, expected;
};

TEST(LossyLine, EdgeCases)
{
    const Impedance quarter = Z1LossyLine(100, 0, 50, 0, kPi);
    const Impedance half = Z1LossyLine(30, -40, 50, 0, 2 * kPi);
    const Impedance matched = Z1LossyLine(50, 0, 50, 1.7, 12.3);
    const Impedance matchedArrl = Z1LossyLineARRL(50, -3, 50, 3, 1.7, 12.3);
    const ValueCase cases[] = {
        {"ReflectFactor matched", ReflectFactor(50, 50, 0), 0},
        {"ReflectFactor 100 on 50", ReflectFactor(50, 100, 0), 1.0 / 3},
        {"ReflectFactor pure reactance", ReflectFactor(50, 0, 50), 1},
        {"ReflectFactorARRL load equal to Zc", ReflectFactorARRL(50, 3, 50, -3), 0},
        {"StasimaARRL 0", StasimaARRL(0), 1},
        {"StasimaARRL 0.5", StasimaARRL(0.5), 3},
        {"StasimaARRL 1", StasimaARRL(1), 1e12},
        // A reflection above 1 on a lossy line's complex impedance: the
        // ratio of the standing wave stays positive.
        {"StasimaARRL 1.5", StasimaARRL(1.5), 5},
        {"lossless λ/4: R1", quarter.R, 25},
        {"lossless λ/4: X1", quarter.X, 0},
        {"lossless λ/2: R1", half.R, 30},
        {"lossless λ/2: X1", half.X, -40},
        {"matched load: R1", matched.R, 50},
        {"matched load: X1", matched.X, 0},
        {"matched on complex Zc: R1", matchedArrl.R, 50},
        {"matched on complex Zc: X1", matchedArrl.X, -3},
        {"loss 0: total loss whatever the load", totalLoss(powerRatio(0), 0.8), 0},
        {"matched load: total = matched loss", totalLoss(powerRatio(7.5), 0), 7.5},
        {"ratio 0 reads as 1e-9", totalLoss(0.5, 0.5), -90},
    };
    for (const ValueCase &c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-9 * std::max(1.0, std::fabs(c.expected))) << c.what;
}

TEST(LossyLine, LineQuantitiesOfTheStartUpOfTheFeedPage)
{
    const LineQuantities q = lineQuantities(2472, 30, 0.85, 12.57);
    EXPECT_NEAR(q.lambda, 300.0 / 2472, 1e-15);
    EXPECT_NEAR(q.degrees, 104696.470588, 1e-5);
    EXPECT_NEAR(q.Lm, 3.771, 1e-12);
    EXPECT_NEAR(q.twoAlphaD, 2 * 3.771 / 8.686, 1e-12);
    EXPECT_NEAR(q.twoBetaD, 2 * q.degrees / 180 * kPi, 1e-9);   // two-way
    // X0 = R0·α/β
    EXPECT_NEAR(lineReactance(75, q, 0.85), 75 * (0.1257 / 8.686) / (2 * kPi / (q.lambda * 0.85)), 1e-12);
}

// The input impedance agrees with Zc·(Z2 + Zc·tanh γd)/(Zc + Z2·tanh γd) on a
// real and on a complex line impedance.
TEST(LossyLine, InputImpedanceIsTheTextbookOne)
{
    struct Load {
        double R2, X2, Z0, X0, alphaD, betaD;
    };
    const Load loads[] = {{2, 400, 50, 0, 0.155, 3.4}, {200, -75, 75, 0, 0.02, 12.0}, {2, 400, 50, 0.57, 0.155, 1.71},
                          {75, 0, 50, 0.1, 1.2, 100.3}};
    for (const Load &l : loads) {
        const Complex expected = inputImpedance({l.R2, l.X2}, {l.Z0, -l.X0}, l.alphaD, l.betaD);
        const Impedance z = l.X0 == 0 ? Z1LossyLine(l.R2, l.X2, l.Z0, 2 * l.alphaD, 2 * l.betaD)
                                      : Z1LossyLineARRL(l.R2, l.X2, l.Z0, l.X0, 2 * l.alphaD, 2 * l.betaD);
        EXPECT_NEAR(z.R, expected.real(), 1e-9 * std::abs(expected)) << l.R2 << "+j" << l.X2;
        EXPECT_NEAR(z.X, expected.imag(), 1e-9 * std::abs(expected)) << l.R2 << "+j" << l.X2;
        const Complex Zc(l.Z0, -l.X0), Z2(l.R2, l.X2);
        EXPECT_NEAR(ReflectFactorARRL(l.Z0, l.X0, l.R2, l.X2), std::abs((Z2 - Zc) / (Z2 + Zc)), 1e-12);
    }
}

// The SWR of a reflection magnitude is the ratio of the maximum to the
// minimum of the standing wave 1 + Γ·e^(jθ), also for Γ above 1.
TEST(LossyLine, StasimaARRLIsTheRatioOfTheStandingWavePattern)
{
    for (double gamma : {0.2, 0.6, 1.0137466, 1.5, 3.0}) {
        const double pattern = standingWaveRatio(gamma);
        EXPECT_NEAR(StasimaARRL(gamma), pattern, 1e-4 * pattern) << "Γ = " << gamma;
    }
}

} // namespace
