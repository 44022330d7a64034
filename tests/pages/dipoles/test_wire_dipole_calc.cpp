// The fixed-proportion wire antennas: each length against an independent
// derivation from its geometry, not against the page's constants.
#include "pages/dipoles/wire_dipole_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Zig-zag: six segments s of wire per leg span 0.19 λ, so each segment
// spans 0.19 λ / 6 and rises h = √(s² − (0.19 λ / 6)²); the wire per leg is
// 6·s = 0.29 λ.
TEST(WireDipoleCalc, ZigZagGeometryCloses)
{
    for (double f : {1.83, 3.75, 7.1, 14.2, 145.0}) {
        SCOPED_TRACE(f);
        const dipoles::ZigZagDipole z = dipoles::zigZagDipole(f);
        const double lambda = 300 / f;
        EXPECT_DOUBLE_EQ(z.lambda, lambda);
        EXPECT_NEAR(6 * z.segment, 0.29 * lambda, 1e-12 * lambda);
        EXPECT_NEAR(z.legWire, 6 * z.segment, 1e-12 * lambda);
        const double run = z.legSpan / 6;
        EXPECT_NEAR(z.height, std::sqrt(z.segment * z.segment - run * run), 1e-9 * lambda);
        EXPECT_NEAR(z.span, 2 * z.legSpan, 1e-12 * lambda);
        EXPECT_DOUBLE_EQ(z.halfSegment, z.segment / 2);
        // The tooth angle marked on the drawing: 2·atan(run / h) ≈ 82°.
        EXPECT_NEAR(2 * std::atan(run / z.height) * 180 / std::numbers::pi, 82, 0.5);
    }
}

// Meander: twelve runs and twelve steps of N per leg (24·N of wire over
// 12·N of span), the wire per leg 0.35 λ.
TEST(WireDipoleCalc, MeanderWireIsTwiceItsSpan)
{
    for (double f : {3.75, 7.1, 28.5}) {
        SCOPED_TRACE(f);
        const dipoles::MeanderDipole m = dipoles::meanderDipole(f);
        EXPECT_NEAR(24 * m.step, m.legWire, 1e-12 * m.lambda);
        EXPECT_NEAR(m.legWire, 0.35 * 300 / f, 1e-12 * m.lambda);
        EXPECT_NEAR(m.legSpan, 12 * m.step, 1e-12 * m.lambda);
        EXPECT_NEAR(m.span, 2 * m.legSpan, 1e-12 * m.lambda);
        EXPECT_DOUBLE_EQ(m.halfStep, m.step / 2);
    }
}

TEST(WireDipoleCalc, LinearLoadingShortensTheLeg)
{
    const dipoles::LinearLoadedDipole d = dipoles::linearLoadedDipole(3.77);
    EXPECT_NEAR(d.fullLeg, 0.95 * (300 / 3.77) / 4, 1e-12);   // a quarter wave, 5 % short
    EXPECT_NEAR(d.twoWireLeg / d.fullLeg, 0.7, 1e-12);
    EXPECT_NEAR(d.threeWireLeg / d.fullLeg, 0.6, 1e-12);
    EXPECT_NEAR(d.spacing, 300 / 3.77 / 100, 1e-12);
}

// Bazooka: the overall length is 0.95 λ/2; the wire ends make up what the
// coax sections lack, so D = E − C whatever the velocity factor, and at
// vf = 0.95 the double Bazooka's section fills the whole dipole.
TEST(WireDipoleCalc, BazookaEndsMakeUpTheCoax)
{
    const struct {
        double f, vf;
    } cases[] = {{7.1, 0.66}, {14.2, 0.66}, {3.65, 0.8}, {28.5, 0.1}, {7.1, 0.95}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        const dipoles::BazookaDipole b = dipoles::bazookaDipole(c.f, c.vf);
        const double lambda = 300 / c.f;
        EXPECT_NEAR(b.A, 0.95 * lambda / 2, 1e-12 * lambda);
        EXPECT_NEAR(b.E, b.A / 2, 1e-12 * lambda);
        EXPECT_NEAR(b.C, c.vf * lambda / 4, 1e-12 * lambda);
        EXPECT_NEAR(b.B, 2 * b.C, 1e-12 * lambda);
        EXPECT_NEAR(b.D, b.E - b.C, 1e-12 * lambda);
        EXPECT_NEAR(b.A, b.B + 2 * b.D, 1e-12 * lambda);
    }
    const dipoles::BazookaDipole full = dipoles::bazookaDipole(7.1, 0.95);
    EXPECT_EQ(full.D, 0.0);   // exactly: "0." on the page, never "-0."
    EXPECT_EQ(full.B, full.A);
}

TEST(WireDipoleCalc, BentLegThirds)
{
    const dipoles::BentLegDipole b = dipoles::bentLegDipole(3.7);
    EXPECT_NEAR(b.AB + b.BG, 0.906 / 4 * 300 / 3.7, 1e-12);
    EXPECT_NEAR(b.AB, 2 * b.BG, 1e-12);
}

TEST(WireDipoleCalc, ZeppAndFullWaveFractions)
{
    const dipoles::ExtendedZepp z = dipoles::extendedZepp(3.7);
    EXPECT_NEAR(z.leg, 0.64 * z.lambda, 1e-12);
    EXPECT_NEAR(z.overall, 2 * z.leg, 1e-12);
    EXPECT_NEAR(z.half, 2 * z.quarter, 1e-12);
    const dipoles::FullWaveWire w = dipoles::fullWaveWire(14.2);
    EXPECT_NEAR(w.wire / w.lambda, 0.951, 1e-12);
    EXPECT_NEAR(w.longSide + w.shortSide, w.wire, 1e-12);
    EXPECT_NEAR(w.longSide, 3 * w.shortSide, 1e-12);
}

TEST(WireDipoleCalc, SpiralTableHasFourPairsEachHalfTheLast)
{
    ASSERT_EQ(dipoles::kSpiralDipoles.size(), 4u);
    EXPECT_STREQ(dipoles::kSpiralDipoles[0].bands, "160m/80m");
    EXPECT_STREQ(dipoles::kSpiralDipoles[3].bands, "20m/10m");
    for (const dipoles::SpiralDipole &p : dipoles::kSpiralDipoles) {
        SCOPED_TRACE(p.bands);
        EXPECT_DOUBLE_EQ(p.C * 2, p.B);   // the inner wire runs down the middle
        EXPECT_GT(p.G, p.E);              // the f1 bar sits further out than the f2 bar
    }
}

} // namespace
