// Line, impedance and ground functions.

#include "lib/module1.h"
#include "tests/lib/lib_expect.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>
#include <functional>

using libtest::matchesDigits;

namespace {

// A call with no result, checked only for throwing rf::ArithmeticFault.
struct FaultCase {
    const char *name;
    std::function<void()> run;
};

// The spaces at the ends belong to the strings, and the shown message must match them exactly.
const QString kSwrTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");
const QString kSwrText = QStringLiteral(" Aλλαξτε δεδομενα ");

} // namespace

TEST(LineFunctions, WorkedExamples)
{
    EXPECT_TRUE(matchesDigits(WireImpedanceAboveGround(10, 2, 10), "537.77"));
    EXPECT_TRUE(matchesDigits(ShortedStubReactance(50, 2, 20), "36.327"));
    EXPECT_TRUE(matchesDigits(OpenStubReactance(50, 3, 1, 20), "68.819"));
}

TEST(LineFunctions, SwrOfALoad)
{
    struct Case {
        double Z0, R, X, swr;
    };
    // With 50 + 50j on 50 Ω, ρ = 50j / (100 + 50j) and |ρ| = 50/√12500 ≈ 0.4472, so the SWR is
    // 1.4472 / 0.5528 ≈ 2.618. With −25 Ω, ρ = −75/25 = −3, and (1 + 3)/(1 − 3) = −2.
    const Case cases[] = {
        {50, 50, 0, 1},        // matched
        {50, 100, 0, 2},
        {50, 25, 0, 2},
        {100, 50, 0, 2},       // Z0 and R interchangeable
        {50, 50, 50, 2.618033988749895},   // |ρ| = 1/√5
        {50, -25, 0, -2},      // a negative resistance gives a negative SWR
    };
    for (const auto &c : cases)
        EXPECT_NEAR(SwrFromImpedance(c.Z0, c.R, c.X), c.swr, 1e-12) << c.Z0 << ", " << c.R << ", " << c.X;
}

TEST(LineFunctions, SwrAsksForOtherDataWhenUndefined)
{
    rftest::expectMessage(kSwrTitle, kSwrText, rf::MsgResult::OK, rf::MsgIcon::Information);
    // Both loads give |ρ| = 1 (a pure reactance, then Z0 = 0), where the SWR has no finite value;
    // the message shows and 0 comes back.
    EXPECT_EQ(SwrFromImpedance(50, 0, 30), 0);
    rftest::expectMessage(kSwrTitle, kSwrText, rf::MsgResult::OK, rf::MsgIcon::Information);
    EXPECT_EQ(SwrFromImpedance(0, 50, 0), 0);
}

TEST(LineFunctions, ParallelRcToSeriesKeepsXpAndCsWithoutACapacitance)
{
    // At 7 MHz and 100 pF, Xp = −227.364 and Rs = 50 · 227.364² / (50² + 227.364²) = 2584700 /
    // 54194 ≈ 47.693. Xs = 50² · (−227.364) / 54194 ≈ −10.488, and Cs = 1/(2π · 7e6 · 10.488) F ≈
    // 2167.78 pF.
    ParallelRcToSeries(7, 50, 100);
    EXPECT_TRUE(matchesDigits(Xp, "-227.364"));
    EXPECT_TRUE(matchesDigits(Rs, "47.693"));
    EXPECT_TRUE(matchesDigits(Xs, "-10.488"));
    EXPECT_TRUE(matchesDigits(Cs, "2167.78"));

    const double xp = Xp, cs = Cs;
    // With C = 0, Rs and Xs come from Rp alone, while Xp and Cs keep the values from the 100 pF
    // call above.
    ParallelRcToSeries(7, 75, 0);
    EXPECT_EQ(Rs, 75);
    EXPECT_EQ(Xs, 0);
    EXPECT_EQ(Xp, xp);
    EXPECT_EQ(Cs, cs);
}

