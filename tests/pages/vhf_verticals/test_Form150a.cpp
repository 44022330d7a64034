// The simple λ/4 and λ/2 verticals page (Form150a): the worked example, the
// 8 mm reference, which input moves which results, the input messages,
// clearing, and the balun hand-off with the frequency of the last run.
#include "pages/baluns_filters/Form6005.h"
#include "pages/vhf_verticals/Form150a.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "tests/pages/vhf_verticals/simple_vertical_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

// Every test starts and ends with no page loaded.
class Form150aTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// Captions for the worked example (144.725 MHz, Text2 10, Text3 3). The half-wave set moves only
// with Text2 and the quarter-wave set only with Text3, as EachDiameterMovesOnlyItsOwnResults
// shows.
const Captions kHalfWaveStart = {{"Label1", "151.12 cm"}, {"Label5", "49.48 cm"},   {"Label8", "4.50 cm"},
                                 {"Label15", "4.45 cm"},  {"Label10", "103.51 cm"}, {"Label16", "51.75 cm"},
                                 {"Label17", "4.45 cm"}};
const Captions kQuarterWaveStart = {{"Label2", "50.19 cm"}, {"Label3", "52.70 cm"}};

TEST_F(Form150aTest, OpensWithTheWorkedExample)
{
    PageDriver d("Form150a");
    EXPECT_EQ(d.form().caption(), u("1.2.20   Απλες κατακορυφες κεραιες λ/4  και λ/2 "));
    EXPECT_EQ(d.text("Text1"), "144.725");
    EXPECT_EQ(d.text("Text2"), "10");
    EXPECT_EQ(d.text("Text3"), "3");
    // The design wavelength for the example is about 207.011 cm, checked to within 5e-4.
    EXPECT_NEAR(simple_verticals::designWavelength(144.725, 10), 207.011, 5e-4);
    expectCaptions(d, kHalfWaveStart);
    expectCaptions(d, kQuarterWaveStart);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form150aTest, EightMillimetresIsTheFreeSpaceWavelength)
{
    // At 150 MHz the free-space wavelength is 200 cm, and an 8 mm diameter leaves it unchanged. So
    // the λ/2 result (Label10) is 100.00 cm and Label16 is 50.00 cm.
    EXPECT_DOUBLE_EQ(simple_verticals::designWavelength(150, 8), 200);
    PageDriver d("Form150a");
    compute(d, {"150", "8", "3"});
    expectCaptions(d, {{"Label1", "146.00 cm"}, {"Label10", "100.00 cm"}, {"Label16", "50.00 cm"}});
}

TEST_F(Form150aTest, EachDiameterMovesOnlyItsOwnResults)
{
    PageDriver d("Form150a");
    // Only Text3 changes, from 3 to 6: the half-wave captions stay and Label2 and Label3 move. In
    // the next run only Text2 changes, to 20, and every half-wave caption moves while the
    // quarter-wave ones stay.
    compute(d, {"144.725", "10", "6"});
    expectCaptions(d, kHalfWaveStart);
    EXPECT_NE(d.caption("Label2"), "50.19 cm");
    EXPECT_NE(d.caption("Label3"), "52.70 cm");
    compute(d, {"144.725", "20", "3"});
    expectCaptions(d, kQuarterWaveStart);
    for (const auto &[label, start] : kHalfWaveStart)
        EXPECT_NE(d.caption(u(label)).toStdString(), start) << label;
}

TEST_F(Form150aTest, InputMessagesLeaveTheResults)
{
    struct Case {
        const char *f, *d2, *d4, *message;
    };
    // An empty Text2 is refused like a zero, and a negative Text3 gets its own message. Each case
    // leaves the example's captions in place.
    const Case cases[] = {
        {"0", "0", "0", " Δωστε συχνοτητα f > 0 "},
        {"144", "", "0", " Δωστε διαμετρο μαστιγιου  d > 0 "},
        {"144", "10", "-3", " Δωστε διαμετρο μαστιγιου και αντιβαρων  d > 0 "},
    };
    PageDriver d("Form150a");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        expectInformation(c.message);
        compute(d, {c.f, c.d2, c.d4});
        // The queued message was consumed, so the refusal showed exactly the expected dialog.
        EXPECT_TRUE(rftest::messages().expected.empty());
        expectCaptions(d, kHalfWaveStart);
        expectCaptions(d, kQuarterWaveStart);
    }
}

