// The two asymmetric loops: the text blocks of the worked example, the
// directors panel and its menu, the checks (also d ≥ λ/100, where k and C
// would turn negative), clearing, and the balun button.
#include "tests/pages/hentennas_quads/hentenna_quad_cases.h"

using rftest::PageDriver;

namespace {
using namespace hentenna_quad_cases;

using Form19_2Test = PageTest;

const char *const kDiameterMessage = " Δωστε διαμετρο αγωγου κεραιας d > 0 και οπωσδηποτε d<λ/100";

// Block 1: every line ends in a line break, so the split ends in "".
const QStringList kBlock1 = {
    u("   Μηκος κυματος λ = 10.232 m"),
    u("    Μήκος καθε πλευρας A  = 1.705 m"),
    u("    Μήκος μέσου πλευρας A/2  = 0.853 m"),
    u("    Μήκος καθε πλευρας B = 5.116 m"),
    u("    Απόσταση βραχυκυκλωτήρα C = 1.315 m"),
    u("    Συνολικο μηκος αγωγων 3Α+2Β = 15.348 m"),
    u("    Συντελεστής k = 0.1285"),
    u("    Απολαβη περίπου G1 = 5.3 dbi"),
    u("    Στασιμα στα 50Ω SWR = 1.1 /1"),
    QString(),
};
const QStringList kBlock2 = {
    u("2) Βροχοκεραία με κατευθυντήρες:"),
    u("Μήκος κάθε πλευρας A = 1.705 m"),
    u("Μήκος καθε πλευρας B = 5.116 m"),
    u("Απόσταση βραχυκυκλωτήρα C = 1.315 m"),
    u("Μήκη κατευθυντήρων K = 5.116 m"),
    u("Απόσταση κατευθυντήρων E = 2.046 m"),
    u("Απoλαβή κεραίας G2 = 9.3 dbi"),
    u("Στασιμα στα 50Ω SWR = 1.2 /1"),
};

void expectOpeningBlocks(PageDriver &d)
{
    EXPECT_EQ(linesOf(d, "Label1"), kBlock1);
    EXPECT_EQ(linesOf(d, "Label2"), kBlock2);
}

// Both blocks are written at opening, the second while its panel is hidden.
TEST_F(Form19_2Test, OpensFromTheIndexAt293MHzAnd16mm)
{
    openFromChapterIndex("Form19_2");
    PageDriver d("Form19_2", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.text("Text2"), u("1.6"));
    EXPECT_FALSE(d.visible("Frame3"));
    expectOpeningBlocks(d);
}

// The menu shows the directors panel, then hides it; a reopened page has it
// hidden again and the first choice shows it.
TEST_F(Form19_2Test, DirectorsMenuTogglesThePanel)
{
    PageDriver d("Form19_2");
    for (bool shown : {true, false, true}) {
        d.menu("mnuYagiItem");
        EXPECT_EQ(d.visible("Frame3"), shown);
    }
    expectOpeningBlocks(d);
    d.close();
    d.open();
    EXPECT_FALSE(d.visible("Frame3"));
    d.menu("mnuYagiItem");
    EXPECT_TRUE(d.visible("Frame3"));
    EXPECT_EQ(d.form().findMenuItem("mnuYagiItem")->caption(), u("Βροχοκεραια με κατευθυντηρες"));
}

// A conductor of λ/100 (λ = 299.7925 / f) or more is refused like d ≤ 0:
// at 29.3 MHz λ/100 = 102.318 mm.
TEST_F(Form19_2Test, DiameterMustStayBelowAHundredthOfTheWavelength)
{
    const struct {
        const char *f, *d, *message;
    } refused[] = {
        {"", "1.6", kFrequencyMessage},   {"0", "", kFrequencyMessage},   {"29.3", "", kDiameterMessage},
        {"29.3", "0", kDiameterMessage},  {"29.3", "102.4", kDiameterMessage},
        {"29.3", "6000", kDiameterMessage},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.d);
        rftest::resetPages();
        PageDriver d("Form19_2");
        expectNotice(c.message);
        compute(d, c.f, c.d);
        expectOpeningBlocks(d);
    }
    rftest::resetPages();
    PageDriver d("Form19_2");
    compute(d, "29.3", "102.3");
    const QStringList lines = linesOf(d, "Label1");
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[6], u("    Συντελεστής k = 0.0944"));
}

TEST_F(Form19_2Test, ClearEmptiesBothBlocks)
{
    PageDriver d("Form19_2");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.caption("Label2"), QString());
    EXPECT_EQ(d.text("Text2"), u("1.6"));
    expectFocusIn(d, "Text1");
}

TEST_F(Form19_2Test, BalunButtonPassesTheFrequencyLastRead)
{
    const struct {
        const char *what, *typed;
        bool press;
        const char *handed;
    } cases[] = {
        {"typed, not computed", "14.2", false, "29.3"},
        {"computed", "14.2", true, "14.2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form19_2");
        d.type("Text1", u(c.typed));
        if (c.press)
            d.press("Command1");
        d.press("Command3");
        expectBalun(c.handed, "15");
    }
}

} // namespace
