// Numeric and utility functions: rounding, the zero-refusing logarithm, the
// inverse trigonometric functions, the reactance conversions, the line break,
// opening documents and the calculator.

#include "lib/module1.h"
#include "tests/lib/lib_expect.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>
#include <cfenv>
#include <functional>

using libtest::matchesDigits;

namespace {

// The expectation is compared with EXPECT_DOUBLE_EQ, so only a few units in the last place may
// differ.
struct ValueCase {
    const char *name;
    std::function<double()> run;
    double expected;
};

// The expectation is written as leading digits and checked with matchesDigits, to within one unit
// of the last stated place.
struct DigitsCase {
    const char *name;
    std::function<double()> run;
    const char *digits;
};

struct FaultCase {
    const char *name;
    std::function<void()> run;
};

} // namespace

TEST(NumericFunctions, RoundingTakesHalvesUpwards)
{
    // Halves go towards +∞: 2.25 gives 2.3 but −2.25 gives −2.2, and −0.05 gives 0.0. For 12.345,
    // Round1 is decided by the second decimal, 4, so it stays 12.3.
    const ValueCase cases[] = {
        {"Round1(0.05)", [] { return Round1(0.05); }, 0.1},
        {"Round1(-0.05)", [] { return Round1(-0.05); }, 0.0},
        {"Round1(-1.26)", [] { return Round1(-1.26); }, -1.3},
        {"Round1(12.345)", [] { return Round1(12.345); }, 12.3},
        {"Round1(2.25)", [] { return Round1(2.25); }, 2.3},
        {"Round1(-2.25)", [] { return Round1(-2.25); }, -2.2},
        {"Round2(0.125)", [] { return Round2(0.125); }, 0.13},
        {"Round2(-0.125)", [] { return Round2(-0.125); }, -0.12},
        // Applied to the binary value, a hair below −2.345: not −2.34.
        {"Round2(-2.345)", [] { return Round2(-2.345); }, -2.35},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(c.run(), c.expected) << c.name;
}

TEST(NumericFunctions, Log10VReplacesZeroInTheCallersVariable)
{
    double zero = 0;
    // Log10V takes a reference: a 0 is replaced by 1e-9 in the caller's variable, so the logarithm
    // is −9, while a non-zero argument is left as it is.
    EXPECT_DOUBLE_EQ(Log10V(zero), -9);
    EXPECT_EQ(zero, 1e-9);

    double hundred = 100;
    EXPECT_DOUBLE_EQ(Log10V(hundred), 2);
    EXPECT_EQ(hundred, 100);

    // A const or a temporary cannot be rewritten, yet it still reads as 1e-9 and gives −9.
    const double constZero = 0;   // a value the caller cannot lose
    EXPECT_DOUBLE_EQ(Log10V(constZero), -9);
    EXPECT_DOUBLE_EQ(Log10V(0.0), -9);
    EXPECT_DOUBLE_EQ(Log10V(1000 * 1), 3);   // temporaries of any number type
}

TEST(NumericFunctions, Log10VOnVariants)
{
    // A default Variant counts as 0 and becomes the number 1e-9.
    Variant empty;
    EXPECT_DOUBLE_EQ(Log10V(empty), -9);
    ASSERT_TRUE(empty.isNumber());
    EXPECT_EQ(empty.toDouble(), 1e-9);

    Variant zero = 0;
    EXPECT_DOUBLE_EQ(Log10V(zero), -9);
    EXPECT_EQ(zero.toDouble(), 1e-9);

    // Text that reads as a number is taken as 100 and keeps its text form.
    Variant text = QStringLiteral("100");
    EXPECT_DOUBLE_EQ(Log10V(text), 2);
    EXPECT_TRUE(text.isText());   // not rewritten when not 0
}

TEST(NumericFunctions, InverseTrigonometry)
{
    // Arccos(−0.5) = 2π/3 ≈ 2.0943951, an angle in the second quadrant rather than a negative one.
    const DigitsCase cases[] = {
        {"Arccos(0)", [] { return Arccos(0); }, "1.5707963"},
        {"Arccos(0.5)", [] { return Arccos(0.5); }, "1.0471975"},
        {"Arccos(-0.5) in the second quadrant", [] { return Arccos(-0.5); }, "2.0943951"},
        {"Arcsin(0.5)", [] { return Arcsin(0.5); }, "0.5235987"},
        {"Arcsin(-0.5)", [] { return Arcsin(-0.5); }, "-0.5235987"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(matchesDigits(c.run(), c.digits)) << c.name;
}

TEST(NumericFunctions, ReactanceConversions)
{
    const DigitsCase cases[] = {
        {"7 MHz, 100 pF", [] { return CapacitiveReactance(7, 100); }, "227.364"},
        {"7 MHz, -100 pF keeps the sign", [] { return CapacitiveReactance(7, -100); }, "-227.364"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(matchesDigits(c.run(), c.digits)) << c.name;

    // The formula is its own inverse: a reactance gives the capacitance back.
    EXPECT_NEAR(CapacitiveReactance(7, CapacitiveReactance(7, 100)), 100, 1e-12);
    EXPECT_NEAR(InductanceFromReactance(7, InductiveReactance(7, 2.2)), 2.2, 1e-12);
    // InductanceFromReactance is odd in its reactance: −88 Ω gives the negative of what +88 Ω
    // gives.
    EXPECT_NEAR(InductanceFromReactance(14, -88), -InductanceFromReactance(14, 88), 1e-15);
    EXPECT_DOUBLE_EQ(Cosh(0), 1);
}

TEST(NumericFunctions, ArithmeticFaultsStopTheCaller)
{
    // Declared outside the lambdas and captured by reference, so the check after the loop can see
    // that a throwing Log10V left −1 in place.
    double negative = -1;
    Variant notANumber = QStringLiteral("abc");
    // Arccos and Arcsin throw at ±1 as well as beyond, and Cosh(±800) and the two very large
    // products throw too.
    const FaultCase cases[] = {
        {"Arccos(1)", [] { Arccos(1); }},
        {"Arccos(-1)", [] { Arccos(-1); }},
        {"Arcsin(1)", [] { Arcsin(1); }},
        {"Arcsin(-1)", [] { Arcsin(-1); }},
        {"Arccos(1.5)", [] { Arccos(1.5); }},
        {"Arcsin(-2)", [] { Arcsin(-2); }},
        {"Log10V of a negative", [&] { Log10V(negative); }},
        {"Log10V of a text", [&] { Log10V(notANumber); }},
        {"Cosh(800)", [] { Cosh(800); }},
        {"Cosh(-800)", [] { Cosh(-800); }},
        {"CapacitiveReactance f = 0", [] { CapacitiveReactance(0, 100); }},
        {"CapacitiveReactance C = 0", [] { CapacitiveReactance(7, 0); }},
        {"InductanceFromReactance f = 0", [] { InductanceFromReactance(0, 50); }},
        {"InductiveReactance overflow", [] { InductiveReactance(1e300, 1e300); }},
        {"Round1 overflow", [] { Round1(1e308); }},
    };
    for (const auto &c : cases)
        EXPECT_THROW(c.run(), rf::ArithmeticFault) << c.name;
    EXPECT_EQ(negative, -1);
}

TEST(NumericFunctions, CrLfIsCarriageReturnThenLineFeed)
{
    const QString lineBreak = CrLf();
    ASSERT_EQ(lineBreak.size(), 2);
    EXPECT_EQ(lineBreak[0].unicode(), 13);
    EXPECT_EQ(lineBreak[1].unicode(), 10);
}

TEST(NumericFunctions, ShellOpenReportsNothing)
{
    // The stub records every path handed to the shell, opened documents in opened and started
    // programs in started; setting documentsOpen or programsStart to false makes that kind of
    // action fail.
    auto &shell = rftest::shellStub();
    ShellOpen(QStringLiteral("C:\\rf\\greek.txt"));
    shell.documentsOpen = false;
    ShellOpen(QStringLiteral("missing.pdf"));   // a failure shows no message
    EXPECT_EQ(shell.opened, QStringList({QStringLiteral("C:\\rf\\greek.txt"), QStringLiteral("missing.pdf")}));
    EXPECT_TRUE(shell.started.isEmpty());
}

TEST(NumericFunctions, ShellOpenOfABareProgramNameStartsItSilently)
{
    auto &shell = rftest::shellStub();
    ShellOpen(QStringLiteral("Calc.exe"));   // no such file: the desktop's calculator
    EXPECT_EQ(shell.started, QStringList{QStringLiteral("Calc.exe")});
    EXPECT_TRUE(shell.opened.isEmpty());
    shell.programsStart = false;
    ShellOpen(QStringLiteral("Calc.exe"));   // no calculator either: still no message
}

TEST(NumericFunctions, OpenCalculatorStartsCalcOrSaysItIsMissing)
{
    auto &shell = rftest::shellStub();
    OpenCalculator();
    EXPECT_EQ(shell.started, QStringList{QStringLiteral("Calc.exe")});

    shell.programsStart = false;
    // With the program start refused, OpenCalculator, unlike ShellOpen, shows the critical message
    // scripted here.
    rftest::expectMessage(
        QStringLiteral("ΠΡΟΣΟΧΗ"),
        QStringLiteral("Το αρχειο <<Calc.exe>> δεν υπαρχει μεσα στον φακελο της εφαρμογης ,αναζητηστετο και βαλτετο "),
        rf::MsgResult::OK, rf::MsgIcon::Critical);
    OpenCalculator();
}

// The handler dispatcher reports a fault when a handler leaves the
// floating-point division-by-zero, invalid or overflow flag raised, so the
// library's ordinary results, its edge values included, must raise none.
TEST(NumericFunctions, OrdinaryResultsRaiseNoFloatingPointFault)
{
    // Flags are cleared first, so the check at the end sees only what these calls raise.
    std::feclearexcept(FE_ALL_EXCEPT);
    double zero = 0;
    Variant empty;
    Log10V(zero);
    Log10V(empty);
    Round1(-0.05);
    // e^700 is about 1e304, still a finite double, unlike the 800 that throws above.
    Cosh(-700);
    Arccos(0.999999);
    // A diameter of 0 and an element 40 wavelengths thick reach the two capped ends of the fitted
    // length.
    HalfWaveElementLength(7, 0);
    HalfWaveElementLength(300, 40000);
    // At 15 MHz, λ/d is exactly 50, curve E's step, and then 40000, beyond its last point. The
    // half-wave ratio 1e9 and the Hentenna λ/d of 3e11 lie far past their tables.
    ShorteningFactorCurveE(15, 400);
    ShorteningFactorCurveE(15, 0.5);
    ShorteningFactorByHalfWaveRatio(1e9);
    HentennaFactor(1e-3, 1e-3);
    // 0 and the int16_t maximum, the two ends beyond the radial table.
    RadialGroundLoss(0);
    RadialGroundLoss(32767);
    // C = 0 and an inductance of 0 take the branches that work without a capacitance and without
    // an inductance.
    ParallelRcToSeries(7, 75, 0);
    CoilTurnsWheeler(0, 5.0, 1, 1);
    // Inexact and underflow flags are not checked; only division by zero, invalid and overflow
    // count.
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
}