TEST(LineFunctions, ParallelRcToSeriesFaultKeepsWhatWasStored)
{
    ParallelRcToSeries(7, 50, 100);
    const double cs = Cs;

    // f = 0 fails at the first step: nothing changes.
    const double xp = Xp, rs = Rs;
    EXPECT_THROW(ParallelRcToSeries(0, 50, 100), rf::ArithmeticFault);
    EXPECT_EQ(Xp, xp);
    EXPECT_EQ(Rs, rs);

    // Rp = 0 fails at the last step: Xp, Rs and Xs are already new.
    EXPECT_THROW(ParallelRcToSeries(14, 0, 100), rf::ArithmeticFault);
    // At 14 MHz, Xp is half the 7 MHz value.
    EXPECT_TRUE(matchesDigits(Xp, "-113.682"));
    EXPECT_EQ(Rs, 0);
    EXPECT_EQ(Xs, 0);
    EXPECT_EQ(Cs, cs);
}

TEST(LineFunctions, RadialGroundLoss)
{
    struct Case {
        int16_t n;
        double ohms;
    };
    // n = 5 lies a quarter of the way from 31.8 towards 21.4, and n = 119 lies 55/56 of the way
    // from 5.9 at 64 radials to 4.1 at 120. Because n is int16_t, 32767 is the largest count that
    // can be passed.
    const Case cases[] = {
        {-5, 31.8}, {0, 31.8}, {1, 31.8}, {3, 31.8},   // fewer radials than the curve: its end value
        {4, 31.8},
        {5, 31.8 + (21.4 - 31.8) / 4},
        {10, 19.675},
        {64, 5.9},
        {119, 5.9 + 55 * (4.1 - 5.9) / 56},
        {120, 4.1},
        {121, 4.1}, {1000, 4.1}, {32767, 4.1},           // more radials: the end value again
    };
    for (const auto &c : cases)
        EXPECT_NEAR(RadialGroundLoss(c.n), c.ohms, 1e-12) << c.n << " radials";
}

TEST(LineFunctions, ShortMonopoleImpedance)
{
    ShortMonopoleImpedance(10, 20, 3.6);
    EXPECT_TRUE(matchesDigits(MonopoleR, "12.2956"));
    EXPECT_TRUE(matchesDigits(MonopoleX, "-743.107"));

    // A height of 0 stores R = 0 before the logarithm fails; X stays.
    const double x = MonopoleX;
    EXPECT_THROW(ShortMonopoleImpedance(0, 20, 3.6), rf::ArithmeticFault);
    EXPECT_EQ(MonopoleR, 0);
    EXPECT_EQ(MonopoleX, x);

    // f = 0 fails before anything is stored.
    ShortMonopoleImpedance(10, 20, 3.6);
    // The call before restores MonopoleR, so this check shows that f = 0 stores nothing.
    EXPECT_THROW(ShortMonopoleImpedance(10, 20, 0), rf::ArithmeticFault);
    EXPECT_TRUE(matchesDigits(MonopoleR, "12.2956"));
}

TEST(LineFunctions, ArithmeticFaults)
{
    const FaultCase cases[] = {
        {"wire L = 0", [] { WireImpedanceAboveGround(0, 2, 10); }},
        {"wire d = 0", [] { WireImpedanceAboveGround(10, 0, 10); }},
        {"wire on the ground (h = 0)", [] { WireImpedanceAboveGround(10, 2, 0); }},
        {"wire L < 0", [] { WireImpedanceAboveGround(-10, 2, 10); }},
        {"shorted stub lambda = 0", [] { ShortedStubReactance(50, 2, 0); }},
        {"open stub l1 = l2", [] { OpenStubReactance(50, 2, 2, 20); }},
        {"open stub lambda = 0", [] { OpenStubReactance(50, 3, 1, 0); }},
        {"monopole d = 0", [] { ShortMonopoleImpedance(10, 0, 3.6); }},
    };
    for (const auto &c : cases)
        EXPECT_THROW(c.run(), rf::ArithmeticFault) << c.name;
}
