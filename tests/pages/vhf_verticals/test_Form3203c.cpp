// The 3 dBd and 7 dBd coaxial collinears (Form3203c): the worked example at
// opening, what depends on which input, the checks in their order, clearing
// that leaves build 1's total and the factor, and the two pages it opens.
#include "tests/pages/vhf_verticals/collinear_cases.h"

#include "pages/vhf_verticals/Form3203c.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

// Resetting the pages around each test makes every driver start from the worked example.
class Form3203cTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// This message is shared by the one refused cable factor below.
const char *const kCable = " Δωστε τον συντελεστη βραχυνσης του καλωδιου που ειναι κατασκευασμενη υ κεραια (πχ 0.66) ";
// This message is shared by both refused tube diameters below.
const char *const kTube = " Δωστε την εξωτερικη διαμετρο των χαλκοσωληνων  d > 0 ";

// These are the captions of the worked example (144.725 MHz, factor 0.66, tube 15). Label26 is
// 3×1.013 + 2×0.496 = 4.031 m. Label14 is about 8×0.684 + 0.510 + 0.496.
void expectLoadResults(PageDriver &d)
{
    expectCaptions(d, {{"Label2", "0.684 m = vfRG.λ/2"}, {"Label3", "0.684 m = vfRG.λ/2"},
                       {"Label4", "0.684 m = vfRG.λ/2"}, {"Label5", "0.684 m = vfRG.λ/2"},
                       {"Label6", "0.684 m = vfRG.λ/2"}, {"Label7", "0.684 m = vfRG.λ/2"},
                       {"Label8", "0.684 m = vfRG.λ/2"}, {"Label9", "0.684 m = vfRG.λ/2"},
                       {"Label1", "0.510 m  =  σβ.λ/4"}, {"Label20", "1.013 m = vfCu.λ/2"},
                       {"Label21", "1.013 m = vfCu.λ/2"}, {"Label22", "1.013 m = vfCu.λ/2"},
                       {"Label19", "0.496 m = σβCu.λ/4"}, {"Label23", "0.496 m = σβCu.λ/4"},
                       {"Label10", "0.496 m = σβCu.λ/4"}, {"Label26", "4.031 m"}, {"Label14", "6.479 m "},
                       {"Label28", "0.958"}});
}

TEST_F(Form3203cTest, OpensWithTheWorkedExample)
{
    PageDriver d("Form3203c");
    EXPECT_EQ(d.form().caption(),
              u("1.2.6  Γραμμικη στοιχειοκεραια απο ομοαξονικη γραμμη απολαβης 3 dbd και 7dbd  αντιστοιχα"));
    EXPECT_EQ(d.text("Text1"), "144.725");
    EXPECT_EQ(d.text("Text2"), "0.66");
    EXPECT_EQ(d.text("Text3"), "15");
    expectLoadResults(d);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form3203cTest, WhipAndHalfWaveTubesFollowTheFrequencyOnly)
{
    // Changing only the cable factor (to 0.8) and the tube diameter (to 30) leaves Label1 and
    // Label21 as they were. Label5 scales by 0.8/0.66 to 0.829 m, while Label19, Label26 and
    // Label28 follow the new diameter.
    PageDriver d("Form3203c");
    d.type("Text2", "0.8");
    d.type("Text3", "30");
    d.press("Command1");
    expectCaptions(d, {{"Label1", "0.510 m  =  σβ.λ/4"}, {"Label21", "1.013 m = vfCu.λ/2"},
                       {"Label5", "0.829 m = vfRG.λ/2"}, {"Label19", "0.494 m = σβCu.λ/4"},
                       {"Label26", "4.025 m"}, {"Label14", "7.637 m "}, {"Label28", "0.953"}});
}

TEST_F(Form3203cTest, RefusedInputsGiveTheFirstMessageAndLeaveEveryLabel)
{
    // The frequency is refused first even when the other boxes are also bad. An empty tube
    // diameter is refused like a negative one.
    const collinear_cases::Refusal cases[] = {
        {"0", "0.66", "15", " Δωστε συχνοτητα f > 0 "},
        {"x", "0", "", " Δωστε συχνοτητα f > 0 "},
        {"144", "0", "", kCable},
        {"144", "0.66", "", kTube},
        {"144", "0.66", "-1", kTube},
    };
    PageDriver d("Form3203c");
    collinear_cases::expectRefusals(d, cases, expectLoadResults);
}

TEST_F(Form3203cTest, ClearingLeavesBuildOnesTotalAndTheFactor)
{
    PageDriver d("Form3203c");
    d.press("Command2");
    // Sixteen labels empty on clear, while Label26 and Label28 keep their values.
    for (const char *label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9",
                              "Label10", "Label19", "Label20", "Label21", "Label22", "Label23", "Label14"})
        EXPECT_EQ(d.caption(u(label)), "") << label;
    expectCaptions(d, {{"Label26", "4.031 m"}, {"Label28", "0.958"}});
}

TEST_F(Form3203cTest, NarrowYellowButtonOpensTheSixDbdPage)
{
    PageDriver d("Form3203c");
    // The button is reached through the page registry to read its caption and width directly.
    auto &ui = rf::pages().get<Form3203c>().ui();
    EXPECT_EQ(ui.Command4->caption(), "Command4");
    EXPECT_EQ(ui.Command4->widthTw(), rf::px(9));
    d.type("Text1", "100");
    // The 100 MHz typed here does not travel: the 6 dBd page opens with its own worked example and
    // total.
    d.press("Command4");
    PageDriver six("Form3203", false);
    EXPECT_TRUE(six.page().isShown());
    EXPECT_EQ(six.text("Text1"), "144.725");
    EXPECT_EQ(six.caption("Label14"), "5.975 m");
    d.press("Command3");
    EXPECT_TRUE(PageDriver::pageNamed("Form3203b").isShown());
    // Unlike Form3203, this page has no help menu.
    EXPECT_EQ(d.form().findMenuItem("mnuHelpItem"), nullptr);
}

} // namespace
