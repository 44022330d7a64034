// The 5/8 λ vertical of tubes (Form158): the ten results of the defaults,
// the velocity factor's open range, the frequency checked first, a refused
// input refused again when the page comes back from another page (and not
// when its own message box closes), clearing, the index entry and the menu.
#include "tests/pages/vhf_verticals/collinear_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

class Form158Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const char *const kFrequency = " Δωστε συχνοτητα f > 0 ";
const char *const kFactor = " Δωστε συντελεστη βραχυνσης καλωδιου 0<vf<1 ";

void expectDefaults(PageDriver &d)
{
    expectCaptions(d, {{"Label1", "123.8 cm"}, {"Label2", "74.8 cm"}, {"Label3", "49.0 cm"}, {"Label4", "23.2 cm"},
                       {"Label5", "15.5 cm"}, {"Label6", "12.9 cm"}, {"Label7", "2.6 cm"}, {"Label8", "38.7 cm"},
                       {"Label9", "25.8 cm"}, {"Label12", "0.684 m"}});
}

TEST_F(Form158Test, OpensWithTheDefaultsComputed)
{
    PageDriver d("Form158");
    EXPECT_EQ(d.form().caption(), u("1.2.16    Κεραια 5/8 λ απο σωληνες  απολαβης 1.2dbd"));
    EXPECT_EQ(d.text("Text1"), "144.725");
    EXPECT_EQ(d.text("Text2"), "0.66");
    expectDefaults(d);
    EXPECT_EQ(d.form().findMenuItem("mnuTipotaItem")->caption(), "-");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form158Test, FrequencyFirstThenAFactorInsideZeroToOne)
{
    PageDriver d("Form158");
    const collinear_cases::Refusal cases[] = {
        {"144.725", "0", nullptr, kFactor},
        {"144.725", "1", nullptr, kFactor},
        {"144.725", "-0.5", nullptr, kFactor},
        {"144.725", "", nullptr, kFactor},
        {"0", "5", nullptr, kFrequency},   // the frequency is checked first
    };
    collinear_cases::expectRefusals(d, cases, expectDefaults);
    d.type("Text1", "145");
    d.type("Text2", "0,99");
    d.press("Command1");
    expectCaptions(d, {{"Label1", "123.6 cm"}, {"Label12", "1.024 m"}});
}

TEST_F(Form158Test, RefusedInputIsRefusedAgainOnlyWhenComingBackFromAnotherPage)
{
    PageDriver d("Form158");
    d.type("Text2", "1");
    expectInformation(kFactor);
    d.press("Command1");
    // Its own message box closing: still the active page, no new message.
    d.form().onActivated();
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    PageDriver other("Form159");
    expectInformation(kFactor);
    d.form().onActivated();
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
    expectDefaults(d);
}

TEST_F(Form158Test, ClearingEmptiesTheTenResults)
{
    PageDriver d("Form158");
    d.press("Command2");
    for (const char *label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9",
                              "Label12"})
        EXPECT_EQ(d.caption(u(label)), "") << label;
    EXPECT_EQ(d.text("Text2"), "0.66");
    d.press("Command1");
    expectDefaults(d);
}

TEST_F(Form158Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    index.select("List1", 15);   // "1.2.16)   Κεραία 5/8λ με σωλήνες "
    EXPECT_TRUE(PageDriver::pageNamed("Form158").isShown());
}

} // namespace
