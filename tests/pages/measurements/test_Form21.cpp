// The coil-by-frequency-meter page (Form21): the example shown only at the
// first opening of a run, C2 taken as a rounded whole number, the checks in
// their order, clearing, and the opening from the chapter 10 index.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

class Form21Test : public ::testing::Test {
protected:
    // Resetting pages before and after each test means every test sees the first opening of a run,
    // so the example appears again.
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// Every check message carries this title, with its trailing space.
const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");

TEST_F(Form21Test, ExampleShownAtTheFirstOpeningOnly)
{
    PageDriver d("Form21");
    EXPECT_EQ(d.form().caption(),
              QStringLiteral("10.11    Μέτρηση της αυτεπαγωγής πηνίου L(μΗ) με την χρήση συχνομέτρου f(MHZ)"));
    EXPECT_EQ(d.text("Text1"), "680");
    EXPECT_EQ(d.text("Text2"), "680");
    EXPECT_EQ(d.text("Text3"), "330");
    EXPECT_EQ(d.text("Text4"), "14.2");
    EXPECT_EQ(d.caption("Label1"), "0.750 μΗ");
    EXPECT_EQ(d.text("Text5").count(QStringLiteral("\r\n")), 10);
    EXPECT_TRUE(d.text("Text5").startsWith(QStringLiteral("Λειτουργία :\r\n")));

    d.type("Text4", "7");
    d.close();
    // After a changed input and a close, the reopened page shows the start texts again but no
    // result. Neither opening nor activation computes it; only the button does.
    PageDriver again("Form21");
    EXPECT_EQ(again.text("Text4"), "14.2");
    EXPECT_EQ(again.caption("Label1"), "");
    again.activate();
    EXPECT_EQ(again.caption("Label1"), "");   // no activation either
    again.press("Command1");
    EXPECT_EQ(again.caption("Label1"), "0.750 μΗ");
}

TEST_F(Form21Test, C2IsARoundedWholeNumber)
{
    struct Case {
        const char *c2;
        const char *L;
    };
    // C1 and C so large that Cs is C2 itself, at 1 MHz: L = 25330.296 / C2.
    const Case cases[] = {
        {"0.6", "25330.296 μΗ"},   // 1 pF
        {"2.5", "12665.148 μΗ"},   // 2 pF: a half goes to the even neighbour
        {"680.5", "37.250 μΗ"},    // 680 pF
        {"681.5", "37.141 μΗ"},    // 682 pF
    };
    PageDriver d("Form21");
    d.type("Text1", "1000000000");
    d.type("Text3", "1000000000");
    d.type("Text4", "1");
    // Only Text2 changes between presses; the huge C1 and C stay typed.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.c2);
        d.type("Text2", c.c2);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), QString::fromUtf8(c.L));
    }
    // None of these C2 values raises a check message, not even 0.6.
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form21Test, ChecksInTheirOrderLeaveTheResult)
{
    struct Case {
        const char *c1, *c2, *c, *f, *message;
    };
    // Each case raises only the message of the first failing check, in the order C1, C2, C, f.
    // C2=0.4 rounds to 0 and fails like -3, and an empty f fails like -1.
    const Case cases[] = {
        {"0", "0", "0", "", " Δωστε τιμή C1(pF) > 0 "},
        {"680", "0.4", "0", "", " Δωστε τιμή C2(pF) > 0 "},
        {"680", "-3", "330", "14.2", " Δωστε τιμή C2(pF) > 0 "},
        {"680", "680", "", "", " Δωστε τιμή C(pF) > 0 "},
        {"680", "680", "330", "", " Δωστε συχνοτητα σε  ΜΗΖ f > 0 "},
        {"680", "680", "330", "-1", " Δωστε συχνοτητα σε  ΜΗΖ f > 0 "},
    };
    PageDriver d("Form21");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        d.type("Text1", c.c1);
        d.type("Text2", c.c2);
        d.type("Text3", c.c);
        d.type("Text4", c.f);
        rftest::expectMessage(kTitle, QString::fromUtf8(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        // The press consumed the queued message, and the earlier result 0.750 μΗ stays.
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(d.caption("Label1"), "0.750 μΗ");
    }
}

TEST_F(Form21Test, ClearingKeepsTheInputsAndFocusesTheFrequency)
{
    PageDriver d("Form21");
    d.type("Text1", "100");
    d.focus("Text1");
    // Focus starts in Text1 so that the move to the frequency box Text4 shows. Text1's 100
    // survives the clear.
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), "");
    EXPECT_EQ(d.text("Text1"), "100");
    EXPECT_EQ(d.text("Text4"), "14.2");
    EXPECT_EQ(d.focusedControl(), "Text4");
}

TEST_F(Form21Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form10020");
    // Selecting entry 10 of List1 on the index page opens Form21.
    index.select("List1", 10);
    EXPECT_TRUE(PageDriver::pageNamed("Form21").isShown());
}

} // namespace
