// The broadband XX vertical (Form159): the eight results of the defaults,
// what follows the velocity factor, its open range, the frequency checked
// first, clearing that keeps the bandwidth, the index entry and the menu.
#include "tests/pages/vhf_verticals/collinear_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

// Resetting the pages both before and after each test means every test opens its pages fresh and
// leaves no page or message state behind for the next.
class Form159Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const char *const kFactor = " Δωστε συντελεστη βραχυνσης καλωδιου 0<vf<1 ";

// Captions for 144.725 MHz and vf 0.66; the refusal cases and the reopening checks compare against
// these unchanged values.
void expectDefaults(PageDriver &d)
{
    expectCaptions(d, {{"Label1", "0.444 m"}, {"Label2", "0.509 m"}, {"Label3", "1.292 m"}, {"Label4", "1.023 m"},
                       {"Label5", "0.342 m"}, {"Label6", "12.2 mm"}, {"Label7", "0.342 m"},
                       {"Label12", "28.95 ΜΗΖ"}});
}

TEST_F(Form159Test, OpensWithTheDefaultsComputed)
{
    PageDriver d("Form159");
    EXPECT_EQ(d.form().caption(), u("1.2.17   Ευρυζωνη  κεραια  ΧΧ , χαμηλης γωνιας  ακτινοβολιας, απολαβης "
                                     "3dbd,κατακορυφου πολωσεως"));
    EXPECT_EQ(d.text("Text1"), "144.725");
    EXPECT_EQ(d.text("Text2"), "0.66");
    expectDefaults(d);
    // The menu item is named mnyTipotaItem here, not mnuTipotaItem as on Form158, and the lookup
    // has to use that exact name.
    EXPECT_EQ(d.form().findMenuItem("mnyTipotaItem")->caption(), "-");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form159Test, OnlyTheLinesFollowTheVelocityFactor)
{
    PageDriver d("Form159");
    d.type("Text2", "0.5");
    d.press("Command1");
    // Only Label4, Label5 and Label7 scale with the factor, by 0.5/0.66. For example, 1.023 m ·
    // 0.5/0.66 = 0.775 m and 0.342 m · 0.5/0.66 = 0.259 m, while Label6 and the bandwidth stay
    // put.
    expectCaptions(d, {{"Label1", "0.444 m"}, {"Label2", "0.509 m"}, {"Label3", "1.292 m"}, {"Label4", "0.775 m"},
                       {"Label5", "0.259 m"}, {"Label6", "12.2 mm"}, {"Label7", "0.259 m"},
                       {"Label12", "28.95 ΜΗΖ"}});
}

TEST_F(Form159Test, RefusedInputsLeaveEveryResult)
{
    // A frequency of 0 paired with a factor of 1 still gets the frequency message, so the
    // frequency is checked before the factor. Text such as "abc" is refused as a frequency.
    const collinear_cases::Refusal cases[] = {
        {"145", "1", nullptr, kFactor},
        {"145", "0", nullptr, kFactor},
        {"0", "1", nullptr, " Δωστε συχνοτητα f > 0 "},
        {"abc", "0.66", nullptr, " Δωστε συχνοτητα f > 0 "},
    };
    PageDriver d("Form159");
    // expectDefaults runs after each refusal, so any result overwritten by a refused input fails
    // the test.
    collinear_cases::expectRefusals(d, cases, expectDefaults);
}

TEST_F(Form159Test, ClearingKeepsTheBandwidth)
{
    PageDriver d("Form159");
    d.press("Command2");
    for (const char *label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"})
        EXPECT_EQ(d.caption(u(label)), "") << label;
    // Clear leaves the bandwidth caption in Label12 as it was computed at opening.
    EXPECT_EQ(d.caption("Label12"), u("28.95 ΜΗΖ"));
}

TEST_F(Form159Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    // The list index is zero-based, so row 16 is the seventeenth entry, 1.2.17.
    index.select("List1", 16);   // "1.2.17)   Η κεραία ΧΧ"
    EXPECT_TRUE(PageDriver::pageNamed("Form159").isShown());
}

} // namespace
