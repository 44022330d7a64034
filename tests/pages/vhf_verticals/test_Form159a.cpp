// The repeater array with a tilted lobe (Form159a): the worked example with
// the extra lines of a 360°·sin α phase step, the input messages in their
// order (α of 90° and above refused), clearing, and the harness picture that
// opens the line-matching page whatever the inputs hold.
#include "tests/pages/vhf_verticals/simple_vertical_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

class Form159aTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const Captions kDefaults = {{"Label1", "1.026 m"},  {"Label2", "1.026 m"},  {"Label3", "1.026 m"},
                            {"Label4", "1.026 m"},  {"Label5", "1.710 m"},  {"Label6", "1.710 m"},
                            {"Label7", "0.072 m"},  {"Label8", "0.143 m"},  {"Label9", "0.215 m"},
                            {"Label10", "0.286 m"}, {"Label11", "2.073 m"}, {"Label12", "2.073 m"},
                            {"Label13", "2.073 m"}};

TEST_F(Form159aTest, OpensWithTheWorkedExample)
{
    PageDriver d("Form159a");
    EXPECT_EQ(d.text("Text1"), "144.725");
    EXPECT_EQ(d.text("Text2"), "0.66");
    EXPECT_EQ(d.text("Text3"), "3");
    expectCaptions(d, kDefaults);   // L = λ·VF·sin 3°, not λ·VF·3/360 (0.011 m)
}

TEST_F(Form159aTest, TheExtraLinesFollowTheSineOfTheTilt)
{
    PageDriver d("Form159a");
    // At 89° sin α is nearly 1, so the step is almost λ·vf = 1.368 m and four steps give 5.472 m.
    // The λ-only lines (Label1, Label11) do not move with α.
    compute(d, {"144.725", "0.66", "89"});
    expectCaptions(d, {{"Label7", "1.368 m"}, {"Label10", "5.472 m"}, {"Label1", "1.026 m"}, {"Label11", "2.073 m"}});
    compute(d, {"300", "0.8", "30"});   // λ 1 m: L = 0.8 · sin 30° = 0.4 m
    // With λ 1 m and vf 0.8, Label1 is 0.75 · 0.8 = 0.600 m and Label5 is 1.25 · 0.8 = 1.000 m,
    // equal to λ in Label13.
    expectCaptions(d, {{"Label7", "0.400 m"}, {"Label8", "0.800 m"}, {"Label9", "1.200 m"}, {"Label10", "1.600 m"},
                       {"Label1", "0.600 m"}, {"Label5", "1.000 m"}, {"Label13", "1.000 m"}});
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form159aTest, InputMessagesInTheirOrderLeaveTheResults)
{
    struct Case {
        const char *f, *vf, *alpha, *message;
    };
    const char *tilt = " Δωστε την γωνια κλισεως του λοβου πχ 3 μοιρες ";
    // The rows are ordered so each bad input is masked only by earlier ones: a bad frequency wins
    // over a bad factor and α, and a bad factor wins over α. α is refused at 0, below 0, at 90 and
    // above.
    const Case cases[] = {
        {"0", "1", "0", " Δωστε συχνοτητα f > 0 "},
        {"", "0.66", "3", " Δωστε συχνοτητα f > 0 "},
        {"144.725", "1", "0", " Δωστε συντελεστη βραχυνσης καλωδιου 0<vf<1 "},
        {"144.725", "0", "3", " Δωστε συντελεστη βραχυνσης καλωδιου 0<vf<1 "},
        {"144.725", "0.66", "0", tilt},
        {"144.725", "0.66", "-3", tilt},
        {"144.725", "0.66", "90", tilt},
        {"144.725", "0.66", "360", tilt},
    };
    PageDriver d("Form159a");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " " + c.vf + " " + c.alpha);
        expectInformation(c.message);
        compute(d, {c.f, c.vf, c.alpha});
        // An empty expected queue shows the message set up for this row was actually raised.
        EXPECT_TRUE(rftest::messages().expected.empty());
        expectCaptions(d, kDefaults);
    }
}

TEST_F(Form159aTest, ClearEmptiesEveryResult)
{
    PageDriver d("Form159a");
    d.press("Command2");
    for (int i = 1; i <= 13; ++i)
        EXPECT_TRUE(d.caption(QStringLiteral("Label%1").arg(i)).isEmpty()) << i;
    // Clear empties the results but leaves the typed tilt.
    EXPECT_EQ(d.text("Text3"), "3");
}

TEST_F(Form159aTest, TheHarnessOpensTheLineMatchingPageWithBadInputs)
{
    PageDriver d("Form159a");
    // The picture acts as a link, which the hand cursor shows.
    EXPECT_EQ(d.control("Image1").widget()->cursor().shape(), Qt::PointingHandCursor);
    // These values are typed but never computed, and the click below still opens the page without
    // a message.
    d.type("Text1", "0");
    d.type("Text3", "95");
    d.click("Image1");
    // Passing false is used, as in the index tests, for a page that something else has already
    // opened.
    PageDriver matching("Form492", false);
    EXPECT_TRUE(matching.page().isShown());
    // The matching page shows its own start-up frequency, so none of this page's inputs reach it.
    EXPECT_EQ(matching.text("Text1"), "144.725");   // its own start-up, nothing written
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form159aTest, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    index.select("List1", 17);   // "1.2.18)"
    PageDriver d("Form159a", false);
    EXPECT_TRUE(d.page().isShown());
    // The computed step 0.072 m shows that opening from the index also runs the computation.
    EXPECT_EQ(d.caption("Label7").toStdString(), "0.072 m");
}

} // namespace
