// The Hentenna page and its principle page: worked examples, the frequency
// message, clearing, a caller's hand-in, the balun hand-off with the
// frequency last read, reopening, and the theory item.
#include "lib/module1.h"
#include "pages/hentennas_quads/Form3301.h"
#include "platform/numbers.h"
#include "tests/pages/hentennas_quads/hentenna_quad_cases.h"

using rftest::PageDriver;

namespace {
using namespace hentenna_quad_cases;

using Form3301Test = PageTest;

// λ, λ/2, λ/6, S, λ/12.
struct Results {
    const char *lambda, *half, *sixth, *s, *twelfth;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label11"), u(r.lambda));
    EXPECT_EQ(d.caption("Label4"), u(r.half));
    EXPECT_EQ(d.caption("Label3"), u(r.sixth));
    EXPECT_EQ(d.caption("Label5"), u(r.s));
    EXPECT_EQ(d.caption("Label6"), u(r.twelfth));
}

const Results kAt501 = {"5.988 m", "2.994 m", "0.998 m", "0.599 m", "0.499 m=λ/12"};
const Results kAt142 = {"21.127 m", "10.563 m", "3.521 m", "2.113 m", "1.761 m=λ/12"};

TEST_F(Form3301Test, OpensFromTheIndexAt501MHz)
{
    openFromChapterIndex("Form3301");
    PageDriver d("Form3301", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.text("Text1"), u("50.1"));
    expectResults(d, kAt501);
    EXPECT_DOUBLE_EQ(Lamda, 300 / 50.1);
    EXPECT_EQ(d.form().caption(),
              u("1.3.1    (HENTENNA)  Η Θαυμαστη κεραια των Ιαπωνων ερασιτεχνων.   Απολαβης 5dbi (=3dbd)"));
}

TEST_F(Form3301Test, WorkedExamples)
{
    const struct {
        const char *typed;
        Results expected;
    } cases[] = {
        {"14.2", kAt142},
        {"14.2 MHz", kAt142},   // the leading number
        {"14,2", kAt142},       // a decimal comma
        {"28.5", {"10.526 m", "5.263 m", "1.754 m", "1.053 m", "0.877 m=λ/12"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        rftest::resetPages();
        PageDriver d("Form3301");
        compute(d, c.typed);
        expectResults(d, c.expected);
    }
}

// A frequency not above 0 gives the message and leaves every result; the
// page keeps the refused value, which the balun menu then passes.
TEST_F(Form3301Test, RefusedFrequencyKeepsTheResults)
{
    for (const char *typed : {"", "0", "abc", "-7"}) {
        SCOPED_TRACE(typed);
        rftest::resetPages();
        PageDriver d("Form3301");
        expectNotice(kFrequencyMessage);
        compute(d, typed);
        expectResults(d, kAt501);
        expectNotice(kBalunFrequencyMessage);
        d.menu("mnuCurrentBalUnItem");
        expectBalun(typed[0] == '-' ? "-7" : "0", "15");
    }
}

TEST_F(Form3301Test, ClearEmptiesTheResultsOnly)
{
    PageDriver d("Form3301");
    compute(d, "14.2");
    d.press("Command2");
    expectResults(d, {"", "", "", "", ""});
    EXPECT_EQ(d.text("Text1"), u("14.2"));
    EXPECT_EQ(d.caption("Label9"), u("κατακορυφη πολωση"));
    EXPECT_EQ(d.caption("Label1"), u("50Ω"));
}

// A caller writes the frequency, then shows the page: the activation
// computes it at once, on a closed page and on an open one.
TEST_F(Form3301Test, CallerWritesTheFrequencyThenShows)
{
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "open page" : "closed page");
        rftest::resetPages();
        if (open)
            PageDriver("Form3301");
        auto &hentenna = rf::pages().get<Form3301>();
        hentenna.ui().Text1->setText(rf::numText(28.5));
        hentenna.show();
        PageDriver d("Form3301", false);
        EXPECT_EQ(d.caption("Label11"), u("10.526 m"));
        EXPECT_EQ(d.caption("Label3"), u("1.754 m"));
        EXPECT_DOUBLE_EQ(hentenna.frequency(), 28.5);
    }
}

// The balun page gets the frequency the results button read last, a
// 15 cm former.
TEST_F(Form3301Test, BalunPassesTheFrequencyLastRead)
{
    const struct {
        const char *what, *typed;
        bool press, clear;
        const char *handed;
    } cases[] = {
        {"at opening", nullptr, false, false, "50.1"},
        {"typed, not computed", "14.2", false, false, "50.1"},
        {"computed", "14.2", true, false, "14.2"},
        {"computed, then cleared", "14.2", true, true, "14.2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3301");
        if (c.typed)
            d.type("Text1", u(c.typed));
        if (c.press)
            d.press("Command1");
        if (c.clear)
            d.press("Command2");
        d.menu("mnuCurrentBalUnItem");
        expectBalun(c.handed, "15");
    }
}

// The exit item unloads the page; the next opening starts again at 50.1,
// box and stored frequency alike.
TEST_F(Form3301Test, ReopeningResetsTo501)
{
    PageDriver d("Form3301");
    compute(d, "14.2");
    d.close();
    d.open();
    EXPECT_EQ(d.text("Text1"), u("50.1"));
    expectResults(d, kAt501);
    d.type("Text1", u("7"));
    d.menu("mnuCurrentBalUnItem");
    expectBalun("50.1", "15");
}

// The theory item opens the principle page, which has only print and exit.
TEST_F(Form3301Test, TheoryItemOpensThePrinciplePage)
{
    PageDriver d("Form3301");
    EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem")->caption(), u("Αρχη λειτουργιας Hentennas "));
    EXPECT_EQ(d.form().findMenuItem("mnuCurrentBalUnItem")->caption(), u("Υπολογισμος BalUn"));
    d.menu("mnuTheoryItem");
    PageDriver principle("Form3301b", false);
    ASSERT_TRUE(principle.page().isShown());
    EXPECT_FALSE(PageDriver::pageNamed("Form10").isLoaded());
    EXPECT_EQ(principle.form().caption(), u("Αρχη λειτουργιας Hentennas"));
    QStringList items;
    for (rf::MenuItem *m : principle.form().menus())
        items << m->name;
    EXPECT_EQ(items, QStringList({"mnuFileItem"}));
    EXPECT_NE(principle.form().findMenuItem("mnuPrintItem"), nullptr);
    EXPECT_NE(principle.form().findMenuItem("mnuExitItem"), nullptr);
    EXPECT_TRUE(principle.text("Text1").contains(u("b,f,i")));
}

} // namespace
