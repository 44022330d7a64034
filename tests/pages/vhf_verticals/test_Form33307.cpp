// The 5/8 λ vertical with a matching cup (Form33307): the worked example,
// the capped element length of a very thin whip, the input messages and
// clearing.
#include "tests/pages/vhf_verticals/simple_vertical_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

class Form33307Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const Captions kStart = {{"Label7", "2.073 m"}, {"Label1", "8.0 mm"},  {"Label4", "51.8 cm"},  {"Label8", "5.0 mm"},
                         {"Label2", "83.8 cm"}, {"Label3", "41.5 cm"}, {"Label9", "125.7 cm"}};

TEST_F(Form33307Test, WorkedExamples)
{
    PageDriver d("Form33307");
    EXPECT_EQ(d.form().caption(), u("1.23  Κεραια 5/8 χωρις πηνιο , απολαβης 2dbd"));
    EXPECT_EQ(d.text("Text1"), "144.725");
    EXPECT_EQ(d.text("Text2"), "4");
    expectCaptions(d, kStart);
    // A very thin whip: the element length reaches its cap of half of 29980/f cm.
    compute(d, {"144.725", "0.0001"});
    expectCaptions(d, {{"Label2", "88.0 cm"}, {"Label9", "130.0 cm"}, {"Label1", "0.0 mm"}, {"Label8", "5.0 mm"}});
    compute(d, {"50", "10"});
    expectCaptions(d, {{"Label7", "6.000 m"}, {"Label1", "20.0 mm"}, {"Label4", "150.0 cm"}, {"Label3", "120.0 cm"}});
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form33307Test, InputMessagesLeaveTheResults)
{
    struct Case {
        const char *f, *d, *message;
    };
    const Case cases[] = {{"0", "0", " Δωστε συχνοτητα f > 0  σε ΜΗΖ"}, {"144", "-1", " Δωστε διαμετρο μαστιγιου σε mm "}};
    PageDriver d("Form33307");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        expectInformation(c.message);
        compute(d, {c.f, c.d});
        EXPECT_TRUE(rftest::messages().expected.empty());
        expectCaptions(d, kStart);
    }
}

TEST_F(Form33307Test, ClearKeepsTheWavelength)
{
    PageDriver d("Form33307");
    d.press("Command2");
    expectCaptions(d, {{"Label1", ""}, {"Label2", ""}, {"Label3", ""}, {"Label4", ""}, {"Label8", ""}, {"Label9", ""},
                       {"Label7", "2.073 m"}});
    EXPECT_EQ(d.caption("Command2"), "Καθαρισμος");
}

TEST_F(Form33307Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    index.select("List1", 22);   // "1.2.23)   Κεραία 5/8λ χωρίς πηνίο"
    EXPECT_TRUE(PageDriver::pageNamed("Form33307").isShown());
}

} // namespace
