// The inductively coupled dipoles: worked examples, the input messages with
// the f2 > 1.1·f1 limit as the box title, clearing, the balun hand-off of
// the last f1 (refused or not), the help menu and the index entry.
#include "pages/multiband_dipoles/Form111.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using dipole_cases::expectBalunHandOff;
using dipole_cases::kTitle;
using dipole_cases::u;

class Form111Test : public rftest::PageTest {};

struct Results {
    const char *L1, *L2, *S;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label2"), u(r.L1));
    EXPECT_EQ(d.caption("Label6"), u(r.L1));
    EXPECT_EQ(d.caption("Label3"), u(r.L2));
    EXPECT_EQ(d.caption("Label7"), u(r.L2));
    EXPECT_EQ(d.caption("Label1"), u(r.S));
}

void enter(PageDriver &d, const char *f1, const char *f2, const char *dia, const char *z0)
{
    d.type("Text1", u(f1));
    d.type("Text2", u(f2));
    d.type("Text3", u(dia));
    d.type("Text4", u(z0));
}

const Results kAtOpening = {"14.42 m", "8.04 m", "48 mm"};

TEST_F(Form111Test, WorkedExamples)
{
    const struct {
        const char *what, *f1, *f2, *dia, *z0;
        Results expected;
    } cases[] = {
        {"at opening", nullptr, nullptr, nullptr, nullptr, kAtOpening},
        {"40 and 20 m", "7.05", "14.2", "2", "50", {"20.68 m", "10.25 m", "53 mm"}},
        {"decimal commas", "7,05", "14,2", "2", "50", {"20.68 m", "10.25 m", "53 mm"}},
        // close frequencies nearly double the spacing, far ones leave C near 1
        {"f2 close to 1.1·f1", "7.05", "7.8", "2", "50", {"20.68 m", "18.69 m", "128 mm"}},
        {"f2 four times f1", "7.05", "28", "2", "50", {"20.68 m", "5.19 m", "39 mm"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form111");
        EXPECT_EQ(d.text("Text1"), u("10.1"));
        EXPECT_EQ(d.text("Text2"), u("18.1"));
        EXPECT_EQ(d.text("Text3"), u("2.032"));
        EXPECT_EQ(d.text("Text4"), u("50"));
        if (c.f1) {
            enter(d, c.f1, c.f2, c.dia, c.z0);
            d.press("Command1");
        }
        expectResults(d, c.expected);
    }
}

// The checks in order; the frequency-ratio limit is titled with 1.1·f1.
TEST_F(Form111Test, RefusedInputsChangeNoResult)
{
    const struct {
        const char *what, *f1, *f2, *dia, *z0, *title, *message;
    } cases[] = {
        {"f1 0", "0", "18.1", "2.032", "50", kTitle, " Δωστε συχνοτητα f1 > 0 "},
        {"f2 0", "10.1", "0", "2.032", "50", kTitle, " Δωστε συχνοτητα f2 > 0 "},
        {"f2 = 1.1·f1", "10", "11", "2.032", "50", "11.00 MHZ <f2", " Δωστε συχνοτητα f2 > 1.1 * f1 "},
        {"f2 = 1.1·f1, 12 MHz", "12", "13.2", "2.032", "50", "13.20 MHZ <f2", " Δωστε συχνοτητα f2 > 1.1 * f1 "},
        {"f2 below f1", "14.2", "7.05", "0", "0", "15.62 MHZ <f2", " Δωστε συχνοτητα f2 > 1.1 * f1 "},
        {"d 0", "10.1", "18.1", "0", "50", kTitle, " Δωστε διαμετρο aγωγων  d > 0 "},
        {"Z0 0", "10.1", "18.1", "2.032", "0", kTitle,
         " Δωστε kυματικη αντισταση καλωδιου Ζ0 σε (Ω) πχ 50Ω , 75Ω κλπ "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form111");
        enter(d, c.f1, c.f2, c.dia, c.z0);
        rftest::expectMessage(u(c.title), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        expectResults(d, kAtOpening);
    }
}

// Clearing empties the five results; the focus stays where it was.
TEST_F(Form111Test, ClearKeepsTheFocus)
{
    PageDriver d("Form111");
    d.focus("Text3");
    d.press("Command2");
    expectResults(d, {"", "", ""});
    EXPECT_EQ(d.focusedControl(), u("Text3"));
    d.activate();
    expectResults(d, kAtOpening);
}

// The balun page gets the f1 of the last press, also of a refused one, and
// a 15 cm pipe.
TEST_F(Form111Test, BalunHandOffOfTheLastF1)
{
    {
        PageDriver d("Form111");
        d.type("Text1", "7.05");   // typed, not pressed
        d.menu("mnuCurrentBalUnItem");
        expectBalunHandOff("10.1");
    }
    rftest::resetPages();
    PageDriver d("Form111");
    enter(d, "12", "13", "2.032", "50");
    rftest::expectMessage(u("13.20 MHZ <f2"), u(" Δωστε συχνοτητα f2 > 1.1 * f1 "));
    d.press("Command1");
    expectResults(d, kAtOpening);
    d.menu("mnuCurrentBalUnItem");
    expectBalunHandOff("12");
}

TEST_F(Form111Test, MenusAndIndexEntry)
{
    {
        PageDriver d("Form111");
        EXPECT_EQ(d.control("Text2").widget()->toolTip(), u("Δωστε συχνοτητες f2 > 1.1*f1"));
        EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuTheoryItem"))->caption(), u("Oλιγη θεωρια "));
        d.menu("mnuTheoryItem");
        EXPECT_TRUE(PageDriver::pageNamed("Form10").isShown());
        d.menu("mnuAboutItem");
        EXPECT_TRUE(PageDriver::pageNamed("Form9").isShown());
    }
    rftest::resetPages();
    dipole_cases::chooseOnChapterIndex("Form111");
    PageDriver d("Form111", false);
    EXPECT_TRUE(d.page().isShown());
    expectResults(d, kAtOpening);
}

} // namespace
