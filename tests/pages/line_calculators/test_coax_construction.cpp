// The coaxial-construction formulas at the page's example line (14 / 32.2 /
// 35 mm copper, air, 1296.2 MHz) and their physical limits.
#include "pages/line_calculators/coax_construction.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace coax_construction;

namespace {

TEST(CoaxConstruction, ExampleLine)
{
    const double er = 1.00054, f = 1296.2;
    EXPECT_NEAR(Z0c(14, 32.2, er), 49.961, 0.0005);
    EXPECT_NEAR(Capacity(14, 32.2, er) * 1e12, 66.737, 0.0005);
    EXPECT_NEAR(Inductancy(14, 32.2) * 1e9, 166.582, 0.0005);
    const double delta = sk(f, 0.999991, 1.673);
    EXPECT_NEAR(delta * 1e6, 1.808, 0.0005);
    const SkinArea inner = InnerSkinArea(14, delta, 1.673);
    const SkinArea outer = OuterSkinArea(32.2, 35, delta, 1.673);
    EXPECT_NEAR(inner.A * 1e6, 0.079505974, 5e-10);
    EXPECT_NEAR(outer.A * 1e6, 0.182931529, 5e-10);
    EXPECT_NEAR(inner.R, 0.21042, 0.00001);
    EXPECT_NEAR(outer.R, 0.09145, 0.00001);
    // Losses change the impedance only in the sixth digit.
    const double G = Capacity(14, 32.2, er) * 0.0001;
    EXPECT_NEAR(Z0New(f, inner.R + outer.R, Inductancy(14, 32.2), G, Capacity(14, 32.2, er)), 49.961, 0.0005);
}

// Without losses Z0New is √(L/C), the lossless impedance.
TEST(CoaxConstruction, LosslessLimitAndSkinDepth)
{
    for (double er : {1.0, 2.1, 2.295}) {
        const double C = Capacity(3, 10, er), L = Inductancy(3, 10);
        EXPECT_NEAR(Z0New(100, 0, L, 0, C), Z0c(3, 10, er), 0.02) << er;
    }
    // δ falls as 1/√f; a conductor much thicker than δ carries its current
    // in a skin of about circumference · δ.
    EXPECT_NEAR(sk(100, 1, 1.673) / sk(400, 1, 1.673), 2, 1e-12);
    const double delta = sk(1000, 1, 1.673);
    EXPECT_NEAR(InnerSkinArea(10, delta, 1.673).A / (4 * std::atan(1.0) * 0.01 * delta), 1, 0.001);
}

} // namespace
