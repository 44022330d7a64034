// The formulas of the line-made capacitor and coil, against the input
// reactance of an open (−j·Zo·cot θ) and a shorted (j·Zo·tan θ) line.
#include "pages/line_calculators/line_sections.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const double kPi = std::acos(-1.0);

TEST(LineSections, OpenSectionIsTheCapacitor)
{
    const auto s = line_sections::openSection(47, 29.3, 50, 0.66);
    EXPECT_NEAR(s.Xc, 115.57, 0.005);
    EXPECT_NEAR(s.theta, 0.4083, 0.00005);
    EXPECT_NEAR(s.lengthCm, 43.915, 0.001);
    // The open line's input reactance equals the capacitor's.
    EXPECT_NEAR(50 / std::tan(s.theta), s.Xc, 1e-9);
    // Electrical length back from the physical one: 2π·l/(Vf·λ).
    EXPECT_NEAR(2 * kPi * (s.lengthCm / 100) / (0.66 * 300 / 29.3), s.theta, 1e-12);
    EXPECT_NEAR(line_sections::openSectionLimitCm(29.3), 168.94, 0.005);
}

TEST(LineSections, ShortSectionIsTheCoil)
{
    const struct {
        double L, XL, cm, degrees;
    } cases[] = {{0.01098, 10.0035, 4.2914, 11.3137}, {1, 911.0619, 32.9464, 86.8587}};
    for (const auto &c : cases) {
        const auto s = line_sections::shortSection(c.L, 145, 50, 0.66);
        EXPECT_NEAR(s.XL, c.XL, 5e-5) << c.L;
        EXPECT_NEAR(s.lengthCm, c.cm, 5e-5) << c.L;
        EXPECT_NEAR(s.degrees, c.degrees, 5e-5) << c.L;
        EXPECT_NEAR(50 * std::tan(s.theta), s.XL, 1e-9) << c.L;
    }
}

TEST(LineSections, QuickMethod) { EXPECT_NEAR(line_sections::cableLengthCm(50, 1.0105), 49.480, 0.001); }

} // namespace
