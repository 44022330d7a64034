// The repeater array of four folded dipoles (Form159b): the worked example,
// the dipole's proportions independent of the cables' velocity factor, the
// input messages, clearing, and the harness picture that opens the
// line-matching page whatever the inputs hold.
#include "tests/pages/vhf_verticals/simple_vertical_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

class Form159bTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// These dipole sizes do not depend on the cables' factor, which the velocity-factor test checks by
// comparing the same set at 0.8.
const Captions kDipole = {{"Label5", "88.1 cm"},   {"Label6", "39.2 cm"},   {"Label7", "47.6 cm"},
                          {"Label8", "1.3 cm"},    {"Label9", "43.1 cm"},   {"Label10", "154.0 cm"},
                          {"Label11", "154.0 cm"}, {"Label12", "154.0 cm"}, {"Label13", "43.1 cm"}};

TEST_F(Form159bTest, OpensWithTheWorkedExample)
{
    PageDriver d("Form159b");
    EXPECT_EQ(d.text("Text1"), "145.175");
    EXPECT_EQ(d.text("Text2"), "0.66");
    // Worked: λ = 300/145.175 = 2.0665 m, and λ·0.66 = 1.364 m, so 0.75 of it is 102.3 cm and 1.25
    // of it is 170.5 cm.
    expectCaptions(d, {{"Label3", "102.3 cm"}, {"Label4", "170.5 cm"}});
    expectCaptions(d, kDipole);
    EXPECT_EQ(d.caption("Frame2"), u("Μηκοι A=B=C=D =RG-59/U"));
}

TEST_F(Form159bTest, TheVelocityFactorMovesOnlyTheLines)
{
    PageDriver d("Form159b");
    compute(d, {"145.175", "0.8"});
    // With vf 0.8: 2.0665 · 0.8 · 0.75 = 124.0 cm and 2.0665 · 0.8 · 1.25 = 206.6 cm.
    expectCaptions(d, {{"Label3", "124.0 cm"}, {"Label4", "206.6 cm"}});
    expectCaptions(d, kDipole);
}

TEST_F(Form159bTest, InputMessagesLeaveTheResults)
{
    struct Case {
        const char *f, *vf, *message;
    };
    // A frequency of 0 with a factor of 1 gets only the frequency message, so the frequency is
    // checked first. A factor of 1 and a negative factor both get the factor text.
    const Case cases[] = {{"0", "1", " Δωστε συχνοτητα f > 0 "},
                          {"145", "1", " Δωστε συντελεστη βραχυνσης καλωδιου 0<vf<1 "},
                          {"145", "-0.5", " Δωστε συντελεστη βραχυνσης καλωδιου 0<vf<1 "}};
    PageDriver d("Form159b");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        expectInformation(c.message);
        compute(d, {c.f, c.vf});
        EXPECT_TRUE(rftest::messages().expected.empty());
        // Label3 still holds the worked example's 102.3 cm, so a refused run writes no cable
        // length.
        expectCaptions(d, {{"Label3", "102.3 cm"}});
        expectCaptions(d, kDipole);
    }
}

TEST_F(Form159bTest, ClearEmptiesTheResults)
{
    PageDriver d("Form159b");
    d.press("Command2");
    // The loop starts at 3 because Label1 is the frequency prompt, not a result, and must survive
    // Clear.
    for (int i = 3; i <= 13; ++i)
        EXPECT_TRUE(d.caption(QStringLiteral("Label%1").arg(i)).isEmpty()) << i;
    EXPECT_EQ(d.caption("Label1"), u("Συχνοτητα  f (ΜΗΖ)="));
    EXPECT_EQ(d.text("Text2"), "0.66");
}

TEST_F(Form159bTest, TheHarnessOpensTheLineMatchingPageWithBadInputs)
{
    PageDriver d("Form159b");
    // A factor of 1 is invalid but is never computed here, so the click opens Form492 without any
    // message.
    d.type("Text2", "1");
    d.click("Image1");
    EXPECT_TRUE(PageDriver::pageNamed("Form492").isShown());
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form159bTest, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    // Row 18 of the zero-based list is entry 1.2.19.
    index.select("List1", 18);   // "1.2.19)"
    PageDriver d("Form159b", false);
    EXPECT_TRUE(d.page().isShown());
    // The cable length already shown proves opening from the index computes the page.
    EXPECT_EQ(d.caption("Label3").toStdString(), "102.3 cm");
}

} // namespace
