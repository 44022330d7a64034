// The 6 dBd coaxial collinear (Form3203): the worked example at opening,
// the checks in their order (frequency, cable, diameter) leaving every label,
// no upper limit on the cable factor, clearing twelve of the fourteen
// values, the recomputing activation, the construction page and the menus.
#include "tests/pages/vhf_verticals/collinear_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

// Each test resets every page before and after, so each PageDriver here opens Form3203 fresh with
// its worked example in the boxes.
class Form3203Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// Both cable-factor refusals below expect this text, including its leading and trailing spaces.
const char *const kCable = " Δωστε τον συντελεστη βραχυνσης του καλωδιου που ειναι κατασκευασμενη υ κεραια (πχ 0.66) ";
// The fourteen result labels, in the order the clearing test walks them; Label11 and Label13 are
// not among them.
const char *const kResults[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                                "Label8", "Label9", "Label10", "Label12", "Label14", "Label15", "Label16"};

// Checks the captions of the worked example (144.725 MHz, factor 0.66, diameter 2), which every
// refusal test expects to find unchanged.
void expectLoadResults(PageDriver &d)
{
    // The figures add up: 5.975 m in Label14 is seven 0.684 m half-waves, plus two 0.342 m
    // quarter-waves and one 0.503 m whip (4.788 + 0.684 + 0.503).
    expectCaptions(d, {{"Label3", "0.684 m = vf.λ/2"}, {"Label4", "0.684 m = vf.λ/2"}, {"Label5", "0.684 m = vf.λ/2"},
                       {"Label6", "0.684 m = vf.λ/2"}, {"Label7", "0.684 m = vf.λ/2"}, {"Label8", "0.684 m = vf.λ/2"},
                       {"Label9", "0.684 m = vf.λ/2"}, {"Label2", "0.342 m = vf.λ/4"}, {"Label10", "0.342 m = vf.λ/4"},
                       {"Label1", "0.503 m = σβ.λ/4"}, {"Label12", "0.503 m = σβ.λ/4"}, {"Label14", "5.975 m"},
                       {"Label15", "0.342 m"}, {"Label16", "0.503 m"}});
}

TEST_F(Form3203Test, OpensWithTheWorkedExample)
{
    PageDriver d("Form3203");
    // The caption must match character for character, including the double spaces and the embedded
    // quotes.
    EXPECT_EQ(d.form().caption(), u("1.2.4  Γραμμικη στοιχειοκεραια απο ομοαξονικη γραμμη απολαβης 6 dbd  (για να "
                                     "γινουν 9 τα dbd πρεπει τα στοιχεια λ/2  να γινουν 14 \"πρασινο χρωμα\")"));
    EXPECT_EQ(d.text("Text1"), "144.725");
    EXPECT_EQ(d.text("Text2"), "0.66");
    EXPECT_EQ(d.text("Text3"), "2");
    expectLoadResults(d);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form3203Test, RefusedInputsGiveTheFirstMessageAndLeaveEveryLabel)
{
    // Each row gives frequency, cable factor, diameter and the one message expected. The
    // "-5","0","0" row shows the frequency is checked before the other inputs, and "144","0","0"
    // shows the cable factor is checked before the diameter. An empty or non-numeric frequency
    // gets the same message as zero.
    const collinear_cases::Refusal cases[] = {
        {"0", "0.66", "2", " Δωστε συχνοτητα f > 0 "},
        {"", "0.66", "2", " Δωστε συχνοτητα f > 0 "},
        {"abc", "0.66", "2", " Δωστε συχνοτητα f > 0 "},
        {"-5", "0", "0", " Δωστε συχνοτητα f > 0 "},
        {"144", "0", "0", kCable},
        {"144", "-0.66", "2", kCable},
        {"144", "0.66", "0", " Δωστε διαμετρο μαστιγιου και αντιβαρων  d > 0 "},
    };
    PageDriver d("Form3203");
    // expectLoadResults is handed over as the check of the captions after each refused run.
    collinear_cases::expectRefusals(d, cases, expectLoadResults);
}

TEST_F(Form3203Test, CableFactorHasNoUpperLimit)
{
    PageDriver d("Form3203");
    // A comma decimal is accepted as 1.5. The half-wave scales from 0.684 by 1.5/0.66 to about
    // 1.555 m with no message.
    d.type("Text2", "1,5");
    d.press("Command1");
    // Label1 stays 0.503 m because the whip does not use the cable factor. The total is 7×1.555 +
    // 2×0.777 + 0.503 ≈ 12.940 m.
    expectCaptions(d, {{"Label3", "1.555 m = vf.λ/2"}, {"Label9", "1.555 m = vf.λ/2"}, {"Label2", "0.777 m = vf.λ/4"},
                       {"Label15", "0.777 m"}, {"Label1", "0.503 m = σβ.λ/4"}, {"Label14", "12.940 m"}});
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form3203Test, ClearingKeepsTheBottomQuarterWaveAndTheTotal)
{
    PageDriver d("Form3203");
    d.press("Command2");
    for (const char *label : kResults) {
        const std::string name = label;
        // Only Label10 and Label14 keep their captions after clearing; the other twelve must be
        // empty.
        if (name == "Label10")
            EXPECT_EQ(d.caption(u(label)), u("0.342 m = vf.λ/4"));
        else if (name == "Label14")
            EXPECT_EQ(d.caption(u(label)), "5.975 m");
        else
            EXPECT_EQ(d.caption(u(label)), "") << label;
    }
    EXPECT_EQ(d.text("Text1"), "144.725");
    // Computing again after the clear restores every caption from the unchanged inputs.
    d.press("Command1");
    expectLoadResults(d);
}

TEST_F(Form3203Test, ActivationFromAnotherPageComputesTheTypedInputs)
{
    PageDriver d("Form3203");
    // The new frequency is only typed, not computed, so a change in Label3 can only come from the
    // activation.
    d.type("Text1", "145");
    PageDriver other("Form3203b");
    d.form().onActivated();
    // 0.683 m instead of 0.684 m shows that the typed 145 MHz was read.
    EXPECT_EQ(d.caption("Label3"), u("0.683 m = vf.λ/2"));
}

TEST_F(Form3203Test, OpensTheConstructionPageAndHasTheHelpMenu)
{
    PageDriver d("Form3203");
    d.press("Command3");
    EXPECT_TRUE(PageDriver::pageNamed("Form3203b").isShown());
    EXPECT_EQ(d.form().findMenuItem("mnuFileItem")->caption(), u("Αρχειο"));
    EXPECT_EQ(d.form().findMenuItem("mnuHelpItem")->caption(), u("Βοηθεια"));
    EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem")->caption(), u("Ολιγη θεωρια"));
    EXPECT_EQ(d.form().findMenuItem("mnuAboutItem")->caption(), u("Περι του προγραμματος"));
    // The theory item opens the Form10 page.
    d.menu("mnuTheoryItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form10").isShown());
}

} // namespace
