// The T and Π networks' formulas, free of the pages: least Q on both sides
// of the match, the Q rules at their bounds, the Π variant table.
#include "pages/networks_1/networks_calc.h"

#include <cmath>
#include <gtest/gtest.h>

using networks::PiVariant;

TEST(NetworksCalcT, LeastQAndQRuleOnBothSides)
{
    EXPECT_DOUBLE_EQ(networks::tMinimumQ(0.5), 1);            // Rπ 50, Rk 100
    EXPECT_DOUBLE_EQ(networks::tMinimumQ(2), 1);              // Rπ 50, Rk 25
    EXPECT_DOUBLE_EQ(networks::tMinimumQ(5), 2);
    const struct {
        double Rp, Rk, Q;
        bool accepted;
    } cases[] = {
        {50, 25, 3, true},  {50, 25, 1, false}, {50, 25, 0.5, false}, {50, 25, 1.0001, true},
        {50, 100, 2, true}, {50, 100, 1, false}, {50, 100, 0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(networks::tQAccepted(c.Rp, c.Rk, c.Q), c.accepted) << c.Rp << " " << c.Rk << " " << c.Q;
}

TEST(NetworksCalcT, Reactances)
{
    const networks::TReactances t1 = networks::tNetwork(50, 25, 0, 3, false);
    EXPECT_DOUBLE_EQ(t1.X3, 75);
    EXPECT_DOUBLE_EQ(t1.X1, -50);
    EXPECT_DOUBLE_EQ(t1.X2, 100);
    const networks::TReactances t2 = networks::tNetwork(50, 100, -20, 2, true);
    EXPECT_DOUBLE_EQ(t2.X3, 220);
    EXPECT_DOUBLE_EQ(t2.X1, 500);
    EXPECT_DOUBLE_EQ(t2.X2, -150);
}

// Which way each element goes in each variant, and the example's reactances.
TEST(NetworksCalcPi, VariantTable)
{
    const struct {
        PiVariant v;
        double s1;
        bool x2Plus;
        double s3, X1, X2, X3;
    } cases[] = {
        {PiVariant::Pi1, -1, true, -1, -24.3975, 67.7826, -50},
        {PiVariant::Pi2, +1, false, +1, 24.3975, -67.7826, 50},
        {PiVariant::Pi3, -1, false, +1, -24.3975, -28.3712, 50},
        {PiVariant::Pi4, +1, true, -1, 24.3975, 28.3712, -50},
    };
    const networks::PiAntenna a = networks::piAntenna(50, 250, 0);
    for (const auto &c : cases) {
        const networks::PiSigns s = networks::piSigns(c.v);
        EXPECT_EQ(s.s1, c.s1);
        EXPECT_EQ(s.x2Plus, c.x2Plus);
        EXPECT_EQ(s.s3, c.s3);
        const networks::PiReactances r = networks::piNetwork(c.v, 50, a, 5);
        EXPECT_NEAR(r.X1, c.X1, 1e-4);
        EXPECT_NEAR(r.X2, c.X2, 1e-4);
        EXPECT_NEAR(r.X3, c.X3, 1e-9);
    }
}

TEST(NetworksCalcPi, AntennaAndQRule)
{
    const networks::PiAntenna a = networks::piAntenna(50, 250, -100);
    EXPECT_DOUBLE_EQ(a.Rpar, 290);
    EXPECT_DOUBLE_EQ(a.Xpar, -725);
    EXPECT_DOUBLE_EQ(a.Qk, 0.4);
    EXPECT_NEAR(networks::piMinimumQ(a.k), 2.1909, 1e-4);
    EXPECT_TRUE(networks::piQAccepted(5, 2, 0.4, -100));
    EXPECT_FALSE(networks::piQAccepted(2, 2, 0, 0));            // strict
    EXPECT_FALSE(networks::piQAccepted(2.0000005, 1, 2, -40));  // within 1e-6 of Qk
    EXPECT_TRUE(networks::piQAccepted(2.00001, 1, 2, -40));
    EXPECT_FALSE(networks::piQAccepted(0, 0, 0, 0));            // Rπ = Rk: Qc 0, Q must still exceed it
}
