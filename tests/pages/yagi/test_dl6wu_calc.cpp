// The DL6WU-type rules alone: the main designer's worked examples, the
// correction and its cap, the taper applied after the correction, what a
// design keeps from the one before it, and the long-Yagi uses of the same
// rules (untapered lengths, the b >= 15 beamwidth rule).
#include "pages/yagi/dl6wu_calc.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using dl6wu::Mounting;

QString f2(double v) { return rf::fmt(v, QStringLiteral("####0.00")); }
QString f1(double v) { return rf::fmt(v, QStringLiteral("####0.0")); }

dl6wu::MainDesign design(double f, double dmax, double dmin, double dboom, int n, Mounting m)
{
    return dl6wu::mainDesign({f, dmax, dmin, dboom, n, m}, dl6wu::MainDesign{});
}

TEST(Dl6wuCalc, MainDesignerWorkedExamples)
{
    const struct {
        const char *what;
        double f, dmax, dmin, dboom;
        int n;
        Mounting m;
        double c, taper;
        std::vector<const char *> lengths;   // L(R), L(DE), L(D1)
        const char *spacing, *boom, *phiE, *phiH;
        double gain;
    } cases[] = {
        {"start-up", 2450, 2, 2, 5, 2, Mounting::Insulated, 0, 1, {"5.46", "5.30", "5.06"}, "2.69", "2.69", "86.6",
         "101.6", 4.5},
        {"N 3, through in contact", 2450, 2, 2, 5, 3, Mounting::Full, 0.3202, 1, {"5.78", "5.62", "5.38"}, "2.45",
         "4.89", "66.9", "78.4", 6.74},
        {"N 3, on the boom or rings", 2450, 2, 2, 5, 3, Mounting::Half, 0.1601, 1, {"5.62"}, "2.45", "4.89", "66.9",
         "78.4", 6.74},
        {"boom 20, full correction capped", 2450, 2, 2, 20, 3, Mounting::Full, 1.3333, 1, {"6.80"}, "2.45", "4.89",
         "66.9", "78.4", 6.74},
        {"boom 20, half of the capped correction", 2450, 2, 2, 20, 3, Mounting::Half, 0.6667, 1, {}, "2.45", "4.89",
         "66.9", "78.4", 6.74},
        {"tapered", 144.3, 6, 4, 20, 5, Mounting::Half, 0.2655, 1.011, {"102.49", "99.48", "95.00"}, "41.55",
         "166.21", "50.4", "58.8", 9.2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = design(c.f, c.dmax, c.dmin, c.dboom, c.n, c.m);
        EXPECT_NEAR(r.c, c.c, 5e-5);
        EXPECT_NEAR(r.taper, c.taper, 5e-7);
        for (std::size_t k = 0; k < c.lengths.size(); ++k)
            EXPECT_EQ(f2(r.lengths[k]), QString::fromUtf8(c.lengths[k])) << "element " << k + 1;
        for (int j = 0; j < c.n - 1; ++j)
            EXPECT_EQ(f2(r.spacings[j]), QString::fromUtf8(c.spacing)) << "spacing " << j + 1;
        EXPECT_EQ(f2(r.boom), QString::fromUtf8(c.boom));
        EXPECT_EQ(r.n, c.n);
        EXPECT_DOUBLE_EQ(r.gain, c.gain);
        EXPECT_EQ(f1(r.phiE), QString::fromUtf8(c.phiE));
        EXPECT_EQ(f1(r.phiH), QString::fromUtf8(c.phiH));
    }
    const auto start = design(2450, 2, 2, 5, 2, Mounting::Insulated);
    EXPECT_NEAR(start.lambda, 12.2367, 5e-5);
    EXPECT_EQ(rf::fmt(start.band, QStringLiteral("####0.0 MHZ")), QStringLiteral("24.5 MHZ"));
    EXPECT_EQ(rf::fmt(start.tolerance, QStringLiteral("#####0.00 mm")), QStringLiteral("0.37 mm"));
}

// The reference designs: boom, spacings, gain and feed resistance of each
// count; the boom is the sum of the spacings except on the 15-element design.
TEST(Dl6wuCalc, ReferenceDesigns)
{
    const struct {
        int n;
        double boom, gain, R;
    } cases[] = {{2, 0.22, 4.5, 49},  {3, 0.4, 6.74, 22},   {4, 0.7, 9.1, 20},    {5, 0.8, 9.2, 19},
                 {6, 0.75, 10.5, 18}, {12, 2.2, 12.25, 17}, {15, 4.2, 14.2, 16}, {17, 3.2, 13.4, 15}};
    ASSERT_EQ(dl6wu::referenceDesigns().size(), std::size(cases));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        const dl6wu::ReferenceDesign *r = dl6wu::referenceDesign(c.n);
        ASSERT_NE(r, nullptr);
        EXPECT_DOUBLE_EQ(r->boomFactor, c.boom);
        EXPECT_DOUBLE_EQ(r->gainDbd, c.gain);
        EXPECT_DOUBLE_EQ(r->feedResistance, c.R);
        ASSERT_EQ(r->spacings.size(), std::size_t(c.n - 1));
        double sum = 0;
        for (double s : r->spacings)
            sum += s;
        EXPECT_NEAR(sum, c.n == 15 ? 4.204 : c.boom, 1e-12);
    }
    const std::vector<double> four = {0.2, 0.25, 0.25};
    EXPECT_EQ(dl6wu::referenceDesign(4)->spacings, four);
    EXPECT_DOUBLE_EQ(dl6wu::referenceDesign(15)->spacings[0], 0.2);
    EXPECT_DOUBLE_EQ(dl6wu::referenceDesign(15)->spacings[13], 0.308);
    EXPECT_EQ(dl6wu::referenceDesign(7), nullptr);
}

