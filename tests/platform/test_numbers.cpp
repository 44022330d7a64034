// The number functions the pages read inputs and write results with.
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

using rf::ArithmeticFault;

namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// ---- val --------------------------------------------------------------------

struct ValCase {
    const char *text;
    double expected;
};

class ValTable : public testing::TestWithParam<ValCase> {};

TEST_P(ValTable, ReadsTheLeadingNumber)
{
    const ValCase &c = GetParam();
    EXPECT_EQ(rf::val(QString::fromUtf8(c.text)), c.expected) << "text: \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Numbers, ValTable, testing::Values(
    // empty and non-numbers read 0
    ValCase{"", 0}, ValCase{"   ", 0}, ValCase{"-", 0}, ValCase{"+", 0}, ValCase{".", 0},
    ValCase{"-.", 0}, ValCase{"abc", 0}, ValCase{"x5", 0}, ValCase{"&H10", 0}, ValCase{"0x1F", 0},
    ValCase{"- 5", 0}, ValCase{"e5", 0}, ValCase{".e5", 0}, ValCase{"٣", 0},
    // plain numbers, blanks and signs
    ValCase{"5", 5}, ValCase{"  42", 42}, ValCase{"\t7", 7}, ValCase{"-3", -3}, ValCase{"+2.5", 2.5},
    ValCase{"007", 7}, ValCase{"0.1", 0.1}, ValCase{".5", 0.5}, ValCase{"5.", 5}, ValCase{"-.25", -0.25},
    // the number ends at the first character that cannot continue it
    ValCase{"2437MHz", 2437}, ValCase{"6.103 μΗ", 6.103}, ValCase{"12 34", 12}, ValCase{"1 000", 1},
    ValCase{"1.2.3", 1.2}, ValCase{"3d5", 3}, ValCase{"50Ω", 50},
    // a comma followed by a digit is a decimal separator, otherwise an end
    ValCase{"7,05", 7.05}, ValCase{"14,2", 14.2}, ValCase{"1,5 mm", 1.5}, ValCase{",5", 0.5},
    ValCase{"-0,75", -0.75}, ValCase{"7,", 7}, ValCase{"7, 8", 7}, ValCase{"1,2,3", 1.2},
    ValCase{"1.5,3", 1.5}, ValCase{",", 0},
    // exponents only when digits follow
    ValCase{"1e3", 1000}, ValCase{"1E-3", 0.001}, ValCase{"2.5E+2", 250}, ValCase{"1,5e2", 150},
    ValCase{"5.e3", 5000}, ValCase{"1.5e2cm", 150}, ValCase{"2e", 2}, ValCase{"2e+", 2},
    ValCase{"2E-x", 2}, ValCase{"2 e5", 2},
    // the largest double still reads; too small for a double reads 0
    ValCase{"1.7976931348623157e308", kMax}, ValCase{"-1.7976931348623157e308", -kMax},
    ValCase{"1e-999", 0}, ValCase{"-1e-999", 0}, ValCase{"0.000e999", 0}, ValCase{"0e5", 0},
    ValCase{"0.0001e-320", 0}));

// A number too large for a double is an overflow: reading it raises the
// arithmetic fault (the press shows the fault message and computes nothing);
// it is never read as the largest double or as infinity.
TEST(Val, ANumberTooLargeToReadIsAnArithmeticFault)
{
    for (const char *text : {"1e999", "-1e999", "1.8e308", "123456e99999999999999", "  2E+400 MHz", "1,5e309"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(rf::val(QString::fromUtf8(text)), ArithmeticFault);
    }
}

TEST(Val, ReadingLeavesNoFloatingPointFlag)
{
    // The handler dispatcher reports a raised overflow flag as a fault of
    // the page's formula; reading a number that is too small must not look
    // like one.
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(rf::val(QStringLiteral("1e-999")), 0.0);
    EXPECT_EQ(rf::val(QStringLiteral("1.7976931348623157e308")), kMax);
    EXPECT_THROW(rf::val(QStringLiteral("1e999")), ArithmeticFault);
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0);
}

// ---- numText ----------------------------------------------------------------

struct NumTextCase {
    double value;
    const char *expected;
};

class NumTextTable : public testing::TestWithParam<NumTextCase> {};

