// The linear-loading short-dipole page: worked examples, the frequency
// message, clearing, and the balun hand-off.
#include "lib/module1.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using namespace dipole_cases;


using Form113Test = PageTest;

struct Results {
    const char *hd, *h2, *h3, *spacing;
};

void expectResults(PageDriver &d, const Results &r)
{
    expectCaptions(d, {{"Label1", r.hd}, {"Label2", r.hd}, {"Label6", r.h2}, {"Label7", r.h2}, {"Label11", r.h3},
                       {"Label12", r.h3}, {"Label10", r.spacing}});
}

// The fixed feed-point and standing-wave captions, whatever happens.
void expectFixed(PageDriver &d)
{
    const char *const names[] = {"Label3", "Label8", "Label13", "Label4", "Label9", "Label14"};
    const char *const texts[] = {"R=72Ω", "R2=35Ω", "R3=26Ω", "1.44/1", "1.43/1", "2/1"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.caption(u(names[i])), u(texts[i])) << names[i];
}

// Hd = 71.25 / f, H2 = 0.7 Hd, H3 = 0.6 Hd, spacing λ / 100.
const Results kAtOpening = {"18.90 m", "13.23 m", "11.34 m", "0.80 m"};

TEST_F(Form113Test, WorkedExamples)
{
    const struct {
        const char *what, *f;
        Results expected;
    } cases[] = {
        {"at opening, 3.77 MHz", nullptr, kAtOpening},
        {"7.05 MHz", "7.05", {"10.11 m", "7.07 m", "6.06 m", "0.43 m"}},
        {"14.2 MHz", "14.2", {"5.02 m", "3.51 m", "3.01 m", "0.21 m"}},
        {"1.85 MHz", "1.85", {"38.51 m", "26.96 m", "23.11 m", "1.62 m"}},
        {"decimal comma", "7,05", {"10.11 m", "7.07 m", "6.06 m", "0.43 m"}},
    };
    frequencyCases("Form113", "3.77", cases, [](PageDriver &d, const auto &c) {
        expectResults(d, c.expected);
        expectFixed(d);
        EXPECT_DOUBLE_EQ(Lamda, 300 / rf::val(u(c.f ? c.f : "3.77")));
    });
}

TEST_F(Form113Test, RefusedFrequencyKeepsTheResults)
{
    refusedFrequencies("Form113", nullptr, {"0", "", "x", "-1"}, [](PageDriver &d) { expectResults(d, kAtOpening); });
}

// Clearing empties the seven lengths only; the fixed captions stay.
TEST_F(Form113Test, ClearKeepsTheFixedCaptions)
{
    PageDriver d("Form113");
    d.press("Command2");
    expectResults(d, {"", "", "", ""});
    expectFixed(d);
    EXPECT_EQ(d.caption("Label15"), u(" 1.5 mm^2 ή 2.5 mm^2"));
    EXPECT_EQ(d.text("Text1"), u("3.77"));
    d.activate();
    expectResults(d, kAtOpening);
}

// Before the first computation each result label shows its own name.
TEST_F(Form113Test, DesignTextsBeforeTheFirstComputation)
{
    PageDriver d("Form113", false);
    d.page().load();
    for (const char *name : {"Label1", "Label2", "Label6", "Label7", "Label10", "Label11", "Label12"})
        EXPECT_EQ(d.caption(u(name)), u(name));
}

TEST_F(Form113Test, BalunHandOffPassesTheLastComputedFrequency)
{
    PageDriver d("Form113");
    d.type("Text1", "7.05");
    d.menu("mnuCurrentBalUnItem");
    expectBalunHandOff("3.77");

    d.press("Command1");
    d.press("Command2");   // the stored frequency survives the clear
    d.menu("mnuCurrentBalUnItem");
    expectBalunHandOff("7.05");
}

TEST_F(Form113Test, Menus)
{
    PageDriver d("Form113");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuPrintItem"))->caption(), u("Εκτυπωση"));
    d.menu("mnuTheoryItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form10").isShown());
}

// A frequency too small for its wavelength passes the check and overflows.
TEST_F(Form113Test, AFrequencyTooSmallForItsWavelengthFaultsOnce) { tinyFrequencyFaultsOnce("Form113"); }

} // namespace
