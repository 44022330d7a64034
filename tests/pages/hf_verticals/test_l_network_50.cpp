// The L network to 50 Ω shared by the inverted-L and linear-loading pages:
// its ranges with their exact borders, and that the elements it gives do
// transform the input resistance into 50 Ω.
#include "pages/hf_verticals/l_network_50.h"

#include <gtest/gtest.h>

#include <complex>

namespace {

using hf_verticals::LNetworkRange;
using hf_verticals::lNetworkRange;
using hf_verticals::lNetworkTo50;

TEST(LNetwork50, RangesAndTheirBorders)
{
    const struct {
        double Rin;
        LNetworkRange range;
    } cases[] = {
        {0.5, LNetworkRange::Below50},   {24.6, LNetworkRange::Below50},   {49.5, LNetworkRange::Below50},
        {49.500001, LNetworkRange::Matched}, {50, LNetworkRange::Matched}, {50.499999, LNetworkRange::Matched},
        {50.5, LNetworkRange::Above50},  {300, LNetworkRange::Above50},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Rin);
        EXPECT_EQ(lNetworkRange(c.Rin), c.range);
    }
}

// Below 50 Ω the series arm is on the antenna side, above 50 Ω the shunt
// arm: either way the antenna seen through the network is 50 + j0 Ω, for
// the low-pass (+jXse, −jXsh) and the high-pass (−jXse, +jXsh) version.
TEST(LNetwork50, ElementsMatchTheResistanceTo50Ohm)
{
    using C = std::complex<double>;
    for (double Rin : {2.0, 12.592, 24.6, 49.5, 50.5, 75.0, 600.0}) {
        SCOPED_TRACE(Rin);
        const auto n = lNetworkTo50(Rin, 1.8);
        for (double sign : {1.0, -1.0}) {
            const C series(0, sign * n.Xse), shunt(0, -sign * n.Xsh);
            const C z = Rin < 50 ? 1.0 / (1.0 / (Rin + series) + 1.0 / shunt) : 1.0 / (1.0 / Rin + 1.0 / shunt) + series;
            EXPECT_NEAR(z.real(), 50, 1e-9);
            EXPECT_NEAR(z.imag(), 0, 1e-9);
        }
    }
}

// The element values use the rounded factors 0.159 and 159000.
TEST(LNetwork50, ElementValuesWithThePublishedFactors)
{
    const auto n = lNetworkTo50(16, 2);   // Xse = √(800 − 256) = √544, Xsh = 800/√544
    const double xse = std::sqrt(544.0), xsh = 800 / xse;
    EXPECT_DOUBLE_EQ(n.Xse, xse);
    EXPECT_DOUBLE_EQ(n.Xsh, xsh);
    EXPECT_DOUBLE_EQ(n.Lse, 0.159 * xse / 2);
    EXPECT_DOUBLE_EQ(n.Csh, 159000 / 2 / xsh);
    EXPECT_DOUBLE_EQ(n.Lsh, 0.159 * xsh / 2);
    EXPECT_DOUBLE_EQ(n.Cse, 159000 / 2 / xse);
    const auto m = lNetworkTo50(100, 2);  // Xse = √(5000 − 2500) = 50, Xsh = 100
    EXPECT_DOUBLE_EQ(m.Xse, 50);
    EXPECT_DOUBLE_EQ(m.Xsh, 100);
    EXPECT_DOUBLE_EQ(m.Lse, 0.159 * 50 / 2);
    EXPECT_DOUBLE_EQ(m.Cse, 159000 / 2.0 / 50);
}

} // namespace
