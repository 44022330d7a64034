// The zig-zag and meander short-dipole page: worked examples, the frequency
// message, clearing (fixed texts too), focus, and the balun hand-off.
#include "lib/module1.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <gtest/gtest.h>

#include <QLineEdit>

using rftest::PageDriver;

namespace {

using namespace dipole_cases;


using Form3105Test = PageTest;

// Label names and their values: s, s, 0.38 λ, 0.19 λ, 0.19 λ, h, s/2,
// 0.29 λ, then N, N, N/2, 0.35 λ, q, q, 2q and λ.
const char *const kComputed[] = {"Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",
                                 "Label10", "Label11", "Label14", "Label12", "Label19", "Label18",
                                 "Label15", "Label16", "Label17", "Label22"};
const char *const kFixed[] = {"Label8", "Label20", "Label9", "Label21"};
const char *const kFixedTexts[] = {"46Ω", "1.10/1", "43Ω", "1.16/1"};

struct Results {
    const char *v[16];
};

void expectResults(PageDriver &d, const Results &r)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(d.caption(u(kComputed[i])), u(r.v[i])) << kComputed[i];
}

void expectFixed(PageDriver &d, bool shown)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d.caption(u(kFixed[i])), shown ? u(kFixedTexts[i]) : QString()) << kFixed[i];
}

// λ = 300 / f; s = 0.58 λ / 12; h = √(s² − (0.19 λ / 6)²); N = 0.35 λ / 24.
const Results kAtOpening = {{"3.867 m", "3.867 m", "30.400 m", "15.200 m", "15.200 m", "2.921 m", "1.933 m",
                             "23.200 m", "1.167 m", "1.167 m", "0.583 m", "28.000 m", "14.000 m", "14.000 m",
                             "28.000 m", "80.00 m"}};
const Results k71 = {{"2.042 m", "2.042 m", "16.056 m", "8.028 m", "8.028 m", "1.543 m", "1.021 m", "12.254 m",
                      "0.616 m", "0.616 m", "0.308 m", "14.789 m", "7.394 m", "7.394 m", "14.789 m", "42.25 m"}};
const Results k142 = {{"1.021 m", "1.021 m", "8.028 m", "4.014 m", "4.014 m", "0.771 m", "0.511 m", "6.127 m",
                       "0.308 m", "0.308 m", "0.154 m", "7.394 m", "3.697 m", "3.697 m", "7.394 m", "21.13 m"}};

TEST_F(Form3105Test, WorkedExamples)
{
    const struct {
        const char *what, *f;
        const Results &expected;
        double lambda;
    } cases[] = {
        {"at opening, 3.75 MHz", nullptr, kAtOpening, 80},
        {"7.1 MHz", "7.1", k71, 300 / 7.1},
        {"14.2 MHz", "14.2", k142, 300 / 14.2},
        // The program reads a decimal comma as a point everywhere.
        {"decimal comma", "7,1", k71, 300 / 7.1},
    };
    frequencyCases("Form3105", "3.75", cases, [](PageDriver &d, const auto &c) {
        expectResults(d, c.expected);
        expectFixed(d, true);
        EXPECT_DOUBLE_EQ(Lamda, c.lambda);
    });
}

// Before the first computation each result label shows its own name.
TEST_F(Form3105Test, DesignTextsBeforeTheFirstComputation)
{
    PageDriver d("Form3105", false);
    d.page().load();
    for (const char *name : kComputed)
        EXPECT_EQ(d.caption(u(name)), u(name));
    for (const char *name : kFixed)
        EXPECT_EQ(d.caption(u(name)), u(name));
}

TEST_F(Form3105Test, RefusedFrequencyKeepsTheResults)
{
    refusedFrequencies("Form3105", nullptr, {"0", "", "abc", "-3.75"}, [](PageDriver &d) {
        expectResults(d, kAtOpening);
        expectFixed(d, true);
        EXPECT_EQ(d.form().focusWidget(), dynamic_cast<rf::TextBox &>(d.control("Text1")).lineEdit());
    });
}

// Clearing empties all twenty labels, the fixed texts too, until the next
// computation; the box keeps its text and the focus goes to it.
TEST_F(Form3105Test, ClearEmptiesFixedTextsToo)
{
    PageDriver d("Form3105");
    d.type("Text1", "14.2");
    d.press("Command2");
    for (const char *name : kComputed)
        EXPECT_EQ(d.caption(u(name)), QString()) << name;
    expectFixed(d, false);
    EXPECT_EQ(d.text("Text1"), u("14.2"));
    EXPECT_EQ(d.form().focusWidget(), dynamic_cast<rf::TextBox &>(d.control("Text1")).lineEdit());
    d.activate();   // coming back to the page computes again
    expectResults(d, k142);
    expectFixed(d, true);
}

// The balun page gets the frequency that the results button read last.
TEST_F(Form3105Test, BalunHandOff)
{
    const struct {
        const char *what, *typed;
        bool press;
        const char *handed;
    } cases[] = {
        {"after opening", nullptr, false, "3.75"},
        {"typed, not computed", "14.2", false, "3.75"},
        {"computed", "14.2", true, "14.2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3105");
        if (c.typed)
            d.type("Text1", u(c.typed));
        if (c.press)
            d.press("Command1");
        d.menu("mnuCurrentBalUnItem");
        expectBalunHandOff(c.handed);
        EXPECT_TRUE(d.page().isShown());
    }
}

TEST_F(Form3105Test, Menus)
{
    PageDriver d("Form3105");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuPrintItem"))->caption(), u("Eκτυπωση"));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuCurrentBalUnItem"))->caption(), u("Υπολογισμος BalUn"));
    d.menu("mnuTheoryItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form10").isShown());
    d.menu("mnuAboutItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form9").isShown());
}

// A frequency too small for its wavelength passes the check and overflows.
TEST_F(Form3105Test, AFrequencyTooSmallForItsWavelengthFaultsOnce) { tinyFrequencyFaultsOnce("Form3105"); }

} // namespace
