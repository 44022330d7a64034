// The gain by power substitution page (Form701): the worked example, the
// signed gain, the refusals in their order with the results kept, the cover
// of the far-field panel and the switch blade that follows clicks only.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"
#include "lib/module1_vars.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Form701Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// Checks the four result captions together. The load values (12.30 db, 51 m, 4372 m, 4.88 m) serve
// as the unchanged baseline in several tests.
void expectResults(PageDriver &d, const char *gain, const char *spacing, const char *distance, const char *farField)
{
    EXPECT_EQ(d.caption("Label3"), u(gain));
    EXPECT_EQ(d.caption("Label7"), u(spacing));
    EXPECT_EQ(d.caption("Label5"), u(distance));
    EXPECT_EQ(d.caption("Label12"), u(farField));
}

TEST_F(Form701Test, DefaultsGiveTheWorkedExample)
{
    PageDriver d("Form701");
    EXPECT_EQ(d.form().caption(), u("10.3  Mετρηση της απολαβης κεραιας σε db ως προς μια κεραια αναφορας"));
    const char *const initial[][2] = {{"Text1", "85"}, {"Text2", "5"}, {"Text3", "29.3"}, {"Text4", "5"}};
    for (const auto &t : initial)
        EXPECT_EQ(d.text(t[0]), u(t[1])) << t[0];
    // The gain is 10·log10(85/5) = 10·log10(17) = 12.30 db. The far field is 2·D²/λ = 2·25/10.2389
    // = 4.88 m.
    expectResults(d, "12.30 db", "51 m", "4372 m", "4.88 m");
    // The load computation writes the shared globals: Lamda = 300/29.3 ≈ 10.2389 m, and WireD
    // holds 5.
    EXPECT_NEAR(Lamda, 10.2389, 1e-4);
    EXPECT_DOUBLE_EQ(WireD, 5);
    // Focus is moved away first, so that returning it to Text1 is the activation's doing.
    d.focus("Command2");
    d.activate();
    EXPECT_EQ(d.focusedControl(), "Text1");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// The gain is 10·log10(P1/P2), signed: a test antenna that needs more power
// than the reference for the same reading lies below it.
TEST_F(Form701Test, GainIsSigned)
{
    PageDriver d("Form701");
    EXPECT_EQ(d.caption("Frame4"), u("Απολαβη κεραιας σε db=10*λογ(P1/P2)"));
    // Swapping the powers flips the sign (±12.30 db), equal powers give 0.00 db, and a ratio of 10
    // gives exactly 10 db.
    const char *const cases[][3] = {
        {"5", "85", "-12.30 db"}, {"85", "5", "12.30 db"}, {"20", "20", "0.00 db"}, {"10", "1", "10.00 db"},
    };
    for (const auto &c : cases) {
        d.type("Text1", u(c[0]));
        d.type("Text2", u(c[1]));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label3"), u(c[2])) << c[0] << " " << c[1];
    }
}

TEST_F(Form701Test, RefusalsInTheirOrderKeepTheResults)
{
    struct Case {
        const char *box, *text, *message;
    };
    const Case cases[] = {
        {"Text3", "", " Δωστε συχνοτητα f > 0 "},
        {"Text1", "", " Δωστε Ισχυ P1(W) > 0 "},
        {"Text2", "", " Δωστε Ισχυ P2(W) > 0 "},
        {"Text2", "-3", " Δωστε Ισχυ P2(W) > 0 "},
        // Kept: the D check stops the gain too, while the panel is covered.
        {"Text4", "", " Δωστε μεγαλητερη διασταση κεραιας D(m) > 0 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        rftest::resetPages();
        PageDriver d("Form701");
        EXPECT_TRUE(d.visible("Picture1"));
        // Had the gain been computed, 10·log10(40/5) = 9.03 db would replace 12.30 db. The
        // unchanged results prove the refused press computed nothing.
        d.type("Text1", "40");      // would change the gain, were it computed
        d.type(u(c.box), u(c.text));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        expectResults(d, "12.30 db", "51 m", "4372 m", "4.88 m");
    }
}

TEST_F(Form701Test, CoverToggleShowsTheFarFieldAlreadyComputed)
{
    {
        PageDriver d("Form701");
        EXPECT_TRUE(d.visible("Picture1"));
        EXPECT_TRUE(d.caption("Command3").isEmpty());
        d.type("Text4", "10");
        // With D = 10 the press computes 2·100/10.2389 = 19.53 m while the panel is covered.
        // Uncovering it shows that value without another press.
        d.press("Command1");
        d.press("Command3");
        EXPECT_FALSE(d.visible("Picture1"));
        EXPECT_EQ(d.caption("Label12"), u("19.53 m"));
        d.press("Command3");
        EXPECT_TRUE(d.visible("Picture1"));
        d.press("Command3");
        EXPECT_FALSE(d.visible("Picture1"));
        d.close();
        // Reopening restores the covered panel and D = 5, whatever was typed or toggled before
        // closing.
        d.open();
        EXPECT_TRUE(d.visible("Picture1"));
        EXPECT_EQ(d.text("Text4"), "5");
        // The cover lies above the panel's picture, box and result.
        QWidget *cover = d.control("Picture1").widget();
        // Qt paints later children above earlier ones, so the cover's higher sibling index puts it
        // over the picture, the box and the result.
        const auto &siblings = cover->parentWidget()->children();
        for (const char *under : {"Image3", "Text4", "Label12"})
            EXPECT_LT(siblings.indexOf(d.control(under).widget()), siblings.indexOf(cover)) << under;
    }
}

TEST_F(Form701Test, SwitchBladeFollowsClicksOnly)
{
    PageDriver d("Form701");
    // Exactly one blade line is visible at any time; the lambda returns whether it is Line1.
    auto toReference = [&] {
        EXPECT_NE(d.visible("Line1"), d.visible("Line2"));
        return d.visible("Line1");
    };
    EXPECT_TRUE(toReference());
    d.click("Text2");
    EXPECT_FALSE(toReference());
    // Focusing, typing, Enter (key code 13) and Tab all leave the blade where the last click put
    // it.
    d.focus("Text1");
    d.type("Text1", "50");
    d.key("Text1", 13);
    EXPECT_FALSE(toReference());
    d.click("Text1");
    EXPECT_TRUE(toReference());
    d.focus("Text2");
    d.tab();
    EXPECT_TRUE(toReference());
    d.click("Text2");
    // The click leaves the blade on Line2; the reopened page shows Line1 again.
    d.close();
    d.open();
    EXPECT_TRUE(toReference());
}

TEST_F(Form701Test, ClearEmptiesTheResultsUntilTheNextPress)
{
    PageDriver d("Form701");
    d.focus("Text3");
    // Clearing empties the results but not the boxes. It puts focus on Text1 even though Text3 had
    // it.
    d.press("Command2");
    expectResults(d, "", "", "", "");
    EXPECT_EQ(d.text("Text1"), "85");
    EXPECT_EQ(d.focusedControl(), "Text1");
    // Activation recomputes from the boxes, so the load results come back.
    d.activate();
    expectResults(d, "12.30 db", "51 m", "4372 m", "4.88 m");
}

} // namespace
