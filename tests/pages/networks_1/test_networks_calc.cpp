// The L network's reactances, free of the page: the three arrangements and
// the two designs.
#include "pages/networks_1/networks_calc.h"

#include <gtest/gtest.h>

using networks::LArrangement;

TEST(NetworksCalc, LNetworkReactances)
{
    const struct {
        double Rp, Rk, Xk;
        bool highPass;
        LArrangement arrangement;
        double X1, X2;
    } cases[] = {
        // Across the antenna (Rp < Rk): Q = √3 either way.
        {50, 200, 0, false, LArrangement::AntennaSide, -115.4701, 86.6025},
        {50, 200, 0, true, LArrangement::AntennaSide, 115.4701, -86.6025},
        // Across the transmitter: the antenna reactance comes out of X2.
        {200, 50, 0, false, LArrangement::SourceSide, -115.4701, 86.6025},
        {200, 50, 30, false, LArrangement::SourceSide, -115.4701, 56.6025},
        {200, 50, 30, true, LArrangement::SourceSide, 115.4701, -116.6025},
        {100, 50, 50, false, LArrangement::SourceSide, -100, 0},
        // Equal resistances: only the series element, cancelling Xk.
        {50, 50, 30, false, LArrangement::SeriesOnly, 0, -30},
        {50, 50, -30, true, LArrangement::SeriesOnly, 0, 30},
        {50, 50, 0, false, LArrangement::SeriesOnly, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Rp << " " << c.Rk << " " << c.Xk << " " << c.highPass);
        const networks::LReactances r = networks::lNetwork(c.Rp, c.Rk, c.Xk, c.highPass);
        EXPECT_EQ(r.arrangement, c.arrangement);
        EXPECT_NEAR(r.X1, c.X1, 1e-4);
        EXPECT_NEAR(r.X2, c.X2, 1e-4);
    }
}

// With a reactive antenna across the shunt element, X1 ∥ (Rk + jXk) has the
// real part Rp and X2 cancels its imaginary part: the source sees Rp.
TEST(NetworksCalc, AntennaSideMatchesWithAReactiveAntenna)
{
    for (double Xk : {-80.0, -20.0, 0.0, 35.0, 120.0})
        for (bool highPass : {false, true}) {
            SCOPED_TRACE(testing::Message() << Xk << " " << highPass);
            const double Rp = 50, Rk = 300;
            const networks::LReactances r = networks::lNetwork(Rp, Rk, Xk, highPass);
            // (jX1)(Rk + jXk) / (Rk + j(Xk + X1)) + jX2
            const double den = Rk * Rk + (Xk + r.X1) * (Xk + r.X1);
            const double re = (-r.X1 * Xk * Rk + r.X1 * Rk * (Xk + r.X1)) / den;
            const double im = (r.X1 * Rk * Rk + r.X1 * Xk * (Xk + r.X1)) / den + r.X2;
            EXPECT_NEAR(re, Rp, 1e-9);
            EXPECT_NEAR(im, 0, 1e-9);
            EXPECT_EQ(r.X1 > 0, highPass);
        }
}
