// The parallel dipoles on one feed: worked examples, the frequency on the
// transceiver's display at every change, the frequency message, clearing,
// and the toroid-balun page from the menu and the balun box.
#include "pages/multiband_dipoles/Form115.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using dipole_cases::expectCaptions;
using dipole_cases::u;

class Form115Test : public rftest::PageTest {};

TEST_F(Form115Test, WorkedExamples)
{
    const struct {
        const char *what, *f, *length, *half, *display;
    } cases[] = {
        {"at opening", nullptr, "38.00 m", "19.00 m", "3.75MHZ"},
        {"7.05 MHz", "7.05", "20.21 m", "10.11 m", "7.05MHZ"},
        {"14.2 MHz", "14.2", "10.04 m", "5.02 m", "14.20MHZ"},
        {"decimal comma", "14,2", "10.04 m", "5.02 m", "14.20MHZ"},
    };
    dipole_cases::frequencyCases("Form115", "3.75", cases, [](PageDriver &d, const auto &c) {
        expectCaptions(d, {{"Label1", c.length}, {"Label15", c.half}, {"Label14", c.display}});
    });
}

// Typing shows the value on the display at once; the lengths wait for the
// button.
TEST_F(Form115Test, TypingChangesTheDisplayAtOnce)
{
    PageDriver d("Form115");
    d.type("Text1", "7.05");
    expectCaptions(d, {{"Label14", "7.05MHZ"}, {"Label1", "38.00 m"}, {"Label15", "19.00 m"}});
    d.type("Text1", "abc");
    expectCaptions(d, {{"Label14", "0.00MHZ"}});
}

// A refused frequency changes no length; the display still shows it.
TEST_F(Form115Test, RefusedFrequency)
{
    const struct {
        const char *f, *display;
    } cases[] = {{"0", "0.00MHZ"}, {"", "0.00MHZ"}, {"-3.5", "-3.50MHZ"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        rftest::resetPages();
        PageDriver d("Form115");
        dipole_cases::computeAt(d, c.f, true);
        expectCaptions(d, {{"Label1", "38.00 m"}, {"Label15", "19.00 m"}, {"Label14", c.display}});
    }
}

// Clearing empties the display too, until the box changes again.
TEST_F(Form115Test, ClearEmptiesTheDisplayUntilTheNextChange)
{
    PageDriver d("Form115");
    d.focus("Command1");
    d.press("Command2");
    expectCaptions(d, {{"Label1", ""}, {"Label15", ""}, {"Label14", ""}});
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    d.press("Command1");
    expectCaptions(d, {{"Label1", "38.00 m"}, {"Label14", ""}});
    d.type("Text1", "7.05");
    expectCaptions(d, {{"Label14", "7.05MHZ"}});
}

TEST_F(Form115Test, BalunMenuAndBoxOpenTheToroidBalunPage)
{
    for (const char *trigger : {"mnuCurrentBalUnItem", "Label5"}) {
        SCOPED_TRACE(trigger);
        rftest::resetPages();
        PageDriver d("Form115");
        if (QString(trigger).startsWith(QLatin1String("mnu")))
            d.menu(u(trigger));
        else
            d.click(u(trigger));
        EXPECT_TRUE(PageDriver::pageNamed("Form6001").isShown());
        expectCaptions(d, {{"Label1", "38.00 m"}});
    }
    PageDriver d("Form115");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuCurrentBalUnItem"))->caption(), u("Υπολογισμος BalUn 1/1"));
    EXPECT_EQ(d.control("Label5").widget()->toolTip(),
              u("Η διαταξη πεζει και χωρις BalUn αν ομωςειστε μερακληδες πατειστε εδω για να υπολογισετε ενα BalUn 1/1"));
}

TEST_F(Form115Test, OpensFromTheChapterIndex)
{
    dipole_cases::chooseOnChapterIndex("Form115");
    PageDriver d("Form115", false);
    EXPECT_TRUE(d.page().isShown());
    expectCaptions(d, {{"Label1", "38.00 m"}, {"Label15", "19.00 m"}, {"Label14", "3.75MHZ"}});
}

} // namespace
