// The lossy-line study page: opening, the length bar and the d box in step
// (arrows, track, drag, typed lengths, the coarse factor), refusals, the
// study that cannot be computed, clearing and the Enter key.
#include "pages/lines/Form41.h"
#include "tests/pages/lines/lines_test_support.h"

using namespace lines_test;
using rftest::PageDriver;

namespace {

// Has no members of its own; every test runs with the set-up and teardown of PageTest.
class Form41Test : public rftest::PageTest {};

std::string lengthLine(PageDriver &d)
{
    const std::string l = resultLine(d, 3);
    return l.substr(0, l.find(" Που"));
}

// Types the length into Text2 and presses Command1. The bar and the results then react as they
// would to a user.
void compute(PageDriver &d, const char *length)
{
    d.type("Text2", u(length));
    d.press("Command1");
}

// Entry 0 of the index has to show the page by itself, so the driver is made only after the index
// has been used.
TEST_F(Form41Test, OpensFromTheIndexWithTheWorkedExample)
{
    openFromIndex(0);
    PageDriver d("Form41", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("2.1  Μελετη μεγεθων σε γραμμη με απωλειες"));
    const char *const boxes[10] = {"29.3", "25", "50", "0.667", "8.656", "50", "-50", "50", "0", "200"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(d.text(QStringLiteral("Text%1").arg(i + 1)), u(boxes[i])) << i + 1;
    // The bar holds the length in hundredths of a metre at first: 25 m reads 2500 and one arrow
    // step adds 0.01 m.
    EXPECT_EQ(d.scrollValue("hsbD"), 2500);
    EXPECT_EQ(resultLine(d, 4), "4)    Στασιμα στην κεραία VSWR2 = 2.618 /1");
    EXPECT_EQ(resultLine(d, 5), "5)    Στασιμα στην αρχη της γραμμης VSWR1 = 1.746 /1");
    EXPECT_EQ(resultLine(d, 23), "23)  Συντελεστης ανακλασης στον πομπο/πηγη Γg =0.  |__0. μ");
    EXPECT_EQ(d.control("Text5").widget()->toolTip(),
              u("Δωστε την εξασθενηση της γραμμης σε db/100 μετρα.      Για μετατροπη ισχυει α(db /100μετρα) =α(db "
                "/100 ποδια ) X 3,281"));
    EXPECT_EQ(d.caption("Label8(1)"),
              u("Πάντα ισχύει  1<= VSWR1<=VSWR2          και VSWR1---> 1 όταν d--> oo  ή db/m -->oo"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuFileItem"))->caption(), u("Αρχειο"));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form41Test, BarStepsTheLength)
{
    PageDriver d("Form41");
    d.scrollArrow("hsbD", +1);
    EXPECT_EQ(d.text("Text2"), u("25.01"));
    EXPECT_EQ(lengthLine(d), "3)    Φυσικο μηκος γραμμης d = 25.01 m");
    d.scrollArrow("hsbD", -1);
    // After stepping back to 2500, one trough step adds 100 positions, a whole metre, giving 2600
    // and "26".
    d.scrollTrough("hsbD", +1);
    EXPECT_EQ(d.text("Text2"), u("26"));
    EXPECT_EQ(d.scrollValue("hsbD"), 2600);
    EXPECT_EQ(lengthLine(d), "3)    Φυσικο μηκος γραμμης d = 26. m");
}

// The classic bar: no change while the thumb is dragged, one at its release.
TEST_F(Form41Test, DraggedThumbChangesOnRelease)
{
    PageDriver d("Form41");
    const QString before = d.caption("Label1");
    auto &bar = static_cast<rf::ScrollBar &>(d.control("hsbD"));
    std::vector<QString> seen;
    // Records the box at every Scroll event during the drag. All three must still read 25, and
    // only the release at 3100 gives 31.
    bar.Scroll = [&] { seen.push_back(d.text("Text2")); };
    d.dragThumb("hsbD", {2700, 2900, 3100});
    EXPECT_EQ(seen, (std::vector<QString>{u("25"), u("25"), u("25")}));
    EXPECT_EQ(d.text("Text2"), u("31"));
    EXPECT_EQ(lengthLine(d), "3)    Φυσικο μηκος γραμμης d = 31. m");
    EXPECT_NE(d.caption("Label1"), before);
}

TEST_F(Form41Test, BarTakesTheFocusAfterTheButtons)
{
    PageDriver d("Form41");
    d.focus("Command2");
    d.tab();
    EXPECT_EQ(d.focusedControl(), u("hsbD"));
    d.focus("Text10");
    d.key("Text10", 13);
    EXPECT_EQ(d.focusedControl(), u("Command1"));
}

TEST_F(Form41Test, TypedLengthsAndTheBar)
{
    PageDriver d("Form41");
    // Rounds to the bar's position: kept as typed.
    compute(d, "25.004");
    EXPECT_EQ(d.text("Text2"), u("25.004"));
    EXPECT_EQ(d.scrollValue("hsbD"), 2500);
    EXPECT_EQ(lengthLine(d), "3)    Φυσικο μηκος γραμμης d = 25.004 m");
    // Moves the bar: the box and the results take the bar's length.
    compute(d, "30.004");
    EXPECT_EQ(d.scrollValue("hsbD"), 3000);
    EXPECT_EQ(d.text("Text2"), u("30"));
    EXPECT_EQ(lengthLine(d), "3)    Φυσικο μηκος γραμμης d = 30. m");
    // Length 0 is accepted.
    compute(d, "0");
    EXPECT_EQ(d.scrollValue("hsbD"), 0);
    EXPECT_EQ(lengthLine(d), "3)    Φυσικο μηκος γραμμης d = 0. m");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form41Test, LongLinesMakeTheBarCoarseForGood)
{
    PageDriver d("Form41");
    // 400 m is beyond the fine range, so the factor becomes tenths: position 4000, and one arrow
    // step adds 0.1 m.
    compute(d, "400");
    EXPECT_EQ(d.scrollValue("hsbD"), 4000);
    EXPECT_EQ(d.text("Text2"), u("400"));
    d.scrollArrow("hsbD", +1);
    EXPECT_EQ(d.text("Text2"), u("400.1"));
    // The coarse factor stays even for a short length: 25.04 gives position 250 and the box reads
    // 25.
    compute(d, "25.04");
    EXPECT_EQ(d.scrollValue("hsbD"), 250);
    EXPECT_EQ(d.text("Text2"), u("25"));
    EXPECT_EQ(lengthLine(d), "3)    Φυσικο μηκος γραμμης d = 25. m");

    // Beyond the bar's last position: results, no message, the bar stays.
    compute(d, "3300");
    EXPECT_EQ(d.scrollValue("hsbD"), 250);
    EXPECT_EQ(d.text("Text2"), u("3300"));
    EXPECT_EQ(lengthLine(d), "3)    Φυσικο μηκος γραμμης d = 3300. m");
    EXPECT_TRUE(rftest::messages().shown.empty());

    // A new loading starts at the fine factor again.
    d.close();
    d.open();
    d.scrollArrow("hsbD", +1);
    EXPECT_EQ(d.text("Text2"), u("25.01"));
}

TEST_F(Form41Test, RefusedAndImpossibleInputsChangeNothing)
{
    PageDriver d("Form41");
    const QString before = d.caption("Label1");
    // The message is announced before the press that must raise it.
    d.type("Text2", u("-1"));
    expectInputMessage(" Δωστε μηχανικο μήκος γραμμής  σε m  d > 0 ");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1"), before);
    EXPECT_EQ(d.scrollValue("hsbD"), 2500);

    // e^(2αd) beyond a double: one message, the page as it was.
    const struct {
        const char *box, *text;
    } impossible[] = {{"Text5", "1000"}, {"Text6", "1e200"}, {"Text1", "1e400"}};
    for (const auto &c : impossible) {
        SCOPED_TRACE(c.box);
        PageDriver p("Form41");
        const QString shown = p.caption("Label1");
        p.type("Text2", u("400"));
        p.type(u(c.box), u(c.text));
        // The log is cleared so that the count checks exactly one message for this press.
        rftest::messages().shown.clear();
        expectInputMessage(kStudyFault);
        p.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(p.caption("Label1"), shown);
        EXPECT_EQ(p.scrollValue("hsbD"), 2500);
        EXPECT_EQ(p.text("Text2"), u("400"));
        p.close();
    }
}

// Clearing must keep the bar and the typed length, so that pressing Command1 again recomputes
// 25.01 at once.
TEST_F(Form41Test, ClearEmptiesTheResultsOnly)
{
    PageDriver d("Form41");
    d.scrollArrow("hsbD", +1);
    d.focus("Text6");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.text("Text2"), u("25.01"));
    EXPECT_EQ(d.scrollValue("hsbD"), 2501);
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    d.press("Command1");
    EXPECT_EQ(lengthLine(d), "3)    Φυσικο μηκος γραμμης d = 25.01 m");
}

} // namespace
