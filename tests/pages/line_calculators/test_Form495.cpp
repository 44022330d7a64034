// The double-sided board page: both structures at their defaults and at the
// edges of their checks, the activation computing both, the clear buttons,
// the keyboard order and the menu.
#include "pages/line_calculators/Form495.h"
#include "tests/pages/line_calculators/line_impedance_test_support.h"

using namespace line_test;
using rftest::PageDriver;

namespace {

// Empty fixture; all setup and teardown come from rftest::PageTest.
class Form495Test : public rftest::PageTest {};

TEST_F(Form495Test, OpensFromTheIndexWithBothResults)
{
    openFromChapter2(13);   // 2.14
    PageDriver d("Form495", false);
    // Stop here if the index entry did not show the page, since every later check reads its
    // controls.
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("2.14   Κυματικη αντισταση Ζο  γραμμης, σε πλακετα διπλης οψεως"));
    // Both results are already on the page at opening, computed from the default boxes below
    // before any button is pressed.
    EXPECT_EQ(cap(d, "Label1"), "51.64 Ω");
    EXPECT_EQ(cap(d, "Label2"), "164.65 Ω");
    // Text1 to Text3 feed the Command3 result in Label2 and Text4 to Text6 feed the Command1
    // result in Label1, as the refusal messages below show (h2, d2, er2 against h1, w1, er1).
    const std::pair<const char *, const char *> boxes[] = {{"Text1", "40"},  {"Text2", "2"},   {"Text3", "2.55"},
                                                           {"Text4", "1.59"}, {"Text5", "2.8"}, {"Text6", "4.8"}};
    for (const auto &[box, value] : boxes)
        EXPECT_EQ(txt(d, box), value) << box;
    EXPECT_EQ(focusOn(d), "Text1");
}

TEST_F(Form495Test, ResultsAtTheEdgesOfTheChecks)
{
    // Each case changes only the boxes it lists on top of the defaults, then reads the one label
    // its button writes.
    const struct {
        const char *button, *label;
        std::vector<std::pair<const char *, const char *>> inputs;
        const char *result;
    } cases[] = {
        {"Command3", "Label2", {{"Text1", "10.0001"}, {"Text2", "2"}, {"Text3", "1"}}, "179.74 Ω"},
        {"Command1", "Label1", {{"Text5", "1.59"}, {"Text6", "1"}}, "133.29 Ω"},
        // A permittivity between 0 and 1 is accepted by both structures.
        {"Command1", "Label1", {{"Text6", "0.5"}}, "124.28 Ω"},
        {"Command3", "Label2", {{"Text3", "0,5"}}, "371.83 Ω"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result);
        // Without the reset a case would inherit the previous case's typed values instead of the
        // defaults.
        rftest::resetPages();
        PageDriver d("Form495");
        for (const auto &[box, value] : c.inputs)
            d.type(u(box), u(value));
        // 10.0001 is just above the h2 > 5·d2 limit of 10 for d2 = 2, so this is the smallest h2
        // of these cases that computes; the comma-written "0,5" still gives a result rather than a
        // refusal.
        d.press(u(c.button));
        EXPECT_EQ(cap(d, c.label), c.result);
    }
}