// The taper factor multiplies the corrected length: (bare + c)·T, not
// bare·T + c. A strong taper and a capped correction make the difference
// show in the second decimal.
TEST(Dl6wuCalc, TaperAppliesAfterTheCorrection)
{
    const auto r = design(2450, 20, 2, 20, 3, Mounting::Full);
    EXPECT_NEAR(r.taper, 1.198, 1e-12);
    EXPECT_NEAR(r.c, 20.0 / 10 / 1.5, 1e-12);
    const double bare = dl6wu::kReflectorFactor * r.formula.ratio(1) * r.lambda;
    EXPECT_NEAR(r.lengths[0], (bare + r.c) * r.taper, 1e-9);
    EXPECT_GT(std::abs(r.lengths[0] - (bare * r.taper + r.c)), 0.25);
    // Untapered elements (dmin = dmax) have T = 1.
    EXPECT_DOUBLE_EQ(design(2450, 3, 3, 5, 2, Mounting::Insulated).taper, 1.0);
}

// A design keeps from the one before what it does not set: the spacings
// beyond n − 1 (hidden rows), and with no mounting chosen the correction.
TEST(Dl6wuCalc, WhatADesignKeepsFromThePreviousOne)
{
    const auto seventeen = design(2450, 2, 2, 5, 17, Mounting::Full);
    auto three = dl6wu::mainDesign({144.3, 6, 4, 20, 3, Mounting::Insulated}, seventeen);
    EXPECT_EQ(f2(three.spacings[0]), QStringLiteral("41.55"));
    for (int j = 2; j < dl6wu::kSpacings; ++j)
        EXPECT_DOUBLE_EQ(three.spacings[j], seventeen.spacings[j]) << "spacing " << j + 1;
    EXPECT_EQ(three.c, 0);

    const auto noMounting = dl6wu::mainDesign({2450, 2, 2, 5, 2, Mounting::None}, seventeen);
    EXPECT_DOUBLE_EQ(noMounting.c, seventeen.c);
    EXPECT_EQ(f2(noMounting.lengths[0]), QStringLiteral("5.78"));   // L(R) with the kept 0.32 cm
    EXPECT_EQ(dl6wu::mainDesign({2450, 2, 2, 5, 2, Mounting::None}, {}).c, 0);
}

// The same rules on the long-Yagi page: one diameter, no taper, its own
// worked example (f 2450 MHz, 2 mm, boom 5 mm, through the boom in contact).
TEST(Dl6wuCalc, LongYagiWorkedExample)
{
    const double lambda = dl6wu::wavelengthCm(2450);
    EXPECT_NEAR(lambda, 12.23673, 5e-6);
    const auto formula = dl6wu::directorFormula(0.2 / lambda);
    EXPECT_NEAR(formula.A, -0.1840645, 5e-8);
    EXPECT_NEAR(formula.B, 0.0862553, 5e-8);
    EXPECT_NEAR(formula.ratio(1), 0.4138197, 5e-8);
    const double c = dl6wu::mountingCorrection(Mounting::Full, 5, lambda, 0);
    EXPECT_NEAR(c, 0.3201634, 5e-8);
    const char *expected[] = {"5.78", "5.62", "5.38", "5.31", "5.25", "5.18", "5.13", "5.08", "5.03",
                              "4.98", "4.94", "4.90", "4.86", "4.83", "4.80", "4.77", "4.74"};
    EXPECT_EQ(f2(dl6wu::cutLength(dl6wu::kReflectorFactor * formula.ratio(1), lambda, c)), expected[0]);
    EXPECT_EQ(f2(dl6wu::cutLength(dl6wu::kDrivenFactor * formula.ratio(1), lambda, c)), expected[1]);
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(f2(dl6wu::cutLength(formula.ratio(k), lambda, c)), expected[k + 1]) << "director " << k;
    // The cap: 1296 MHz, boom 15 mm: c0 = 1.39 cm would exceed 1.5 cm / 1.5.
    const double l1296 = dl6wu::wavelengthCm(1296);
    const double x = 1.5 / l1296;
    EXPECT_NEAR((12 * x * x + 0.15 * x) * l1296, 1.39, 5e-3);
    EXPECT_NEAR(dl6wu::mountingCorrection(Mounting::Full, 15, l1296, 0), 1.0, 1e-12);
    EXPECT_NEAR(dl6wu::mountingCorrection(Mounting::Half, 15, l1296, 0), 0.5, 1e-12);
    EXPECT_EQ(dl6wu::mountingCorrection(Mounting::Insulated, 15, l1296, 0.7), 0);
    EXPECT_EQ(dl6wu::mountingCorrection(Mounting::None, 15, l1296, 0.7), 0.7);
}

// φH equals φE from a boom of 15 λ on; below it the short-boom divisor holds.
// Gains are the long page's 7.8·log10(b) + 9.2.
TEST(Dl6wuCalc, BeamwidthsOnLongBooms)
{
    const struct {
        double b;
        const char *phiE, *phiH;
    } cases[] = {{0.24, "88.0", "103.2"},  {4.835, "27.3", "30.4"},  {13.635, "18.2", "18.5"},
                 {15.635, "17.3", "17.3"}, {18.035, "16.3", "16.3"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.b);
        const double phiE = dl6wu::beamwidthE(7.8 * std::log10(c.b) + 9.2);
        EXPECT_EQ(f1(phiE), QString::fromUtf8(c.phiE));
        EXPECT_EQ(f1(dl6wu::beamwidthH(phiE, c.b)), QString::fromUtf8(c.phiH));
    }
    EXPECT_EQ(dl6wu::beamwidthH(20, 15), 20);
    EXPECT_GT(dl6wu::beamwidthH(20, 14.999), 20);
}

} // namespace
