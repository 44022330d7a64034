// The air-coil formulas on their own: each solved form of Wheeler's formula
// must give back what the forward formula was fed, and the line and loop
// formulas must agree with their textbook closed forms.
#include "pages/coils/aircoil_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Coil {
    double formerD, wireD, turns, pitch;   // cm, mm, —, wire diameters
};

const Coil kCoils[] = {{1, 1.785, 9, 2}, {5, 1, 11.8, 1}, {0.3, 0.5, 3.5, 1.5}, {12, 4, 40, 3}};

TEST(AirCoilCalc, WheelerSolvedFormsInvertTheForwardFormula)
{
    using namespace aircoil;
    for (const Coil &c : kCoils) {
        SCOPED_TRACE(testing::Message() << "dπ " << c.formerD << " dσ " << c.wireD << " N " << c.turns);
        const double D = meanDiameter(c.formerD, c.wireD);
        const double l = lengthFromPitch(c.turns, c.pitch, c.wireD);
        EXPECT_NEAR(pitchFromLength(l, c.wireD, c.turns), c.pitch, 1e-12);
        const double L = solenoidInductance(D, c.turns, l);
        EXPECT_NEAR(turnsForLength(L, D, l), c.turns, 1e-9 * c.turns);
        EXPECT_NEAR(turnsForPitch(L, D, c.wireD, c.pitch), c.turns, 1e-9 * c.turns);
        EXPECT_NEAR(meanDiameterFor(L, c.turns, l), D, 1e-9 * D);
        EXPECT_NEAR(lengthFor(L, c.turns, D), l, 1e-9 * l);
    }
}

TEST(AirCoilCalc, WireLengthIsAHelixWithTheWorkshopPi)
{
    // Close-wound (axial advance of one wire per turn): 10 turns of
    // circumference 3.14·D and advance 0.2 cm.
    const double D = 2.2, wire = 2;
    const double l = aircoil::lengthFromPitch(10, 1, wire);
    EXPECT_NEAR(aircoil::solenoidWireLength(D, 10, l, wire), std::hypot(3.14 * D, 0.2) * 10 / 100, 1e-12);
}

TEST(AirCoilCalc, TwoWireLineImpedanceIsTheArcosh)
{
    for (double ratio : {1.001, 1.5, 20.0, 1000.0})
        EXPECT_NEAR(aircoil::twoWireImpedance(ratio * 3, 3), 120 * std::acosh(ratio), 1e-6) << ratio;
}

TEST(AirCoilCalc, HairpinStaysShorterThanAQuarterWave)
{
    const double f = 29.3, z0 = aircoil::twoWireImpedance(100, 5);
    const double quarterWave = 300 / f / 4 * 1000;   // mm
    for (double L : {0.01, 10.0, 1e3, 1e6}) {
        SCOPED_TRACE(L);
        const double M = aircoil::hairpinLength(f, L, z0);
        EXPECT_GT(M, 0);
        EXPECT_LT(M, quarterWave);
        EXPECT_NEAR(aircoil::hairpinInductance(f, M, z0), L, 1e-6 * L);
    }
    // Between λ/4 and λ/2 the shorted section is capacitive.
    EXPECT_LT(aircoil::hairpinInductance(f, 1.5 * quarterWave, z0), 0);
}

TEST(AirCoilCalc, SingleTurnsOfTheExample)
{
    // 50 mm turn of 2 mm wire, in cm.
    EXPECT_NEAR(aircoil::circularTurnInductance(5, 0.2), 0.1036796, 1e-7);
    EXPECT_NEAR(aircoil::squareTurnInductance(5, 0.2), 0.1263491, 1e-7);
}

TEST(AirCoilCalc, MultilayerTurnsSatisfyTheInductanceFormula)
{
    struct Case { double L, d1, d0; int n; };
    for (const Case &c : {Case{318, 2.5, 0.05, 10}, Case{318, 2.5, 0.05, 2}, Case{5, 0.6, 0.02, 7},
                          Case{20000, 4, 0.1, 30}}) {
        SCOPED_TRACE(testing::Message() << c.L << " µH, " << c.n << " layers");
        const aircoil::MultilayerCoil coil = aircoil::multilayerCoil(c.L, c.d1, c.d0, c.n);
        const double t = c.n * c.d0, Dm = c.d1 + t, w = (coil.turns / c.n + 1) * c.d0;
        EXPECT_DOUBLE_EQ(coil.thickness, t);
        EXPECT_DOUBLE_EQ(coil.meanD, Dm);
        EXPECT_NEAR(coil.length, w, 1e-12);
        const double L = Dm * Dm * coil.turns * coil.turns / (45.72 * Dm + 101.6 * w + 85.344 * t + 65.024 * t * w / Dm);
        EXPECT_NEAR(L, c.L, 1e-9 * c.L);
        EXPECT_NEAR(coil.ratio, Dm / w, 1e-12);
        EXPECT_NEAR(coil.wireLength, M_PI * Dm * coil.turns / 100, 1e-9);
        EXPECT_GT(coil.discriminant, 0);
    }
}

TEST(AirCoilCalc, PrintedInductorsOfTheDefaults)
{
    EXPECT_NEAR(aircoil::stripInductance(2, 5, 50), 0.0319055, 1e-7);
    EXPECT_NEAR(aircoil::wireOverPlaneInductance(40, 100, 4.42), 0.0642192, 1e-7);
    // The strip's bracket never falls below about 0.695: positive for any shape.
    for (double ratio : {0.001, 1.0, 1 / 0.2235, 100.0, 1e4})
        EXPECT_GT(aircoil::stripInductance(ratio, ratio, 1), 0) << ratio;
}

} // namespace