// Each refused press leaves both results as they were.
TEST_F(Form495Test, RefusedInputs)
{
    // Case order also fixes check order: h1 = −1 with w1 = 0 reports h1, so h1 is checked before
    // w1; h2 = 5, d2 = 2, er2 = 0 reports er2, so er2 is checked before the 5·d2 ratio.
    const struct {
        const char *button;
        std::vector<std::pair<const char *, const char *>> inputs;
        const char *message;
    } cases[] = {
        {"Command1", {{"Text4", ""}}, " Δωστε h1 "},
        {"Command1", {{"Text5", ""}}, " Δωστε w1 "},
        {"Command1", {{"Text6", ""}}, " Δωστε er1 "},
        {"Command1", {{"Text4", "-1"}, {"Text5", "0"}}, " Δωστε h1 "},
        {"Command3", {{"Text1", ""}}, " Δωστε h2 "},
        {"Command3", {{"Text2", ""}}, " Δωστε d2 "},
        {"Command3", {{"Text3", ""}}, " Δωστε er2 "},
        {"Command3", {{"Text1", "10"}, {"Text2", "2"}}, " Δωστε h2>5*d2 "},
        {"Command3", {{"Text1", "5"}, {"Text2", "2"}}, " Δωστε h2>5*d2 "},
        {"Command3", {{"Text1", "5"}, {"Text2", "2"}, {"Text3", "0"}}, " Δωστε er2 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        rftest::resetPages();
        PageDriver d("Form495");
        for (const auto &[box, value] : c.inputs)
            d.type(u(box), u(value));
        // Set up before the press that raises the message; h2 = 10 with d2 = 2 is refused because
        // 10 is not greater than 5·2.
        expectInputMessage(c.message);
        d.press(u(c.button));
        // Both defaults unchanged means the refused press wrote neither label.
        EXPECT_EQ(cap(d, "Label1"), "51.64 Ω");
        EXPECT_EQ(cap(d, "Label2"), "164.65 Ω");
    }
}

// An empty w1 refuses only the strip: Label1 keeps 51.64 Ω while Label2 moves from 164.65 Ω to
// 199.08 Ω for h2 = 100, so activation runs the wire computation after the strip message.
TEST_F(Form495Test, ActivationShowsTheStripMessageAndStillComputesTheWire)
{
    PageDriver d("Form495");
    d.type("Text5", "");
    d.type("Text1", "100");
    expectInputMessage(" Δωστε w1 ");
    d.activate();
    EXPECT_EQ(cap(d, "Label1"), "51.64 Ω");
    EXPECT_EQ(cap(d, "Label2"), "199.08 Ω");
    EXPECT_EQ(focusOn(d), "Text1");
}

// Command2 empties only Label1 and Command4 only Label2, neither touching the inputs; Command1
// fills Label1 again and activation refills both.
TEST_F(Form495Test, EachClearEmptiesItsOwnResult)
{
    PageDriver d("Form495");
    d.press("Command2");
    EXPECT_EQ(cap(d, "Label1"), "");
    EXPECT_EQ(cap(d, "Label2"), "164.65 Ω");
    EXPECT_EQ(txt(d, "Text5"), "2.8");
    d.press("Command1");
    d.press("Command4");
    EXPECT_EQ(cap(d, "Label1"), "51.64 Ω");
    EXPECT_EQ(cap(d, "Label2"), "");
    EXPECT_EQ(txt(d, "Text1"), "40");
    d.press("Command2");
    d.activate();
    EXPECT_EQ(cap(d, "Label1"), "51.64 Ω");
    EXPECT_EQ(cap(d, "Label2"), "164.65 Ω");
}

TEST_F(Form495Test, TabOrderEnterAndMenu)
{
    PageDriver d("Form495");
    // The order closes on Text5 again, so tabbing out of Command1 wraps to the first box.
    const std::vector<std::string> order = {"Text5", "Text4",    "Text1",    "Text2",    "Text3",   "Text6",
                                            "Command3", "Command4", "Command2", "Command1", "Text5"};
    d.focus("Text5");
    for (size_t i = 1; i < order.size(); ++i) {
        d.tab();
        EXPECT_EQ(d.focusedControl().toStdString(), order[i]) << "after " << order[i - 1];
    }
    d.focus("Text1");
    // Key 13 is Enter: it moves the focus to the next box, as Tab does.
    d.key("Text1", 13);
    EXPECT_EQ(d.focusedControl().toStdString(), "Text2");
    const auto &bar = d.form().menus();
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0]->caption(), u("Αρχειο"));
    ASSERT_NE(d.form().findMenuItem(u("mnuPrintItem")), nullptr);
    ASSERT_NE(d.form().findMenuItem(u("mnuExitItem")), nullptr);
    EXPECT_EQ(d.form().findMenuItem(u("mnuAboutItem")), nullptr);
    // The file menu has print and exit but no about item; exit unloads the page.
    d.menu("mnuExitItem");
    EXPECT_FALSE(d.page().isLoaded());
}

} // namespace
