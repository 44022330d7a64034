// The Lazy-H: its nine lengths at opening and for typed frequencies, the
// refused frequency, clearing, and the two hand-offs from the menu and from
// the drawing: the balun page gets the frequency of the last computation,
// the line page the fixed open line.
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

using rftest::PageDriver;

namespace {

using dipole_cases::computeAt;
using dipole_cases::expectBalunHandOff;
using dipole_cases::kTitle;
using dipole_cases::u;
// The balun page's own frequency message (two blanks before ">").
const char *const kBalunFrequencyMessage = " Δωστε συχνοτητα f  > 0 ";

using Form176Test = rftest::PageTest;

// The nine labels in the order they are written.
const char *const kLabels[] = {"Label2", "Label4", "Label5", "Label3", "Label1",
                               "Label15", "Label16", "Label17", "Label18"};
using Nine = std::array<const char *, 9>;
// λ, 0.48125 λ, λ/4 twice, λ, λ/4 + 0.48125 λ, λ/2 twice, 0.48125 λ / 2.
const Nine kAt375 = {"80.00 m", "38.50 m", "20.00 m", "20.00 m", "80.00 m",
                     "58.50 m", "40.00 m", "40.00 m", "19.25 m"};

void expectNine(PageDriver &d, const Nine &values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(d.caption(u(kLabels[i])), u(values[i])) << kLabels[i];
}

TEST_F(Form176Test, WorkedExamples)
{
    // Each value from the unrounded λ: at 14.2 MHz rounding 10.1673 first
    // would make the twist distance 5.09 m, at 7.1 MHz the upper wire's
    // height 30.89 m.
    const struct {
        const char *what, *f;   // nullptr: as the page opens
        Nine shown;
    } cases[] = {
        {"at opening, 3.75 MHz", nullptr, kAt375},
        {"14.2 MHz", "14.2",
         {"21.13 m", "10.17 m", "5.28 m", "5.28 m", "21.13 m", "15.45 m", "10.56 m", "10.56 m", "5.08 m"}},
        {"7.1 MHz, decimal comma", "7,1",
         {"42.25 m", "20.33 m", "10.56 m", "10.56 m", "42.25 m", "30.90 m", "21.13 m", "21.13 m", "10.17 m"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form176");
        EXPECT_EQ(d.text("Text1"), "3.75");
        if (c.f)
            computeAt(d, c.f);
        expectNine(d, c.shown);
    }
}

// A refused frequency leaves every label; the page keeps the value read, so
// the balun page is handed that value and reports it itself.
TEST_F(Form176Test, RefusedFrequencyIsKeptAndHandedOn)
{
    const struct {
        const char *typed, *handed;
    } cases[] = {{"0", "0"}, {"", "0"}, {"abc", "0"}, {"-3", "-3"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        rftest::resetPages();
        PageDriver d("Form176");
        const std::size_t before = rftest::messages().shown.size();
        computeAt(d, c.typed, true);
        expectNine(d, kAt375);
        rftest::expectMessage(u(kTitle), u(kBalunFrequencyMessage));
        d.menu("mnuCurrentBalUnItem");
        expectBalunHandOff(c.handed);
        EXPECT_EQ(rftest::messages().shown.size() - before, 2u);
    }
}

TEST_F(Form176Test, TooSmallAFrequencyFaultsOnceAndChangesNothing)
{
    dipole_cases::tinyFrequencyFaultsOnce("Form176");
}

// The height of the upper wire and the twist distance stay.
TEST_F(Form176Test, ClearLeavesTheUpperWiresHeightAndTheTwist)
{
    PageDriver d("Form176");
    computeAt(d, "14.2");
    d.press("Command2");
    for (const char *label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label16", "Label17"})
        EXPECT_EQ(d.caption(u(label)), QString()) << label;
    EXPECT_EQ(d.caption("Label15"), "15.45 m");
    EXPECT_EQ(d.caption("Label18"), "5.08 m");
    EXPECT_EQ(d.text("Text1"), "14.2");
}

// Each hand-off from its menu item and from its label on the drawing.
void trigger(PageDriver &d, const char *how)
{
    if (QLatin1String(how).startsWith(QLatin1String("mnu")))
        d.menu(u(how));
    else
        d.click(u(how));
}

// The frequency handed on is that of the last computation, not the box's.
TEST_F(Form176Test, BalunHandOffPassesTheLastComputedFrequency)
{
    const struct {
        const char *what;
        std::vector<std::pair<const char *, bool>> typed;   // text, then computed?
        const char *handed;
    } cases[] = {
        {"as opened", {}, "3.75"},
        {"14.2 typed, not computed", {{"14.2", false}}, "3.75"},
        {"14.2 computed", {{"14.2", true}}, "14.2"},
        {"14.2 computed, then 7 typed", {{"14.2", true}, {"7", false}}, "14.2"},
    };
    for (const char *how : {"mnuCurrentBalUnItem", "Label9"})
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(how) + ": " + c.what);
            rftest::resetPages();
            PageDriver d("Form176");
            for (const auto &[text, computed] : c.typed) {
                d.type("Text1", u(text));
                if (computed)
                    d.press("Command1");
            }
            trigger(d, how);
            expectBalunHandOff(c.handed);
        }
}

// The open line of 1.5 mm wires 120 mm apart, whatever the frequency: a
// closed line page starts from its defaults, an open one keeps the rest.
TEST_F(Form176Test, LineHandOffWritesTheFixedOpenLine)
{
    for (const char *how : {"mnuLineItem", "Label11"})
        for (bool open : {false, true}) {
            SCOPED_TRACE(std::string(how) + (open ? ", line page open" : ", line page closed"));
            rftest::resetPages();
            if (open) {
                PageDriver line("Form493");
                line.type("Text4", "50");
                line.type("Text7", "0.8");
            }
            PageDriver d("Form176");
            computeAt(d, "7.05");
            trigger(d, how);
            PageDriver line("Form493", false);
            EXPECT_TRUE(line.page().isShown());
            EXPECT_EQ(line.text("Text5"), "1.5");
            EXPECT_EQ(line.text("Text6"), "1.5");
            EXPECT_EQ(line.text("Text4"), "120");
            if (open) {
                EXPECT_EQ(line.text("Text7"), "0.8");
            } else {
                EXPECT_EQ(line.caption("Label4").toStdString(), "609.02 Ω");
            }
        }
}

TEST_F(Form176Test, MenusAndTheLinksOnTheDrawing)
{
    PageDriver d("Form176");
    const struct {
        const char *item, *caption;
    } items[] = {
        {"mnuFileItem", "Αρχειο"},
        {"mnuPrintItem", "Εκτυπωση"},
        {"mnuTipotaItem", "-"},
        {"mnuExitItem", "Εξοδος"},
        {"mnutBalUnLineItem", "BalUn / Γραμμη"},
        {"mnuCurrentBalUnItem", "1)  Υπολογισμος BalUn ρευματος"},
        {"mnuTipota2Item", "-"},
        {"mnuLineItem", "2)  Υπολογισμος ανοιχτης γραμμης"},
    };
    for (const auto &i : items) {
        const rf::MenuItem *item = d.form().findMenuItem(u(i.item));
        ASSERT_NE(item, nullptr) << i.item;
        EXPECT_EQ(item->caption(), u(i.caption)) << i.item;
    }
    EXPECT_EQ(d.caption("Label9"), "BulUn");
    EXPECT_EQ(d.caption("Label11"), u("ανοιχτη γραμμη 400 - 600 Ω"));
    for (const char *link : {"Label9", "Label11"})
        EXPECT_EQ(d.control(u(link)).widget()->cursor().shape(), Qt::PointingHandCursor) << link;
}

} // namespace
