// Γ attenuator: worked examples, input checks, the refused vanishing
// attenuation and the clear button that keeps the third value.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <cmath>

using rftest::PageDriver;

namespace {

const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kZMessage = " Δωστε αντισταση εξοδου - εισοδου Z > 0 ";
const char *const kLossMessage = " Δωστε εξασθενιση α ";

class Form8000CAttenuatorsLTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

struct Case {
    const char *what;
    const char *z, *a;
    const char *message;
    const char *r1, *r2, *third;   // Label1, Label2, Label3
};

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
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form8000CAttenuatorsL");
        if (c.z)
            d.type("Text1", QString::fromUtf8(c.z));
        if (c.a)
            d.type("Text2", QString::fromUtf8(c.a));
        if (c.message)
            rftest::expectMessage(kTitle, QString::fromUtf8(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        const size_t before = rftest::messages().shown.size();
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size() - before, c.message ? 1u : 0u);
        EXPECT_EQ(d.caption("Label1").toStdString(), c.r1);
        EXPECT_EQ(d.caption("Label2").toStdString(), c.r2);
        EXPECT_EQ(d.caption("Label3").toStdString(), c.third);
    }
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
