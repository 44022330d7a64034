// Two half-waves in phase with a λ/4 matching cup (Form33308): the worked
// example, the four checks with dσ ≥ 5·dk inclusive, the frequency echo at
// every keystroke, clearing, and the balun picture page opened from Label5.
#include "tests/pages/vhf_verticals/simple_vertical_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

class Form33308Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const Captions kStart = {{"Label4", "99.48 cm"}, {"Label5", "99.48 cm"}, {"Label1", "45.19 cm"},
                         {"Label9", "31.09 cm"}, {"Label2", "50.79 cm"}, {"Label20", "50.79 cm"},
                         {"Label3", "1.04 cm"},  {"Label11", "6.75 mm"}};

TEST_F(Form33308Test, OpensWithTheWorkedExample)
{
    PageDriver d("Form33308");
    EXPECT_EQ(d.text("Text1"), "144.725");
    EXPECT_EQ(d.text("Text2"), "3");
    EXPECT_EQ(d.text("Text3"), "30");
    EXPECT_EQ(d.caption("Label14"), "144.73MHZ");
    expectCaptions(d, kStart);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form33308Test, ChecksInTheirOrder)
{
    struct Case {
        const char *f, *dk, *ds;
        const char *message;   // nullptr: accepted
    };
    const Case cases[] = {
        {"0", "0", "0", " Δωστε συχνοτητα f > 0 "},
        {"144.725", "", "", " Δωστε διαμετρο κεραιας dk > 0 "},
        {"144.725", "3", "0", " Δωστε διαμετρο σωληνας dσ>0 "},
        {"144.725", "3", "14.9", " Δωστε διαμετρο σωληνας dσ>=5dk "},
        {"144.725", "3", "15", nullptr},
    };
    PageDriver d("Form33308");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dk) + " / " + c.ds);
        if (c.message)
            expectInformation(c.message);
        compute(d, {c.f, c.dk, c.ds});
        EXPECT_TRUE(rftest::messages().expected.empty());
        if (c.message)
            expectCaptions(d, kStart);
    }
    // dσ = 15 = 5·dk: a shorter cup, a narrower gap.
    expectCaptions(d, {{"Label4", "99.48 cm"}, {"Label11", "3.00 mm"}});
    EXPECT_NE(d.caption("Label1"), "45.19 cm");
    EXPECT_EQ(d.caption("Label14"), "144.73MHZ");
}

TEST_F(Form33308Test, FrequencyEchoAtEveryKeystroke)
{
    PageDriver d("Form33308");
    d.type("Text1", "");
    EXPECT_EQ(d.caption("Label14"), "0.00MHZ");
    const char *const shown[] = {"1.00MHZ", "14.00MHZ", "145.00MHZ", "145.00MHZ", "145.50MHZ"};
    const QString typed = u("145.5");
    for (int i = 0; i < typed.size(); ++i) {
        d.key("Text1", typed[i].unicode());
        EXPECT_EQ(d.text("Text1"), typed.left(i + 1));
        EXPECT_EQ(d.caption("Label14").toStdString(), shown[i]);
    }
    expectCaptions(d, kStart);   // the results wait for ΥΠΟΛΟΓΙΣΜΟΣ
    d.type("Text1", "abc");
    EXPECT_EQ(d.caption("Label14"), "0.00MHZ");
    // A refused run leaves the echo following the box.
    expectInformation(" Δωστε συχνοτητα f > 0 ");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label14"), "0.00MHZ");
}

TEST_F(Form33308Test, ClearThenLabel5OpensTheBalunPicture)
{
    PageDriver d("Form33308");
    d.focus("Command2");
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label11", "Label9", "Label20"})
        EXPECT_EQ(d.caption(u(l)), "") << l;
    EXPECT_EQ(d.caption("Label14"), "144.73MHZ");
    EXPECT_EQ(d.focusedControl(), "Text1");
    EXPECT_FALSE(PageDriver::pageNamed("Form6001").isLoaded());
    d.click("Label5");
    EXPECT_TRUE(PageDriver::pageNamed("Form6001").isShown());
}

TEST_F(Form33308Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    index.select("List1", 23);   // "1.2.24)   Κεραία 2χλ/2 σε φάση με κύπελλο προσαρμογης λ/4"
    EXPECT_TRUE(PageDriver::pageNamed("Form33308").isShown());
}

} // namespace