TEST_P(NumTextTable, WritesFifteenSignificantDigits)
{
    const NumTextCase &c = GetParam();
    EXPECT_EQ(rf::numText(c.value).toStdString(), c.expected) << "value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumTextTable, testing::Values(
    NumTextCase{0, "0"}, NumTextCase{-0.0, "0"}, NumTextCase{5.36, "5.36"}, NumTextCase{0.9466, "0.9466"},
    NumTextCase{-3, "-3"}, NumTextCase{50, "50"}, NumTextCase{100, "100"}, NumTextCase{1234567.5, "1234567.5"},
    NumTextCase{0.1 + 0.2, "0.3"}, NumTextCase{1.0 / 3, "0.333333333333333"},
    NumTextCase{2.0 / 3, "0.666666666666667"}, NumTextCase{12345.678901234567, "12345.6789012346"},
    // fixed form from 1e-4 up to 15 integer digits
    NumTextCase{0.0001, "0.0001"}, NumTextCase{-0.00012, "-0.00012"},
    NumTextCase{123456789012345, "123456789012345"},
    // exponent form outside that range, two exponent digits at least
    NumTextCase{1e-5, "1E-05"}, NumTextCase{1.5e20, "1.5E+20"}, NumTextCase{-2.5e-7, "-2.5E-07"},
    NumTextCase{1e15, "1E+15"}, NumTextCase{999999999999999.9, "1E+15"}, NumTextCase{1e100, "1E+100"},
    NumTextCase{1e-100, "1E-100"}, NumTextCase{kMax, "1.79769313486232E+308"},
    NumTextCase{5e-324, "4.94065645841247E-324"}));

TEST(NumText, NonFiniteIsAnArithmeticFault)
{
    EXPECT_THROW(rf::numText(kInf), ArithmeticFault);
    EXPECT_THROW(rf::numText(-kInf), ArithmeticFault);
    EXPECT_THROW(rf::numText(kNaN), ArithmeticFault);
}

// ---- fmt --------------------------------------------------------------------

struct FmtCase {
    double value;
    const char *mask;
    const char *expected;
};

class FmtTable : public testing::TestWithParam<FmtCase> {};

TEST_P(FmtTable, FormatsThroughTheMask)
{
    const FmtCase &c = GetParam();
    EXPECT_EQ(rf::fmt(c.value, QString::fromUtf8(c.mask)).toStdString(), c.expected)
        << "value " << c.value << " mask \"" << c.mask << "\"";
}

INSTANTIATE_TEST_SUITE_P(Numbers, FmtTable, testing::Values(
    // "0" always shown, "#" only when significant, the point always shown
    FmtCase{10, "####0.## m", "10. m"}, FmtCase{150, "####0.pF", "150.pF"}, FmtCase{0, "####0.## m", "0. m"},
    FmtCase{5.36, "####0.00 m", "5.36 m"}, FmtCase{0.5, "#.###", ".5"}, FmtCase{0.5, "0.000", "0.500"},
    FmtCase{0.5, "######.00", ".50"}, FmtCase{0, "#", ""}, FmtCase{7, "000", "007"},
    FmtCase{1.2, "#####.####0 m", "1.20000 m"}, FmtCase{1.23456, "#####.####0 m", "1.23456 m"},
    FmtCase{1.25, "####0.0#", "1.25"}, FmtCase{1.2, "####0.0#", "1.2"},
    // the integer part is never cut
    FmtCase{12345.678, "###.#", "12345.7"}, FmtCase{12345, "#0.0", "12345.0"},
    FmtCase{1e20, "####0.00", "100000000000000000000.00"},
    // rounding half away from zero on the 15-digit decimal form
    FmtCase{0.125, "0.00", "0.13"}, FmtCase{2.675, "####0.00", "2.68"}, FmtCase{1.005, "0.00", "1.01"},
    FmtCase{2.25, "0.0", "2.3"}, FmtCase{-1.25, "0.0", "-1.3"}, FmtCase{0.999, "0.00", "1.00"},
    FmtCase{99.995, "0.00", "100.00"}, FmtCase{9.5, "#", "10"}, FmtCase{1e-20, "0.00", "0.00"},
    // negatives: a leading sign, none for a value that rounds to zero
    FmtCase{-2.675, "0.00", "-2.68"}, FmtCase{-99.995, "#0.00", "-100.00"}, FmtCase{-0.5, "#.##", "-.5"},
    FmtCase{-0.004, "####0.00", "0.00"}, FmtCase{-0.0, "0.0", "0.0"}, FmtCase{-0.4, "#", ""},
    FmtCase{-5.36, "L = ####0.00 μH", "-L = 5.36 μH"},
    // thousands separators between placeholders only
    FmtCase{1234567.891, "#,###.##", "1,234,567.89"}, FmtCase{999.5, "#,##0", "1,000"},
    FmtCase{123, "#,###", "123"}, FmtCase{-1234.5, "#,##0.0", "-1,234.5"}, FmtCase{12.5, "####0.0 ,", "12.5 ,"},
    FmtCase{12.5, "####0.0  ,", "12.5  ,"},
    // percent multiplies by 100 and is shown
    FmtCase{0.256, "####0.00 %", "25.60 %"}, FmtCase{0.256, "##.0 %", "25.6 %"}, FmtCase{0.07, "0%", "7%"},
    FmtCase{0.12345, "####0.### %", "12.345 %"},
    // literal text, Greek units, digits and points inside the literal text
    FmtCase{5.36, "L = ####0.00 μH", "L = 5.36 μH"}, FmtCase{2.5, "####0.000 μΗ", "2.500 μΗ"},
    FmtCase{3, "####0.0 =E1", "3.0 =E1"}, FmtCase{1.5, "####0.## dbi στίς 10 μοίρες", "1.5 dbi στίς 10 μοίρες"},
    FmtCase{2.345, "####0.## dbi /10 μοιρες ", "2.35 dbi /10 μοιρες "},
    FmtCase{1.2, "####0.000 m = σβCu.λ/4", "1.200 m = σβCu.λ/4"},
    FmtCase{8.1, "####0.00 cm = 1.15*λ/2 ... ΠΡΟΣΟΧΗ ...", "8.10 cm = 1.15*λ/2 ... ΠΡΟΣΟΧΗ ..."},
    FmtCase{2, "####0.00 m >= h ... ΠΡΟΣΟΧΗ ...", "2.00 m >= h ... ΠΡΟΣΟΧΗ ..."},
    FmtCase{12, "####0 τεμαχ.", "12 τεμαχ."}, FmtCase{7.25, "*##0.## cm", "*7.25 cm"},
    FmtCase{45, "### στοιχεια", "45 στοιχεια"}, FmtCase{3.3, "####0.0)", "3.3)"},
    FmtCase{5, "abc", "abc"},
    // quoted text and the backslash escape are literal
    FmtCase{1.5, "\"#0\"0.0", "#01.5"}, FmtCase{2, "\\#0", "#2"}, FmtCase{1.5, "0.0\\%", "1.5%"},
    FmtCase{1.5, "0.0\" unterminated", "1.5 unterminated"},
    // an empty mask writes the number as numText does
    FmtCase{1234.5, "", "1234.5"}, FmtCase{1e-5, "", "1E-05"}));

