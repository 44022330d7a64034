// T–Π (star–delta) conversion: both halves from their start values, the
// return trip, the independent halves, and the boxes that keep Enter.
#include "platform/numbers.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

const char *const kTitle = "ΠΡΟΣΟΧΗ ";

class Form8000DTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

struct Case {
    const char *what;
    int half;                                   // the half typed into
    const char *r1, *r2, *r3;                   // typed into Text1..3(half), nullptr: as loaded
    std::vector<const char *> messages;
    const char *upper[3], *lower[3];            // Label1..3(0) and Label1..3(1) afterwards
};

// From the page as it opens (T 22, 47, 33; Π 100, 470, 120). Values from
// S = r1r2 + r1r3 + r2r3 over the opposite arm, and the products of
// neighbouring arms over their sum.
const Case kCases[] = {
    {"at load", 0, nullptr, nullptr, nullptr, {}, {"100.33", "70.45", "150.50"}, {"68.12", "17.39", "81.74"}},
    {"upper results back into the lower half", 1, "100.33", "70.45", "150.50", {},
     {"100.33", "70.45", "150.50"}, {"22.00", "47.00", "33.00"}},
    {"equal arms: Π three times the T", 0, "10", "10", "10", {}, {"30.00", "30.00", "30.00"},
     {"68.12", "17.39", "81.74"}},
    {"R2T = 0: only the upper half stops", 0, nullptr, "0", nullptr, {" Δωστε R2T>0 "},
     {"100.33", "70.45", "150.50"}, {"68.12", "17.39", "81.74"}},
    {"R1T and R3T bad: R1T first", 0, "", nullptr, "-1", {" Δωστε R1T > 0 "},
     {"100.33", "70.45", "150.50"}, {"68.12", "17.39", "81.74"}},
    {"R3T = 0", 0, nullptr, nullptr, "0", {" Δωστε R3T>0 "}, {"100.33", "70.45", "150.50"},
     {"68.12", "17.39", "81.74"}},
    {"R1Π = 0", 1, "0", nullptr, nullptr, {" Δωστε R1Π > 0 "}, {"100.33", "70.45", "150.50"},
     {"68.12", "17.39", "81.74"}},
    {"R2Π = abc", 1, nullptr, "abc", nullptr, {" Δωστε R2Π>0 "}, {"100.33", "70.45", "150.50"},
     {"68.12", "17.39", "81.74"}},
    {"R3Π = 0", 1, nullptr, nullptr, "0", {" Δωστε R3Π>0 "}, {"100.33", "70.45", "150.50"},
     {"68.12", "17.39", "81.74"}},
};

TEST_F(Form8000DTest, ExamplesAndMessages)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form8000D");
        const char *typed[] = {c.r1, c.r2, c.r3};
        for (int i = 0; i < 3; ++i)
            if (typed[i])
                d.type(QStringLiteral("Text%1(%2)").arg(i + 1).arg(c.half), QString::fromUtf8(typed[i]));
        for (const char *m : c.messages)
            rftest::expectMessage(kTitle, QString::fromUtf8(m), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(d.caption(QStringLiteral("Label%1(0)").arg(i + 1)).toStdString(), c.upper[i]) << i;
            EXPECT_EQ(d.caption(QStringLiteral("Label%1(1)").arg(i + 1)).toStdString(), c.lower[i]) << i;
        }
    }
}

// A bad input in each half: one message per half, in order.
TEST_F(Form8000DTest, BothHalvesReportTheirOwnInput)
{
    PageDriver d("Form8000D");
    d.type("Text1(0)", "0");
    d.type("Text3(1)", "0");
    rftest::expectMessage(kTitle, QStringLiteral(" Δωστε R1T > 0 "));
    rftest::expectMessage(kTitle, QStringLiteral(" Δωστε R3Π>0 "));
    d.press("Command1");
}

TEST_F(Form8000DTest, ClearEmptiesTheSixResults)
{
    PageDriver d("Form8000D");
    d.press("Command2");
    for (int half = 0; half < 2; ++half)
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(d.caption(QStringLiteral("Label%1(%2)").arg(i).arg(half)).isEmpty());
    EXPECT_EQ(d.text("Text2(1)"), "470");
}

// The frames name the resistors: Latin T on the given T, Greek Tau on the
// T that the lower half finds.
TEST_F(Form8000DTest, FrameCaptions)
{
    PageDriver d("Form8000D");
    EXPECT_EQ(d.caption("Frame1(0)").toStdString(), "R1T=");
    EXPECT_EQ(d.caption("Frame4(0)").toStdString(), "R1Π=");
    EXPECT_EQ(d.caption("Frame3(1)").toStdString(), "R3Π=");
    EXPECT_EQ(d.caption("Frame6(1)").toStdString(), "R3Τ=");
    EXPECT_NE(d.caption("Frame6(1)"), QStringLiteral("R3T="));
}

// Enter stays in the box on this page.
TEST_F(Form8000DTest, BoxesKeepEnter)
{
    PageDriver d("Form8000D");
    for (int half = 0; half < 2; ++half)
        for (int i = 1; i <= 3; ++i) {
            auto &box = dynamic_cast<rf::TextBox &>(d.control(QStringLiteral("Text%1(%2)").arg(i).arg(half)));
            EXPECT_FALSE(box.enterMovesFocus) << i << "," << half;
        }
}

} // namespace
