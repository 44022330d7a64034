// The formulas of the line-impedance pages, against worked values and the
// limits they must meet.
#include "pages/line_calculators/line_impedance.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace line_impedance;

// Each value is computed while the table is built, and the loop compares it with a tolerance of
// 5e-4 times the larger of 1 and the expected value: 600.219 may be off by 0.30, while 0.34203 may
// be off by only 0.0005.
TEST(LineImpedanceFormulas, WorkedValues)
{
    const struct {
        const char *what;
        double value, expected;
    } cases[] = {
        {"coax 1/3.6 mm, vf 0.66", coaxImpedance(1, 3.6, 0.66), 50.725},
        {"coax cut-off, εr 2.296", coaxCutoffGHz(1, 3.6, permittivityFromVelocity(0.66)), 24.603},
        {"vf of εr 2.25", velocityFromPermittivity(2.25), 2.0 / 3},
        {"two-wire 1.91 mm, 142 mm", twoWireImpedance(1.91, 1.91, 142, 1), 600.219},
        {"two-wire 1.5 mm, 120 mm", twoWireImpedance(1.5, 1.5, 120, 1), 609.016},
        {"two-wire 1 and 3 mm, 10 mm", twoWireImpedance(1, 3, 10, 1), 292.049},
        {"square approx 5/50", squareLineApprox(5, 50, 1), 147.992},
        {"square accurate 5/50", squareLineAccurate(5, 50, 1), 141.695},
        {"square accurate εr 4", squareLineAccurate(5, 50, 4), 70.847},
        {"rectangular 100x50, 10x5", rectangularLineImpedance(100, 50, 10, 5, 1), 138.155},
        {"λ/4 at 144.725 MHz, vf 0.66", quarterWaveLength(144.725, 0.66), 0.34203},
        {"√(50·112.5)", quarterWaveImpedance(50, 112.5), 75},
        {"two sections 50/75 Ω at 145 MHz", twoSectionLength(145, 50, 75), 0.168585},
        {"λ at 2442 MHz, cm", wavelengthCm(2442), 12.2768},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.value, c.expected, 5e-4 * std::max(1.0, std::fabs(c.expected))) << c.what;
}

// Checks properties that hold whatever the worked numbers are: the equal-impedance limit, order
// independence and the thin-conductor limit.
TEST(LineImpedanceFormulas, LimitsAndSymmetry)
{
    // Equal impedances: 30°, a twelfth of the wavelength.
    EXPECT_NEAR(twoSectionLength(100, 50, 50), 3.0 / 12, 1e-12);
    // Swapping the two impedances must give the same length to within a few ulps, so the formula
    // has to treat both impedances alike.
    EXPECT_DOUBLE_EQ(twoSectionLength(145, 50, 300), twoSectionLength(145, 300, 50));
    // Two equal wires: 120·arcosh(S/d).
    EXPECT_NEAR(twoWireImpedance(2, 2, 10, 1), 120 * std::acosh(5.0), 1e-9);
    // With unequal wires, the two diameters are interchangeable as well.
    EXPECT_DOUBLE_EQ(twoWireImpedance(1, 3, 10, 1), twoWireImpedance(3, 1, 10, 1));
    // The corner corrections of the square line vanish for a thin conductor.
    EXPECT_NEAR(squareLineAccurate(1, 1000, 1) - 60 * std::log(1000.0), 6.48 - 2.34 - 0.48 - 0.12, 1e-6);
}

} // namespace
