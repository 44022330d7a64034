// Attenuation and impedance of given T and Π resistors: worked examples,
// the independent T and Π steps, and the page's own handling of extreme
// resistance ratios.
#include "platform/dispatch.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kChange = " Αλλαξτε τις αντιστασεις ";

class Form8000aTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

struct Case {
    const char *what;
    const char *r1, *r2, *r3, *r4;            // typed (nullptr: as loaded)
    std::vector<const char *> messages;       // in order
    const char *teeLoss, *teeZ, *piLoss, *piZ;   // Label1, Label9, Label3, Label11
};

// Each case starts from the page as it opens (26, 35.1, 71.2, 96.2 Ω). The
// other values are a = 20·log10(x + 1 + √(x(x+2))), Z = √(R1² + 2R1R2) for
// the T and Z = R4/√(2/x + 1) for the Π, x = series/shunt.
const Case kCases[] = {
    {"at load", nullptr, nullptr, nullptr, nullptr, {}, "10.01 db", "50.01 Ω", "10.01 db", "50.00 Ω"},
    {"6 dB designs of 8.1", "16.6", "66.9", "37.4", "150.5", {}, "6.00 db", "49.97 Ω", "6.00 db", "50.03 Ω"},
    {"decimal comma", "8,55", "4,99", nullptr, nullptr, {}, "14.38 db", "12.59 Ω", "10.01 db", "50.00 Ω"},
    {"R1 = 0: the Π still computed", "0", nullptr, "37.4", "150.5", {" Δωστε R1>0"},
     "10.01 db", "50.01 Ω", "6.00 db", "50.03 Ω"},
    {"R2 empty", nullptr, "", nullptr, nullptr, {" Δωστε R2>0"}, "10.01 db", "50.01 Ω", "10.01 db", "50.00 Ω"},
    {"R1 and R2 bad: R1 first", "-1", "0", nullptr, nullptr, {" Δωστε R1>0"},
     "10.01 db", "50.01 Ω", "10.01 db", "50.00 Ω"},
    {"R3 = 0: the T still computed", "16.6", "66.9", "0", nullptr, {" Δωστε R3>0"},
     "6.00 db", "49.97 Ω", "10.01 db", "50.00 Ω"},
    {"R4 = abc", nullptr, nullptr, nullptr, "abc", {" Δωστε R4>0"}, "10.01 db", "50.01 Ω", "10.01 db", "50.00 Ω"},
    {"both networks bad: two messages", "0", nullptr, "0", nullptr, {" Δωστε R1>0", " Δωστε R3>0"},
     "10.01 db", "50.01 Ω", "10.01 db", "50.00 Ω"},
    // R1/R2 overflows: x fails and counts as 0, so w = 1 and a = 0; then
    // 2/x divides by zero and Z counts as 0. Two failed steps, one press:
    // the message shows once, and no fault.
    {"T ratio overflows", "1e300", "1e-300", nullptr, nullptr, {kChange},
     "0.00 db", "0.00 Ω", "10.01 db", "50.00 Ω"},
    // R3/R4 underflows to 0 without a fault: a = 0; only 2/x fails.
    {"Π ratio underflows", nullptr, nullptr, "1e-300", "1e300", {kChange},
     "10.01 db", "50.01 Ω", "0.00 db", "0.00 Ω"},
};

TEST_F(Form8000aTest, ExamplesAndMessages)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form8000a");
        const char *boxes[] = {"Text1", "Text2", "Text3", "Text4"};
        const char *typed[] = {c.r1, c.r2, c.r3, c.r4};
        for (int i = 0; i < 4; ++i)
            if (typed[i])
                d.type(QString::fromLatin1(boxes[i]), QString::fromUtf8(typed[i]));
        for (const char *m : c.messages)
            rftest::expectMessage(kTitle, QString::fromUtf8(m), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1").toStdString(), c.teeLoss);
        EXPECT_EQ(d.caption("Label9").toStdString(), c.teeZ);
        EXPECT_EQ(d.caption("Label3").toStdString(), c.piLoss);
        EXPECT_EQ(d.caption("Label11").toStdString(), c.piZ);
    }
}

TEST_F(Form8000aTest, ClearEmptiesTheFourResults)
{
    PageDriver d("Form8000a");
    d.press("Command2");
    for (const char *l : {"Label1", "Label9", "Label3", "Label11"})
        EXPECT_TRUE(d.caption(l).isEmpty()) << l;
    EXPECT_EQ(d.text("Text2"), "35.1");
}

// The start values are written at every load, whatever was typed before.
TEST_F(Form8000aTest, ReloadWritesTheStartValues)
{
    PageDriver d("Form8000a");
    d.type("Text1", "99");
    d.close();
    d.open();
    EXPECT_EQ(d.text("Text1"), "26");
    EXPECT_EQ(d.caption("Label1").toStdString(), "10.01 db");
}

} // namespace