TEST(Fmt, NonFiniteIsAnArithmeticFault)
{
    EXPECT_THROW(rf::fmt(kInf, QStringLiteral("####0.00")), ArithmeticFault);
    EXPECT_THROW(rf::fmt(kNaN, QStringLiteral("0")), ArithmeticFault);
    EXPECT_THROW(rf::fmt(kNaN, QString()), ArithmeticFault);
    // a finite value that the percent scaling overflows
    EXPECT_THROW(rf::fmt(1e307, QStringLiteral("0%")), ArithmeticFault);
}

// ---- cint / clng ------------------------------------------------------------

struct IntCase {
    double value;
    long long expected;
};

class CintTable : public testing::TestWithParam<IntCase> {};
class ClngTable : public testing::TestWithParam<IntCase> {};

TEST_P(CintTable, RoundsHalfToEven)
{
    EXPECT_EQ(rf::cint(GetParam().value), GetParam().expected) << "value " << GetParam().value;
}

TEST_P(ClngTable, RoundsHalfToEven)
{
    EXPECT_EQ(rf::clng(GetParam().value), GetParam().expected) << "value " << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Numbers, CintTable, testing::Values(
    IntCase{1.5, 2}, IntCase{2.5, 2}, IntCase{3.5, 4}, IntCase{-0.5, 0}, IntCase{-1.5, -2}, IntCase{-2.5, -2},
    IntCase{0.4999, 0}, IntCase{0.5001, 1}, IntCase{-0.6, -1}, IntCase{1.4, 1}, IntCase{-0.0, 0},
    IntCase{32767.4, 32767}, IntCase{-32768.5, -32768}, IntCase{-32767.6, -32768}));

INSTANTIATE_TEST_SUITE_P(Numbers, ClngTable, testing::Values(
    IntCase{1.5, 2}, IntCase{2.5, 2}, IntCase{-2.5, -2}, IntCase{-1.5, -2}, IntCase{40000.5, 40000},
    IntCase{2147483647.4, 2147483647}, IntCase{-2147483648.5, -2147483648LL}));

TEST(Cint, OutOfRangeOrNonFiniteIsAnArithmeticFault)
{
    for (double v : {32767.5, 32768.0, -32768.6, -40000.0, 1e10, kInf, -kInf, kNaN})
        EXPECT_THROW(rf::cint(v), ArithmeticFault) << "value " << v;
}

TEST(Clng, OutOfRangeOrNonFiniteIsAnArithmeticFault)
{
    for (double v : {2147483647.5, -2147483648.6, 1e10, -1e19, kInf, kNaN})
        EXPECT_THROW(rf::clng(v), ArithmeticFault) << "value " << v;
}

TEST(Cint, NaNRaisesNoFloatingPointFlag)
{
    // Only the fault is reported, not an extra invalid-operation flag.
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_THROW(rf::cint(kNaN), ArithmeticFault);
    EXPECT_EQ(std::fetestexcept(FE_INVALID), 0);
}

} // namespace
