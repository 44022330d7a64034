// The frequency bar of the four J-family pages: every change of the bar's
// value writes v/10 into Text1 and computes; a drag computes once, when the
// thumb is let go; typing does not move the bar.
#include "tests/pages/j_antennas/j_antenna_cases.h"

#include <functional>
#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace j_antenna_cases;

namespace {

class FrequencyBarTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// One J-family page: its name, the start of Label1's first line before the frequency, and the
// bar's value after loading, ten times the opening frequency.
struct BarPage {
    const char *page;
    const char *firstLine;   // the results' first line up to the frequency
    int start;               // the bar's value after the load
};
const BarPage kPages[] = {
    {"Form150PubAntA", "   f = ", 1450},
    {"Form159Druvel", "  Συχνοτητα    f = ", 1450},
    {"Form159Tasmir", "  Συχνοτητα    f = ", 1440},
    {"Form159d", "  Συχνοτητα    f = ", 1450},
};

// Text1 shows `text` and the results were computed for it.
void expectComputedFor(PageDriver &d, const BarPage &p, const QString &text)
{
    // Text1 and Label1's first line must carry the same text, which shows the results were
    // computed from what the bar wrote.
    EXPECT_EQ(d.text("Text1"), text);
    EXPECT_EQ(lines(d, "Label1").value(0), u(p.firstLine) + text + QStringLiteral(" MHz."));
}

TEST_F(FrequencyBarTest, EveryValueChangeWritesTheFrequencyAndComputes)
{
    struct Step {
        const char *what;
        std::function<void(PageDriver &)> act;
        int offset;   // the bar's value against the start
        const char *text;
    };
    for (const BarPage &p : kPages) {
        SCOPED_TRACE(p.page);
        PageDriver d(u(p.page));
        // Form159Tasmir starts at 1440, so its texts are 1 MHz lower in every step except the set
        // and drag ones.
        const bool at144 = p.start == 1440;
        // Offsets are against the start, not the last step: an arrow moves 1 (0.1 MHz) and the
        // trough 100 (10 MHz). The value is written as v/10 with no trailing zero, so 1450 gives
        // "145" and 32767 gives "3276.7".
        const Step steps[] = {
            {"load", [](PageDriver &) {}, 0, at144 ? "144" : "145"},
            {"right arrow", [](PageDriver &x) { x.scrollArrow("hsbF", +1); }, 1, at144 ? "144.1" : "145.1"},
            {"left arrow", [](PageDriver &x) { x.scrollArrow("hsbF", -1); }, 0, at144 ? "144" : "145"},
            {"trough", [](PageDriver &x) { x.scrollTrough("hsbF", +1); }, 100, at144 ? "154" : "155"},
            {"key", [](PageDriver &x) { x.scrollKey("hsbF", -1); }, 99, at144 ? "153.9" : "154.9"},
            {"value set in code", [](PageDriver &x) { bar(x).setValue(1445); }, 1445 - p.start, "144.5"},
            {"thumb to the minimum", [](PageDriver &x) { x.dragThumb("hsbF", {1}); }, 1 - p.start, "0.1"},
            {"thumb to the maximum", [](PageDriver &x) { x.dragThumb("hsbF", {32767}); }, 32767 - p.start,
             "3276.7"},
        };
        for (const Step &s : steps) {
            SCOPED_TRACE(s.what);
            s.act(d);
            EXPECT_EQ(d.scrollValue("hsbF"), p.start + s.offset);
            expectComputedFor(d, p, u(s.text));
        }
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
}

TEST_F(FrequencyBarTest, ADragComputesOnlyWhenTheThumbIsLetGo)
{
    for (const BarPage &p : kPages) {
        SCOPED_TRACE(p.page);
        PageDriver d(u(p.page));
        const QString before = d.caption("Label1");
        const QString text = d.text("Text1");
        int scrolls = 0;
        // The Scroll handler sees each intermediate thumb position, and Text1 and Label1 must
        // still be as before; only the release at 1500 computes, giving 150.
        bar(d).Scroll = [&] {
            ++scrolls;
            EXPECT_EQ(d.text("Text1"), text);
            EXPECT_EQ(d.caption("Label1"), before);
        };
        d.dragThumb("hsbF", {2000, 2500, 1500});
        EXPECT_EQ(scrolls, 3);
        expectComputedFor(d, p, QStringLiteral("150"));
    }
}

TEST_F(FrequencyBarTest, ATypedFrequencyComputesWithoutMovingTheBar)
{
    for (const BarPage &p : kPages) {
        SCOPED_TRACE(p.page);
        PageDriver d(u(p.page));
        d.type("Text1", "144.5");
        d.press("Command1");
        // Typing and computing leave the bar at its start, so the next arrow steps from the bar's
        // value and not from the typed 144.5: 1451 gives 145.1.
        EXPECT_EQ(d.scrollValue("hsbF"), p.start);
        expectComputedFor(d, p, QStringLiteral("144.5"));
        d.scrollArrow("hsbF", +1);
        expectComputedFor(d, p, p.start == 1440 ? QStringLiteral("144.1") : QStringLiteral("145.1"));
    }
}

} // namespace
