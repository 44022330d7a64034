// Γ attenuator: worked examples, input checks, the refused vanishing
// attenuation and the clear button that keeps the third value.
#include "tests/pages/baluns_filters/attenuator_cases.h"

#include <gtest/gtest.h>

#include <cmath>

using rftest::PageDriver;

namespace {

using namespace attenuator_cases;
using Form8000CAttenuatorsLTest = PageTest;

// Label1, Label2, Label3 afterwards: R1, R2 and the third value.
using Case = DesignCase<3>;

// From the page as it opens (50 Ω, 10 dB). Values from k = 10^(−a/20),
// R1 = Z(1−k), R2 = Z(Z/R1 − 1), third = Z(Z/R1 + 1).
const Case kCases[] = {
    {"at load", nullptr, nullptr, nullptr, "34.2 Ω", "23.1 Ω", "123.1 Ω"},
    {"6 dB", "50", "6", nullptr, "24.9 Ω", "50.2 Ω", "150.2 Ω"},
    {"75 Ω, 20 dB", "75", "20", nullptr, "67.5 Ω", "8.3 Ω", "158.3 Ω"},
    {"600 Ω, 3 dB", "600", "3", nullptr, "175.2 Ω", "1454.4 Ω", "2654.4 Ω"},
    {"Z = 0, a = 0: Z first", "0", "0", kZMessage, "34.2 Ω", "23.1 Ω", "123.1 Ω"},
    {"a negative", "50", "-3", kLossMessage, "34.2 Ω", "23.1 Ω", "123.1 Ω"},
    // 10^(−a/20) is exactly 1: R1 = 0 and Z/R1 would divide by zero.
    {"a vanishing", "50", "1e-17", kLossMessage, "34.2 Ω", "23.1 Ω", "123.1 Ω"},
    // k = 10^(−a/20) underflows to 0: all of Z in series, no shunt, 2Z.
    // The check for a vanishing attenuation must not overflow on 10^(+a/20).
    {"6200 dB", "50", "6200", nullptr, "50.0 Ω", "0.0 Ω", "100.0 Ω"},
    {"10000 dB", "50", "10000", nullptr, "50.0 Ω", "0.0 Ω", "100.0 Ω"},
    {"1e300 dB", "75", "1e300", nullptr, "75.0 Ω", "0.0 Ω", "150.0 Ω"},
};

TEST_F(Form8000CAttenuatorsLTest, ExamplesAndMessages)
{
    ASSERT_EQ(std::pow(10.0, -1e-17 / 20), 1.0);
    designCases("Form8000CAttenuatorsL", kCases, true);
}

TEST_F(Form8000CAttenuatorsLTest, ClearKeepsTheThirdValue)
{
    PageDriver d("Form8000CAttenuatorsL");
    d.press("Command2");
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    EXPECT_TRUE(d.caption("Label2").isEmpty());
    EXPECT_EQ(d.caption("Label3").toStdString(), "123.1 Ω");
}

TEST_F(Form8000CAttenuatorsLTest, ToolTipOnTheResistanceAndItsCaption)
{
    PageDriver d("Form8000CAttenuatorsL");
    EXPECT_EQ(d.control("Text1").widget()->toolTip().toStdString(), "Αντισταση τερματισμου");
    EXPECT_EQ(d.control("Label5").widget()->toolTip().toStdString(), "Αντισταση τερματισμου");
    EXPECT_EQ(d.caption("Label5").toStdString(), "Αντισταση Z(Ω)=");
}

} // namespace
