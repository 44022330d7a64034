// Single-layer coil winding.

#include "lib/module1.h"
#include "tests/lib/lib_expect.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using libtest::matchesDigits;

TEST(CoilWinding, WorkedExamples)
{
    struct Case {
        double L, D, dw;
        int16_t p;
        const char *turns, *length, *wire;
    };
    const Case cases[] = {
        {10, 5, 1, 1, "11.8206", "1.28206", "1.89299"},
        {10, 5, 1, 2, "14.3375", "2.96749", "2.29618"},
        {0, 5, 1, 1, "0.000000", "0.100000", "0.000000"},   // no inductance: only the one wire diameter
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.L << " µH, p = " << c.p);
        double D = c.D;
        // D is passed by reference: the call writes the mean turn diameter back into it, and the
        // turns, coil length and wire length land in CoilN, CoilLength and CoilWireLength.
        CoilTurnsWheeler(c.L, D, c.dw, c.p);
        EXPECT_DOUBLE_EQ(D, c.D + c.dw / 10);   // the mean turn diameter comes back
        EXPECT_TRUE(matchesDigits(CoilN, c.turns));
        EXPECT_TRUE(matchesDigits(CoilLength, c.length));
        EXPECT_TRUE(matchesDigits(CoilWireLength, c.wire));
        // Wheeler's formula in cm gives the inductance back.
        const double Dm = c.D + c.dw / 10;
        // For the first case Dm = 5.1, and 5.1² · 11.8206² / (45.72 · 5.1 + 101.6 · 1.28206) =
        // 3634.4 / 363.4 ≈ 10, the inductance asked for.
        EXPECT_NEAR(Dm * Dm * CoilN * CoilN / (45.72 * Dm + 101.6 * CoilLength), c.L, 1e-9);
    }
}

TEST(CoilWinding, TemporaryDiameter)
{
    // A literal 5.0 stands where the other tests pass a variable, so the call must also accept a
    // temporary diameter.
    CoilTurnsWheeler(10, 5.0, 1, 1);
    EXPECT_TRUE(matchesDigits(CoilN, "11.8206"));
}

TEST(CoilWinding, NegativeInductanceKeepsThePreviousResults)
{
    CoilTurnsWheeler(10, 5.0, 1, 1);
    const double turns = CoilN, length = CoilLength, wire = CoilWireLength;

    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ Δ<0"),
                          QStringLiteral("Μη αποδεκτο αποτελεσμα , Αλλαξε την τελευταια εισαγωγη"),
                          rf::MsgResult::OK, rf::MsgIcon::Information);
    // Only D changes here; the three results stay as the 10 µH call above left them.
    double D = 5;
    CoilTurnsWheeler(-1, D, 1, 1);
    EXPECT_DOUBLE_EQ(D, 5.1);   // stored before the test
    EXPECT_EQ(CoilN, turns);
    EXPECT_EQ(CoilLength, length);
    EXPECT_EQ(CoilWireLength, wire);
}

TEST(CoilWinding, ZeroMeanDiameterIsAFault)
{
    CoilTurnsWheeler(10, 5.0, 1, 1);
    const double turns = CoilN;
    double D = 0;
    // With D = 0 and dw = 0 the mean diameter is 0, so the call throws and CoilN keeps the value
    // from the call before.
    EXPECT_THROW(CoilTurnsWheeler(10, D, 0, 1), rf::ArithmeticFault);
    EXPECT_EQ(CoilN, turns);
}