TEST_F(Form150aTest, ClearEmptiesFiveResults)
{
    PageDriver d("Form150a");
    d.press("Command2");
    // Clear empties only Label1, 2, 3, 5 and 8. Label10, 15, 16 and 17 keep the example's values,
    // and the inputs stay.
    expectCaptions(d, {{"Label1", ""}, {"Label2", ""}, {"Label3", ""}, {"Label5", ""}, {"Label8", ""},
                       {"Label10", "103.51 cm"}, {"Label15", "4.45 cm"}, {"Label16", "51.75 cm"},
                       {"Label17", "4.45 cm"}});
    EXPECT_EQ(d.text("Text1"), "144.725");
}

TEST_F(Form150aTest, BalunLabelsHandTheFrequencyOfTheLastRun)
{
    for (const char *link : {"Label11", "Label12"}) {
        SCOPED_TRACE(link);
        rftest::resetPages();
        PageDriver page("Form150a");
        // Since 430 is never computed, both links pass the last run's frequency: the opening
        // example's 144.725.
        page.type("Text1", "430");   // typed, not computed: not passed
        page.click(u(link));
        PageDriver balun("Form6005", false);
        EXPECT_TRUE(balun.page().isShown());
        EXPECT_EQ(balun.text("Text1"), "144.725");
        EXPECT_EQ(balun.text("Text2"), "15");
        EXPECT_FALSE(balun.caption("Label1").isEmpty());
    }
    PageDriver page("Form150a", false);
    // Only Label12 shows the hand pointer, but both links carry the same tooltip.
    EXPECT_EQ(page.control("Label12").widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(page.control("Label11").widget()->cursor().shape(), Qt::ArrowCursor);
    for (const char *link : {"Label11", "Label12"})
        EXPECT_EQ(page.control(u(link)).widget()->toolTip(), u("Πατειστε εδω για να υπολογισετε το ΒalUn ρευματος"));
}

TEST_F(Form150aTest, RefusedRunsStillHandTheirFrequency)
{
    PageDriver balun("Form6005");
    balun.chooseWithMouse("Option2");   // the user's cable stays
    PageDriver d("Form150a");
    expectInformation(" Δωστε διαμετρο μαστιγιου  d > 0 ");
    // A run refused for its diameter still passes its frequency (50), and the user's earlier cable
    // choice on the balun page stays.
    compute(d, {"50", "0", "3"});
    d.click("Label12");
    EXPECT_EQ(balun.text("Text1"), "50");
    EXPECT_TRUE(balun.value("Option2"));
    // A run refused at the frequency passes 0; the balun page says so itself.
    expectInformation(" Δωστε συχνοτητα f > 0 ");
    compute(d, {"0", "10", "3"});
    EXPECT_TRUE(rftest::messages().expected.empty());
    // The click brings this page to the front first, which computes again.
    rftest::messages().strict = false;
    rftest::messages().shown.clear();
    d.click("Label11");
    bool balunSaysSo = false;
    for (const auto &m : rftest::messages().shown)
        balunSaysSo = balunSaysSo || m.text == u(" Δωστε συχνοτητα f  > 0 ");
    EXPECT_TRUE(balunSaysSo);
    EXPECT_EQ(balun.text("Text1"), "0");
    EXPECT_EQ(balun.text("Text2"), "15");
}

TEST_F(Form150aTest, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    // The list index is zero-based, so row 19 is entry 1.2.20.
    index.select("List1", 19);   // "1.2.20)   Απλές κατακόρυφες κεραίες λ/4 και λ/2"
    EXPECT_TRUE(PageDriver::pageNamed("Form150a").isShown());
}

} // namespace
