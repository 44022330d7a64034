// The loaded short-vertical formulas without a window: conductor impedances,
// the loading inductance, the radiation resistances and their agreements,
// the hat capacitance, the faults they pass on, and the base matching,
// checked against the circuit it stands for.
#include "lib/module1.h"
#include "pages/hf_verticals/loaded_vertical_calc.h"
#include "platform/numbers.h"

#include <complex>
#include <functional>
#include <gtest/gtest.h>

namespace lv = loaded_vertical;

namespace {

TEST(LoadedVerticalCalc, ConductorImpedances)
{
    EXPECT_NEAR(lv::Zkat(1, 4), 60 * (std::log(1000.0) - 1), 1e-9);
    EXPECT_NEAR(lv::Zkat(1, 4), 354.47, 0.005);
    EXPECT_NEAR(lv::Zh(1, 4), 414.47, 0.005);
    // Zero where 4000·h/d = e (Zkat) or 1 (Zh), negative below: returned as is.
    EXPECT_NEAR(lv::Zkat(std::exp(1.0) / 4000, 1), 0, 1e-12);
    EXPECT_LT(lv::Zkat(1, 2000), 0);
    EXPECT_NEAR(lv::Zh(1, 4000), 0, 1e-12);
    // The upper section over a lower one: 60·ln(2000·(b/c)·√((4a + b)/(4a + 3b))).
    EXPECT_NEAR(lv::Zvnew(11.46, 4.7, 393), 60 * std::log(2000 * (4.7 / 393) * std::sqrt(50.54 / 59.94)), 1e-9);
}

TEST(LoadedVerticalCalc, LoadingInductance)
{
    // The base-loaded whip of 24 m, 250 mm at 1.83 MHz.
    Lamda = 0;
    EXPECT_NEAR(lv::LOneSection(1.83, 24, 250), 19.6769, 1e-4);
    EXPECT_DOUBLE_EQ(Lamda, 300 / 1.83);
    // The whip with its coil 1.5 m up at 3.7 MHz.
    Lamda = 0;
    EXPECT_NEAR(lv::LTwoSections(3.7, 1.5, 10, 1, 2), 217.7763, 1e-4);
    EXPECT_DOUBLE_EQ(Lamda, 300 / 3.7);
    // Most of a nearly λ/4 whip below the coil, the lower part thinner: the
    // lower section's reactance wins and the inductance comes out negative.
    EXPECT_LT(lv::LTwoSections(3.7, 18, 2, 1, 50), 0);
    // Open-end reactance on the base-loading page, shorted-end below a coil.
    const double lamda = 80, h = 5, Z = 400, theta = lv::kTwoPi * h / lamda;
    EXPECT_NEAR(lv::FX1(Z, h, lamda), Z * std::tan(theta), 1e-9);
    EXPECT_NEAR(lv::FX2(Z, h, lamda), Z / std::tan(theta), 1e-9);
    EXPECT_NEAR(lv::FX1OpenEnd(Z, h, lamda), Z / std::tan(theta), 1e-9);
}

TEST(LoadedVerticalCalc, BaseLoadingRadiationResistancesAgree)
{
    for (double lamda : {10.0, 81.08, 163.93}) {
        SCOPED_TRACE(lamda);
        EXPECT_NEAR(lv::RradKatwL(lamda, lamda / 8), 6.28, 0.005);
        EXPECT_NEAR(lv::RradLBasi(lamda, lamda / 8), lv::RradKatwL(lamda, lamda / 8), 1e-9);
        EXPECT_NEAR(lv::RradLBasi(lamda, 0.1 * lamda), lv::RradKatwL(lamda, 0.1 * lamda), 1e-9);
    }
}

// With H1 + H2 = λ/4 the current at the base is the full quarter-wave one,
// wherever the coil sits; the height and the angle forms agree.
TEST(LoadedVerticalCalc, CoilInTheMiddleOfAQuarterWave)
{
    const double lamda = 40;
    for (double share : {0.05, 0.3, 0.5, 0.9}) {
        SCOPED_TRACE(share);
        const double H1 = share * lamda / 4, H2 = lamda / 4 - H1;
        EXPECT_NEAR(lv::RradMesiLHeights(lamda, H1, H2), 36.6, 1e-9);
        EXPECT_NEAR(lv::RradMesiLAngles(lv::kTwoPi * H1 / lamda, lv::kTwoPi * H2 / lamda), 36.6, 1e-9);
    }
    // No lower section: 36.6·(1 − cos θ2)².
    EXPECT_NEAR(lv::RradMesiLHeights(lamda, 0, 3), 36.6 * std::pow(1 - std::cos(lv::kTwoPi * 3 / lamda), 2), 1e-12);
}

TEST(LoadedVerticalCalc, HatFormulas)
{
    // RradHat keeps its own wavelength.
    Lamda = 123;
    EXPECT_NEAR(lv::RradHat(1.83, 10), 36.6 * std::pow(std::sin(lv::kTwoPi * 10 / (300 / 1.83)), 2), 1e-12);
    EXPECT_DOUBLE_EQ(Lamda, 123);
    EXPECT_NEAR(lv::RradHatAnwL(lv::kHalfPi), 36.6, 1e-12);
    EXPECT_NEAR(lv::RradHatMesiL(0.3, 0.4, 0.2), 36.6 * std::pow(std::sin(0.3) + 1 - std::cos(0.6), 2), 1e-12);
    // A 10 m wire of 2 mm at 12 m: r = √(48² + 10²).
    const double r = std::sqrt(48.0 * 48 + 100);
    EXPECT_NEAR(lv::ChatAgwgou(10, 2, 10, 2), (1000.0 / 18) * 10 / std::log(2000 * 10 * ((r - 10) / (r + 10)) / 2), 1e-9);
}

// Where the classic run time stopped the formula, the fault reaches the caller.
TEST(LoadedVerticalCalc, FaultsPassToTheCaller)
{
    const std::pair<const char *, std::function<double()>> cases[] = {
        {"FX2 of a section of height 0", [] { return lv::FX2(300, 0, 80); }},
        {"L with no upper section", [] { return lv::LTwoSections(3.7, 1.5, 10, 0, 2); }},
        {"Zkat of a zero diameter", [] { return lv::Zkat(1, 0); }},
        {"Zkat of a zero height", [] { return lv::Zkat(0, 4); }},
        {"Zvnew of a zero diameter", [] { return lv::Zvnew(10, 5, 0); }},
        {"RradLBasi of height 0", [] { return lv::RradLBasi(80, 0); }},
        {"ChatAgwgou on the ground", [] { return lv::ChatAgwgou(10, 2, 0, 0); }},
        {"ChatAgwgou of a zero diameter", [] { return lv::ChatAgwgou(10, 0, 10, 2); }},
    };
    for (const auto &[what, formula] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THROW(formula(), rf::ArithmeticFault);
    }
    // Near a quarter wave the tangent is large but finite: no fault.
    EXPECT_GT(lv::FX1(300, 19.999999, 80), 1e8);
}

// The matched base seen from the cable: the whip R ∓ jXr in parallel with
// the shunt element. The shunt coil is an ideal reactance with its loss
// Q·Xp across it; the capacitor is lossless.
std::complex<double> matchedBase(lv::BaseMatch kind, const lv::BaseMatching &m, double Q)
{
    using C = std::complex<double>;
    if (kind == lv::BaseMatch::ShuntCoil)
        return 1.0 / (1.0 / C(m.R, -m.Xr) + 1.0 / C(0, m.Xshunt) + 1.0 / (Q * m.Xshunt));
    return 1.0 / (1.0 / C(m.R, m.Xr) + 1.0 / C(0, -m.Xshunt));
}

TEST(LoadedVerticalCalc, BaseMatchingPresentsTheLineImpedance)
{
    struct Case {
        double Rs, X, Q, Z0;
    } cases[] = {{18.98, 226.25, 150, 50}, {10.46, 1427.59, 300, 50}, {5, 800, 50, 75}, {0.8, 3000, 150, 50}};
    for (const Case &c : cases)
        for (lv::BaseMatch kind : {lv::BaseMatch::ShuntCoil, lv::BaseMatch::ShuntCapacitor}) {
            SCOPED_TRACE(testing::Message() << c.Rs << " " << c.X << (kind == lv::BaseMatch::ShuntCoil ? " coil" : " cap"));
            const std::optional<lv::BaseMatching> m = lv::baseMatching(kind, c.Rs, c.X, c.Q, c.Z0);
            ASSERT_TRUE(m);
            const std::complex<double> z = matchedBase(kind, *m, c.Q);
            EXPECT_NEAR(z.real(), c.Z0, 1e-6);
            EXPECT_NEAR(z.imag(), 0, 1e-6);
            EXPECT_NEAR(m->R, m->x / c.Q + c.Rs, 1e-12);
            // The coil shrinks the loading coil, the capacitor enlarges it.
            if (kind == lv::BaseMatch::ShuntCoil) {
                EXPECT_LT(m->x, c.X);
            } else {
                EXPECT_GT(m->x, c.X);
            }
        }
}

TEST(LoadedVerticalCalc, BaseMatchingWithoutASolution)
{
    // The base resistance already above the line impedance: no real root.
    EXPECT_FALSE(lv::baseMatching(lv::BaseMatch::ShuntCoil, 60.52, 5000, 150, 50));
    EXPECT_FALSE(lv::baseMatching(lv::BaseMatch::ShuntCapacitor, 60.52, 5000, 150, 50));
    // An absurd Q overflows the discriminant: a fault, not a "no match".
    EXPECT_THROW(lv::baseMatching(lv::BaseMatch::ShuntCoil, 18.98, 226.25, 1e300, 50), rf::ArithmeticFault);
}

} // namespace
