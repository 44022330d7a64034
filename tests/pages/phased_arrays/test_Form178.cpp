// Three verticals in phase: the half-wave limit of a thin monopole, and the
// narrow button that opens the gamma-fed page without writing into it.
#include "platform/numbers.h"
#include "tests/pages/phased_arrays/vertical_array_cases.h"

using rftest::PageDriver;

namespace {

using vertical_array_cases::computeAt;
using vertical_array_cases::expectOpeningResults;
using vertical_array_cases::kForm177;
using vertical_array_cases::u;

using Form178Test = rftest::PageTest;

TEST_F(Form178Test, WorkedExamples)
{
    vertical_array_cases::expectExamples("Form178", {
        // 20 mm at 3.8 MHz reaches the limit: h = 74.95/f, taller than for 50 mm.
        {"20 mm reaches the limit", "3.8", "20",
         {{"Label4", "78.95 m"}, {"Label1", "39.47 m"}, {"Label2", "39.47 m"}, {"Label5", "19.72 m"},
          {"Label6", "19.72 m"}, {"Label7", "19.72 m"}, {"Label9", "39.08 m"}, {"Label8", "39.08 m"},
          {"Label3", "39.08 m"}}},
        {"14.2 MHz, 50 mm", "14.2", "50",
         {{"Label4", "21.13 m"}, {"Label1", "10.56 m"}, {"Label6", "4.99 m"}, {"Label8", "10.46 m"}}},
    });
}

// A closed Form177 opens with its own example, not this page's values.
TEST_F(Form178Test, Command3OpensTheGammaFedPageWithItsOwnValues)
{
    PageDriver d("Form178");
    computeAt(d, "7.05", "30");
    d.press("Command3");
    PageDriver gamma("Form177", false);
    EXPECT_TRUE(gamma.page().isShown());
    expectOpeningResults(gamma, kForm177);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// An open Form177 keeps the user's inputs and computes them at activation.
TEST_F(Form178Test, Command3KeepsTheInputsOfAnOpenGammaFedPage)
{
    PageDriver gamma("Form177");
    gamma.type("Text1", "14.2");
    gamma.type("Text2", "50");
    PageDriver d("Form178");
    d.press("Command3");
    EXPECT_EQ(gamma.text("Text1"), "14.2");
    EXPECT_EQ(gamma.text("Text2"), "50");
    EXPECT_EQ(gamma.caption("Label4"), "21.13 m");
    EXPECT_EQ(gamma.caption("Label6"), "4.99 m");
}

// A narrow yellow graphical button right of the other two; its caption is
// there but does not fit.
TEST_F(Form178Test, Command3IsANarrowYellowButtonRightOfTheOthers)
{
    PageDriver d("Form178");
    auto &c3 = dynamic_cast<rf::CommandButton &>(d.control("Command3"));
    auto &c2 = dynamic_cast<rf::CommandButton &>(d.control("Command2"));
    EXPECT_EQ(c3.caption(), "Command3");
    EXPECT_NEAR(c3.widthTw(), rf::px(9), rf::px(2));
    EXPECT_NEAR(c3.heightTw(), rf::px(25), rf::px(3));
    EXPECT_GE(c3.leftTw(), c2.leftTw() + c2.widthTw());
    EXPECT_EQ(c3.backColor(), QColor(0xFF, 0xFF, 0x00));
    EXPECT_TRUE(c3.isVisible());
}

} // namespace
