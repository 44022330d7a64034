// The amplifier-load page: both loads at opening and by class, the four
// input messages, the independence of the two panels, and the activation
// that goes back to class A.
#include "pages/networks_2/Form521.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
const char *const kTitle = "ΠΡΟΣΟΧΗ ";

class Form521Test : public rftest::PageTest {};

TEST_F(Form521Test, OpensWithBothLoadsInClassA)
{
    PageDriver d("Form521");
    EXPECT_EQ(d.text("Text1"), u("13.8"));
    EXPECT_EQ(d.text("Text2"), u("10"));
    EXPECT_EQ(d.text("Text3"), u("1000"));
    EXPECT_EQ(d.text("Text4"), u("150"));
    EXPECT_EQ(d.caption("Label1"), u("9.52 Ω"));
    EXPECT_EQ(d.caption("Label2"), u("5128 Ω"));
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.control("Text1").widget()->isAncestorOf(d.form().focusWidget()));
}

// Each class by mouse and by keyboard; the collector load stays.
TEST_F(Form521Test, EachClassRecomputesTheAnodeLoad)
{
    const struct {
        const char *option, *load;
    } classes[] = {{"Option2", "4444 Ω"}, {"Option3", "3704 Ω"}, {"Option4", "3333 Ω"}, {"Option1", "5128 Ω"}};
    PageDriver d("Form521");
    for (bool mouse : {true, false})
        for (const auto &c : classes) {
            SCOPED_TRACE(c.option);
            if (mouse)
                d.chooseWithMouse(u(c.option));
            else
                d.chooseWithKeyboard(u(c.option));
            EXPECT_EQ(d.caption("Label2"), u(c.load));
            EXPECT_EQ(d.caption("Label1"), u("9.52 Ω"));
        }
}

// A zero (or empty) input of one panel: its message, both results as they
// were. The checks go in order: the voltage before the power or current.
TEST_F(Form521Test, RefusedInputsChangeNoResult)
{
    const struct {
        const char *what, *box, *typed, *button, *message;
    } cases[] = {
        {"Vcc 0", "Text1", "0", "Command1", "Δωστε Vcc>0  "},
        {"Vcc empty", "Text1", "", "Command1", "Δωστε Vcc>0  "},
        {"Pout 0", "Text2", "0", "Command1", " Δωστε Pout > 0 "},
        {"Pout negative", "Text2", "-5", "Command1", " Δωστε Pout > 0 "},
        {"Va 0", "Text3", "0", "Command2", "Δωστε Va>0  "},
        {"Ia 0", "Text4", "0", "Command2", " Δωστε Ia > 0 "},
        {"Ia text", "Text4", "abc", "Command2", " Δωστε Ia > 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form521");
        d.type(u(c.box), u(c.typed));
        rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press(u(c.button));
        EXPECT_EQ(d.caption("Label1"), u("9.52 Ω"));
        EXPECT_EQ(d.caption("Label2"), u("5128 Ω"));
    }
    // Vcc and Pout both zero: the voltage's message only.
    rftest::resetPages();
    PageDriver d("Form521");
    d.type("Text1", "0");
    d.type("Text2", "0");
    rftest::expectMessage(u(kTitle), u("Δωστε Vcc>0  "));
    d.press("Command1");
}

// An activation runs both panels: the one refused keeps its load, the
// other is computed from its boxes.
TEST_F(Form521Test, OnePanelsFailureLeavesTheOther)
{
    PageDriver d("Form521");
    d.type("Text1", "0");
    d.type("Text3", "2000");
    rftest::expectMessage(u(kTitle), u("Δωστε Vcc>0  "));
    d.activate();
    EXPECT_EQ(d.caption("Label1"), u("9.52 Ω"));
    EXPECT_EQ(d.caption("Label2"), u("10256 Ω"));

    d.type("Text1", "28");
    d.type("Text2", "100");
    d.type("Text4", "0");
    rftest::expectMessage(u(kTitle), u(" Δωστε Ia > 0 "));
    d.activate();
    EXPECT_EQ(d.caption("Label1"), u("3.92 Ω"));
    EXPECT_EQ(d.caption("Label2"), u("10256 Ω"));
}

// Class C, another page, back again: class A is selected and computed from
// the boxes as they stand.
TEST_F(Form521Test, ReturningSelectsClassAAgain)
{
    PageDriver d("Form521");
    d.chooseWithMouse("Option4");
    EXPECT_EQ(d.caption("Label2"), u("3333 Ω"));
    d.type("Text4", "300");
    PageDriver other("Form20");
    d.activate();
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_FALSE(d.value("Option4"));
    EXPECT_EQ(d.caption("Label2"), u("2564 Ω"));
}

// Reopened after exit: the start values again.
TEST_F(Form521Test, ExitThenReopenStartsAgain)
{
    PageDriver d("Form521");
    d.type("Text1", "28");
    d.chooseWithMouse("Option3");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuExit"))->caption(), u("Εξοδος"));
    d.menu("mnuExit");
    EXPECT_FALSE(d.page().isLoaded());
    d.open();
    EXPECT_EQ(d.text("Text1"), u("13.8"));
    EXPECT_EQ(d.caption("Label1"), u("9.52 Ω"));
    EXPECT_EQ(d.caption("Label2"), u("5128 Ω"));
    EXPECT_TRUE(d.value("Option1"));
}

// The chapter 3 index opens the three pages of this family, each showing
// its opening results.
TEST_F(Form521Test, ChapterIndexEntriesOpenThePages)
{
    const struct {
        const char *entry, *page, *label, *shown;
    } cases[] = {
        {"3.17)", "Form521", "Label2", "5128 Ω"},
        {"3.20)", "Form20", "Label5", "2.0675 m"},
        {"3.21 ", "Form24", "Label1", "   Το μηκος της γραμμης προσαρμογης ειναι  L = 0.341 m"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver index(QStringLiteral("Form10011"));
        auto &list = static_cast<rf::ListBox &>(index.control(QStringLiteral("List1")));
        int entry = -1;
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i).startsWith(u(c.entry)))
                entry = i;
        ASSERT_GE(entry, 0);
        index.select(QStringLiteral("List1"), entry);
        PageDriver d(u(c.page), false);
        EXPECT_TRUE(d.page().isShown());
        EXPECT_TRUE(d.caption(u(c.label)).startsWith(u(c.shown)));
    }
}

} // namespace
