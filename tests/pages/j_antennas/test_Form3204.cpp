// The folded J page (Form3204): the opening example and the 8 mm reference,
// the leading-number reading, the two messages, clearing, the repeat of a
// bad input's message at each activation, the balun hand-off with the last
// run's frequency and a 10 cm former, and the Slim Jim button.
#include "tests/pages/j_antennas/j_antenna_cases.h"

#include "lib/module1.h"
#include "pages/vhf_verticals/simple_vertical_page.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace j_antenna_cases;

namespace {

class Form3204Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// The six results for 145 MHz and 10 mm; refused inputs and a bad activation leave them, so they
// are checked again after those.
const Captions kOpening = {{"Label1", "150.83 cm"}, {"Label2", "4.44 cm"},  {"Label3", "98.87 cm"},
                           {"Label4", "2.54 cm"},   {"Label5", "49.38 cm"}, {"Label8", "6.52 cm"}};
const Captions kNotes = {{"Label6", "Μονωτικο υλικο"},
                         {"Label7", "Ζο=50Ω"},
                         {"Label9", "Ρυθμιση SWR πανω - κατω"},
                         {"Label10", "Ρυθμιση SWR πανω - κατω"}};

TEST_F(Form3204Test, OpensAt145MHzAnd10mmCorrectedByTheShorteningFactors)
{
    // The shortening factors and the design wavelength are checked directly, so a change in these
    // shared functions shows apart from the page's rounding.
    EXPECT_NEAR(DipoleShorteningFactor(145, 10), 0.962172, 5e-7);
    EXPECT_NEAR(DipoleShorteningFactor(145, 8), 0.963466, 5e-7);
    EXPECT_NEAR(simple_verticals::designWavelength(145, 10), 206.6189, 5e-5);
    PageDriver d("Form3204");
    EXPECT_EQ(d.form().caption(), u("1.2.33  H αναδιπλωμένη κεραία J (Slim JIM)"));
    EXPECT_EQ(d.text("Text1"), "145");
    EXPECT_EQ(d.text("Text2"), "10");
    expectCaptions(d, kOpening);
    expectCaptions(d, {{"Label11", "H="}, {"Label12", "E="}, {"Label16", "As="}, {"Label15", "k="},
                       {"Label14", "B="}, {"Label13", "C="}});
    expectCaptions(d, kNotes);
    EXPECT_TRUE(d.caption("Command3").isEmpty());
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form3204Test, EightMillimetresAndLeadingNumbers)
{
    struct Case {
        const char *f, *d;
        Captions expected;
    };
    // 8 mm raises the factor from 0.962172 to 0.963466, 1.00134 times: 150.83 becomes 151.03 and
    // 98.87 becomes 99.00, while Label4 stays 2.54 cm. "145abc" and "10mm" are read by their
    // leading numbers.
    const Case cases[] = {
        {"145", "8",
         {{"Label1", "151.03 cm"}, {"Label2", "4.45 cm"}, {"Label3", "99.00 cm"}, {"Label4", "2.54 cm"},
          {"Label5", "49.45 cm"}, {"Label8", "6.53 cm"}}},
        {"145abc", "10", kOpening},
        {"145", "10mm", kOpening},
    };
    PageDriver d("Form3204");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f);
        // Clearing first means the captions checked come from this case's run, not the one before.
        d.press("Command2");
        compute(d, {c.f, c.d});
        expectCaptions(d, c.expected);
    }
}

TEST_F(Form3204Test, BadInputsGiveTheirMessageAndKeepTheLabels)
{
    struct Case {
        const char *f, *d, *message;
    };
    // An empty box counts as not above 0, and the frequency is checked before the diameter.
    const Case cases[] = {
        {"", "10", " Δωστε συχνοτητα f > 0 "},
        {"-145", "", " Δωστε συχνοτητα f > 0 "},   // the diameter is not tested
        {"145", "", " Δωστε διαμετρο κεραιας  d > 0 "},
        {"145", "-8", " Δωστε διαμετρο κεραιας  d > 0 "},
    };
    PageDriver d("Form3204");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        rftest::messages().shown.clear();
        expectInformation(c.message);
        compute(d, {c.f, c.d});
        EXPECT_TRUE(rftest::messages().expected.empty());
        // One message per press, and the results stay as the opening run left them.
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        expectCaptions(d, kOpening);
    }
}

TEST_F(Form3204Test, ClearEmptiesTheSixResultsAndKeepsTheNotes)
{
    PageDriver d("Form3204");
    // Clearing leaves Text1 as typed; 145 is typed back so the next press gives the opening
    // results.
    d.type("Text1", "435");   // not read by clearing
    d.press("Command2");
    expectCaptions(d, {{"Label1", ""}, {"Label2", ""}, {"Label3", ""}, {"Label4", ""}, {"Label5", ""},
                       {"Label8", ""}});
    expectCaptions(d, kNotes);
    EXPECT_EQ(d.text("Text1"), "435");
    d.type("Text1", "145");
    d.press("Command1");
    expectCaptions(d, kOpening);
}

// Each coming back to the page with a bad input says so again; the message
// box closing does not.
TEST_F(Form3204Test, ABadInputIsReportedAtEachActivation)
{
    PageDriver d("Form3204");
    // Typed but not pressed: only the activation reads the 0, and each activation shows the
    // message once more.
    d.type("Text1", "0");
    rftest::messages().shown.clear();
    for (int i = 0; i < 2; ++i) {
        expectInformation(" Δωστε συχνοτητα f > 0 ");
        d.activate();
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size(), static_cast<size_t>(i + 1));
    }
    expectCaptions(d, kOpening);
}

TEST_F(Form3204Test, TheBalunGetsTheLastRunFrequencyAndATenCentimetreFormer)
{
    // The balun page is loaded first with its own Text2 and cable. The hand-off writes 145 from
    // the last run, not the typed 430, and 10 over the 30; it keeps Option2 and computes, which
    // fills Label1.
    PageDriver balun("Form6005");
    balun.type("Text2", "30");
    balun.chooseWithMouse("Option2");   // the user's cable stays
    PageDriver d("Form3204");
    d.type("Text1", "430");             // typed, not computed: not passed
    d.menu("mnuCurrentBalUnItem");
    EXPECT_TRUE(balun.page().isShown());
    EXPECT_EQ(balun.text("Text1"), "145");
    EXPECT_EQ(balun.text("Text2"), "10");
    EXPECT_TRUE(balun.value("Option2"));
    EXPECT_FALSE(balun.caption("Label1").isEmpty());
}

TEST_F(Form3204Test, ARefusedZeroIsHandedOnAndTheBalunSaysSo)
{
    PageDriver d("Form3204");
    expectRefusedZeroHandedOn(d, [&] { d.menu("mnuCurrentBalUnItem"); }, "10");
}

TEST_F(Form3204Test, TheCornerButtonOpensTheSlimJim)
{
    PageDriver d("Form3204");
    // The corner button opens the Slim Jim page with 145 in its Text1.
    d.press("Command3");
    PageDriver slim("Form159d", false);
    EXPECT_TRUE(slim.page().isShown());
    EXPECT_EQ(slim.text("Text1"), "145");
}

TEST_F(Form3204Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    // Entry 32, counted from 0, is 1.2.33.
    index.select("List1", 32);   // "1.2.33)   H αναδιπλωμένη κεραία J (Slim JIM)"
    EXPECT_TRUE(PageDriver::pageNamed("Form3204").isShown());
}

} // namespace
