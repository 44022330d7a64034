// The square and rectangular line page: both formulas of the square line,
// the rectangular line, their checks (with the refusal of a conductor that
// does not fit its tube), the clear buttons and the reduced page.
#include "pages/line_calculators/Form494.h"
#include "tests/pages/line_calculators/line_impedance_test_support.h"

#include <QApplication>

using namespace line_test;
using rftest::PageDriver;

namespace {

class Form494Test : public rftest::PageTest {};

TEST_F(Form494Test, FreshPageAndTheAccurateFormula)
{
    PageDriver d("Form494");
    EXPECT_EQ(cap(d, "Label8"), "10.00");
    EXPECT_EQ(cap(d, "Label1"), "147.98 Ω");
    EXPECT_EQ(cap(d, "Label4"), "138.16 Ω");
    EXPECT_FALSE(d.visible("Frame9"));
    EXPECT_EQ(cap(d, "Command5"), "I");
    d.press("Command5");
    EXPECT_EQ(cap(d, "Label1"), "141.69 Ω");
    EXPECT_EQ(cap(d, "Label4"), "138.16 Ω");
    // Activation goes back to the approximate formula.
    d.activate();
    EXPECT_EQ(cap(d, "Label1"), "147.98 Ω");
}

TEST_F(Form494Test, PermittivityFourHalvesBothLines)
{
    PageDriver d("Form494");
    d.type("Text3", "4");
    d.press("Command1");
    d.press("Command3");
    EXPECT_EQ(cap(d, "Label1"), "73.99 Ω");
    EXPECT_EQ(cap(d, "Label4"), "69.08 Ω");
    d.press("Command5");
    EXPECT_EQ(cap(d, "Label1"), "70.85 Ω");
}

// Each refused press leaves the page's results as they were. The d2 > d1
// check of the approximate button and the w < a, t < b checks of the
// rectangular line are the page's own: without them a conductor touching
// its walls shows 9.83 Ω, d2 = 4 shows −3.56 Ω, and a strip wider than its
// tube −13.39 Ω.
TEST_F(Form494Test, ImpossibleGeometriesAreRefused)
{
    const struct {
        const char *button;
        std::vector<std::pair<const char *, const char *>> inputs;
        const char *message;
    } cases[] = {
        {"Command1", {{"Text1", "5"}, {"Text2", "5"}}, " Δωστε d2 > d1 "},
        {"Command1", {{"Text1", "5"}, {"Text2", "4"}}, " Δωστε d2 > d1 "},
        {"Command5", {{"Text1", "5"}, {"Text2", "5"}}, " Δωστε d2 > d1 "},
        {"Command1", {{"Text1", "0"}, {"Text2", "0"}}, " Δωστε d1 > 0 "},
        {"Command1", {{"Text2", "-50"}}, " Δωστε d2 > 0 "},
        // d2 > d1 is checked before εr, as the "I" button does.
        {"Command1", {{"Text2", "4"}, {"Text3", "0"}}, " Δωστε d2 > d1 "},
        {"Command1", {{"Text3", "0"}}, " Δωστε εr > 0 "},
        {"Command5", {{"Text3", "-1"}}, " Δωστε εr > 0 "},
        {"Command3", {{"Text5", "10"}, {"Text4", "10"}, {"Text6", "20"}, {"Text7", "5"}}, " Δωστε w < a "},
        {"Command3", {{"Text5", "10"}, {"Text4", "10"}, {"Text6", "10"}, {"Text7", "10"}}, " Δωστε w < a "},
        {"Command3", {{"Text5", "100"}, {"Text4", "50"}, {"Text6", "10"}, {"Text7", "50"}}, " Δωστε t < b "},
        // The strip checks come after the page's positive-value checks.
        {"Command3", {{"Text6", "200"}, {"Text4", "0"}}, " Δωστε b > 0 "},
        {"Command3", {{"Text6", "200"}, {"Text3", "0"}}, " Δωστε εr > 0 "},
        {"Command3", {{"Text7", ""}}, " Δωστε t > 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        rftest::resetPages();
        PageDriver d("Form494");
        for (const auto &[box, value] : c.inputs)
            d.type(u(box), u(value));
        expectInputMessage(c.message);
        d.press(u(c.button));
        EXPECT_EQ(cap(d, "Label8"), "10.00");
        EXPECT_EQ(cap(d, "Label1"), "147.98 Ω");
        EXPECT_EQ(cap(d, "Label4"), "138.16 Ω");
    }
}

TEST_F(Form494Test, ClearButtons)
{
    PageDriver d("Form494");
    d.press("Command2");
    EXPECT_EQ(cap(d, "Label1"), "");
    EXPECT_EQ(cap(d, "Label8"), "10.00");   // the ratio stays
    EXPECT_EQ(cap(d, "Label4"), "138.16 Ω");
    EXPECT_EQ(focusOn(d), "Text1");
    d.press("Command4");
    EXPECT_EQ(cap(d, "Label4"), "");
    EXPECT_EQ(focusOn(d), "Text4");
}

TEST_F(Form494Test, SplitterHandOffStaysUntilThePageCloses)
{
    PageDriver d("Form494");
    d.type("Text3", "2.3");
    Form494::openForSplitter(QStringLiteral("25"));
    EXPECT_TRUE(d.visible("Frame9"));
    EXPECT_EQ(cap(d, "Label7"), "25");
    EXPECT_EQ(txt(d, "Text3"), "1");
    EXPECT_EQ(cap(d, "Label1"), "147.98 Ω");   // computed with air
    d.type("Text2", "20");
    d.press("Command1");
    d.press("Command2");
    d.activate();
    EXPECT_TRUE(d.visible("Frame9"));
    EXPECT_EQ(cap(d, "Label7"), "25");
    // Closed with the window's close box: the next opening starts afresh.
    d.form().close();
    QApplication::processEvents();
    EXPECT_FALSE(d.page().isLoaded());
    PageDriver again("Form494");
    EXPECT_FALSE(again.visible("Frame9"));
    EXPECT_EQ(txt(again, "Text2"), "50");
}

TEST_F(Form494Test, TabOrderAndTheReducedMenu)
{
    PageDriver d("Form494");
    EXPECT_EQ(d.form().caption(),
              u("2.13    Yπολογισμος της κυματικης αντιστασης   Zo  γραμμων μεταφορας Ορθογωνικης διατομης "));
    const std::vector<std::string> order = {"Text1", "Text2",    "Text3",    "Command1", "Text4",    "Text5",
                                            "Text6", "Text7",    "Command3", "Command4", "Command2", "Command5"};
    d.focus("Text1");
    for (size_t i = 1; i < order.size(); ++i) {
        d.tab();
        EXPECT_EQ(d.focusedControl().toStdString(), order[i]) << "after " << order[i - 1];
    }
    const auto &bar = d.form().menus();
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0]->name, u("mnuPrintItem"));
    EXPECT_EQ(bar[0]->caption(), u("Εκτυπωση"));
    for (const char *item : {"mnuExitItem", "mnuAboutItem", "mnuTheoryItem"})
        EXPECT_EQ(d.form().findMenuItem(u(item)), nullptr) << item;
}

} // namespace
