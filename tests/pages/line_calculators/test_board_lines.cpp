// Formulas of the board-line pages and of the tapered two-wire line, and the
// tables of the four board structures (checks, bands), without a window.
#include "pages/line_calculators/board_lines.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace board_lines;

namespace {

TEST(BoardLines, DoubleSidedBoardFormulas)
{
    EXPECT_NEAR(stripOnBoard(2.8, 1.59, 4.8), 51.64, 0.005);
    EXPECT_NEAR(stripOnBoard(1, 1, 1), 133.29, 0.005);
    EXPECT_NEAR(wireOverPlane(40, 2, 2.55), 164.65, 0.005);
    EXPECT_NEAR(wireOverPlane(10.0001, 2, 1), 179.74, 0.005);
}

// The exact relation Z = 120·arcosh(a/d): the centres are never closer than
// one diameter, so the conductors never overlap; the wide-spacing form
// 276·log10(2a/d) gives 3.8 mm for 50 Ω and 5 mm conductors.
TEST(BoardLines, TwoWireSpacingIsExact)
{
    EXPECT_NEAR(twoWireSpacing(50, 5), 5.4400, 0.0005);
    EXPECT_NEAR(twoWireSpacing(120, 5), 7.7154, 0.0005);
    for (double z : {1.0, 10.0, 50.0, 83.0, 300.0})
        EXPECT_GT(twoWireSpacing(z, 5), 5.0) << z;
    // Back to the impedance through arcosh.
    EXPECT_NEAR(120 * std::acosh(twoWireSpacing(75, 3) / 3), 75, 1e-9);
    EXPECT_NEAR(twoWireSpacing(50, 10), 2 * twoWireSpacing(50, 5), 1e-12);
    EXPECT_NEAR(taperMinimumLength(300), 1000, 1e-9);
}

BoardInputs microstrip(double H, double T, double W, double er, double H1 = 0)
{
    BoardInputs in;
    in.H = H;
    in.T = T;
    in.W = W;
    in.er = er;
    in.H1 = H1;
    return in;
}

// Without the thick-strip check the logarithm of the microstrips turns
// negative (Zo −4.94 Ω, Co −10.81 pF/cm for T 4) or zero (a division by
// zero) and the checks pass all the same.
TEST(BoardLines, ThickStripIsRefusedByBothMicrostrips)
{
    const BoardInputs thick = microstrip(0.762, 4, 1.5, 4, 1.558);
    EXPECT_NEAR(compute(Structure::SurfaceMicrostrip, thick).Zo, -4.94, 0.005);
    EXPECT_NEAR(compute(Structure::SurfaceMicrostrip, thick).Co, -10.81, 0.005);
    for (Structure s : {Structure::SurfaceMicrostrip, Structure::EmbeddedMicrostrip}) {
        EXPECT_EQ(firstFailure(s, thick), Message::thick);
        // Exactly at the limit, 0.8·2.5 + 3.98 = 5.98·1.
        EXPECT_EQ(firstFailure(s, microstrip(1, 3.98, 2.5, 4, 2)), Message::thick);
        EXPECT_EQ(firstFailure(s, microstrip(1, 3.97, 2.5, 4, 2)), std::nullopt);
    }
    EXPECT_EQ(messageText(Message::thick), QStringLiteral(" Δωστε τα W , H  και Τ ωστε να ειναι 0.8*W+T < 5.98*H "));
    EXPECT_EQ(messageTitle(Message::thick, thick), QStringLiteral("ΠΡΟΣΟΧΗ "));
}

TEST(BoardLines, WidthMessageIsTitledWithTheLargestWidth)
{
    EXPECT_EQ(messageTitle(Message::wh, microstrip(0.762, 0, 0, 0)), QStringLiteral("2.29 mm > W"));
    EXPECT_EQ(messageTitle(Message::wh, microstrip(0, 0, 0, 0)), QStringLiteral("0.00 mm > W"));
    EXPECT_EQ(messageTitle(Message::er, microstrip(0.762, 0, 0, 0)), QStringLiteral("ΠΡΟΣΟΧΗ "));
}

// Band edges are strict and a later band replaces an earlier one; no band
// leaves the text empty.
TEST(BoardLines, AccuracyBands)
{
    const struct {
        Structure s;
        BoardInputs in;
        const char *zo, *co;
    } cases[] = {
        {Structure::SurfaceMicrostrip, microstrip(1, 0.01, 1.5, 4), "", "+/-10%"},
        {Structure::SurfaceMicrostrip, microstrip(1, 0.01, 1.2, 4), "+/-2%", ""},
        {Structure::SurfaceMicrostrip, microstrip(1, 0.01, 0.15, 4), "+/-5%", "+/-10%"},
        {Structure::SurfaceMicrostrip, microstrip(1, 0.01, 2.8, 4), "+/-15%", "+/-5%"},
        {Structure::SurfaceMicrostrip, microstrip(1, 0.01, 2, 4), "", ""},
        {Structure::EmbeddedMicrostrip, microstrip(1, 0.01, 0.5, 4, 2), "+/-20%", "+/-5%"},
        {Structure::EmbeddedMicrostrip, microstrip(1, 0.01, 2.5, 4, 2), "+/-30%", "+/-30%"},
        {Structure::EmbeddedMicrostrip, microstrip(1, 0.01, 1, 4, 2), "", ""},
        // A = W/(H−T), B = W/H.
        {Structure::CentredStripline, microstrip(10, 0.1, 0.4, 4), "+/-30%", "+/-100%"},
        {Structure::CentredStripline, microstrip(10, 0.1, 0.6, 4), "+/-2%", "+/-2%"},
        {Structure::CentredStripline, microstrip(10, 0.1, 3.4, 4), "+/-2%", "+/-2%"},
        {Structure::DualStripline, microstrip(10, 0.1, 0.3, 4), "+/-30%", "+/-80%"},
        {Structure::DualStripline, microstrip(10, 0.1, 0.6, 4), "+/-5%", "+/-5%"},
        {Structure::DualStripline, microstrip(10, 0.1, 2, 4), "+/-1%", "+/-10%"},
        {Structure::DualStripline, microstrip(10, 0.1, 3, 4), "+/-1%", "+/-12%"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.s) << " W " << c.in.W);
        const Accuracy a = accuracy(c.s, c.in);
        EXPECT_EQ(a.zo.toStdString(), c.zo);
        EXPECT_EQ(a.co.toStdString(), c.co);
    }
}

} // namespace
