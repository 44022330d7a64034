// The cable chart with its extension calculator, the table page it opens,
// the calculator button, and the openings of both pages.
#include "pages/line_calculators/Form410b.h"
#include "tests/pages/line_calculators/line_measure_test_support.h"

using namespace line_test;
using namespace measure_test;
using rftest::PageDriver;

namespace {

class Form410bTest : public rftest::PageTest {};

// Fills f1, a1, f2, a2 and f3 in that order, then presses Command3 to compute. It resets nothing,
// so each loop below starts from a fresh page.
void extend(PageDriver &d, const char *f1, const char *a1, const char *f2, const char *a2, const char *f3)
{
    d.type("Text1", u(f1));
    d.type("Text2", u(a1));
    d.type("Text3", u(f2));
    d.type("Text4", u(a2));
    d.type("Text5", u(f3));
    d.press("Command3");
}

TEST_F(Form410bTest, LoadShowsTheRg213Example)
{
    PageDriver d("Form410b");
    EXPECT_EQ(d.form().caption(), u("2.12b   Χαρακτηριστικα καλωδιων RG..."));
    EXPECT_EQ(txt(d, "Text1"), "100");
    EXPECT_EQ(txt(d, "Text2"), "2.5");
    EXPECT_EQ(txt(d, "Text3"), "1000");
    EXPECT_EQ(txt(d, "Text4"), "9.5");
    EXPECT_EQ(txt(d, "Text5"), "2500");
    // The result is already shown at load. The expected values fit a = A·√f + B·f through the two
    // points: from 2.5 dB at 100 MHz and 9.5 dB at 1000 MHz, A ≈ 0.2267 and B ≈ 0.00233. At 2500
    // MHz that gives 11.33 + 5.83 = 17.16.
    EXPECT_EQ(cap(d, "Label1"), "17.16");
    EXPECT_EQ(focusOn(d), "Text1");
    EXPECT_TRUE(d.form().menus().empty());
    EXPECT_EQ(d.control("Text1").widget()->toolTip(), u("Δωστε την συχνοτητα f1(MHZ)"));
}

TEST_F(Form410bTest, AttenuationAtAThirdFrequency)
{
    // With the same fit, 400 MHz gives 20A + 400B ≈ 5.47. Swapping the attenuations gives a
    // negative B, and at 2500 MHz the result is −33.06.
    const struct {
        const char *f1, *a1, *f2, *a2, *f3, *result;
    } cases[] = {
        {"100", "2.5", "1000", "9.5", "100", "2.5"},     // f3 = f1 gives a1 back
        {"100", "2.5", "1000", "9.5", "1000", "9.5"},    // f3 = f2 gives a2 back
        {"100", "2.5", "1000", "9.5", "400", "5.47"},    // inside: interpolation
        {"100", "9.5", "1000", "2.5", "2500", "-33.06"}, // falling points are taken as they are
        {"100", "2,5", "1000", "9,5", "2500", "17.16"},  // a comma reads as a point
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f3);
        rftest::resetPages();
        PageDriver d("Form410b");
        extend(d, c.f1, c.a1, c.f2, c.a2, c.f3);
        EXPECT_EQ(cap(d, "Label1"), c.result);
    }
}

// The second case has two bad values (a1 and f2), yet only a1's message is expected. The checks
// run in box order, and the first failure ends the press. Every refusal leaves the load result
// 17.16.
TEST_F(Form410bTest, RefusedInputsKeepTheResult)
{
    const struct {
        const char *f1, *a1, *f2, *a2, *f3, *message;
    } cases[] = {
        {"", "2.5", "1000", "9.5", "2500", " Δωστε συχνοτητα f1 σε MHZ > 0 "},
        {"100", "0", "0", "9.5", "2500", " Δωστε αποσβεση στην συχνοτητα f1 σε db > 0 "},
        {"100", "2.5", "-1", "9.5", "2500", " Δωστε συχνοτητα f2 σε MHZ > 0 "},
        {"100", "2.5", "1000", "x", "2500", " Δωστε αποσβεση στην συχνοτητα f2 σε db > 0 "},
        {"100", "2.5", "1000", "9.5", "0", " Δωστε συχνοτητα f3 σε MHZ > 0 που θέλετε να υπολογισετε την αποσβεση"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        rftest::resetPages();
        PageDriver d("Form410b");
        expectInputMessage(c.message);
        extend(d, c.f1, c.a1, c.f2, c.a2, c.f3);
        EXPECT_EQ(cap(d, "Label1"), "17.16");
    }
}

// Two points at one frequency fix no curve: refused after the five checks,
// the result as it was.
TEST_F(Form410bTest, EqualFrequenciesAreRefused)
{
    // f1 = f2 is refused whether or not the two attenuations also match.
    for (const char *a2 : {"9.5", "2.5"}) {
        SCOPED_TRACE(a2);
        rftest::resetPages();
        PageDriver d("Form410b");
        expectInputMessage(" Δωστε συχνοτητα f2 διαφορετικη απο την f1 ");
        extend(d, "100", "2.5", "100", a2, "2500");
        EXPECT_EQ(cap(d, "Label1"), "17.16");
    }
    // The five checks come first.
    rftest::resetPages();
    PageDriver d("Form410b");
    expectInputMessage(" Δωστε συχνοτητα f3 σε MHZ > 0 που θέλετε να υπολογισετε την αποσβεση");
    extend(d, "100", "2.5", "100", "9.5", "0");
}

// Command5 clears the result but leaves the boxes as typed. The next activation recomputes from
// them, giving the 5.47 of the 400 MHz case.
TEST_F(Form410bTest, ClearEmptiesOnlyTheResultUntilTheNextActivation)
{
    PageDriver d("Form410b");
    d.type("Text5", "400");
    d.press("Command5");
    EXPECT_EQ(cap(d, "Label1"), "");
    EXPECT_EQ(txt(d, "Text5"), "400");
    d.activate();
    EXPECT_EQ(cap(d, "Label1"), "5.47");
}

// The desktop's calculator by its bare program name, each press, and no
// message when none starts.
TEST_F(Form410bTest, CalculatorButtonAsksTheShellSilently)
{
    PageDriver d("Form410b");
    d.press("Command4");
    EXPECT_EQ(rftest::shellStub().started, QStringList{QStringLiteral("Calc.exe")});
    // The stub now fails to start programs. The second press still asks the shell, and no file is
    // opened and no message appears.
    rftest::shellStub().programsStart = false;
    d.press("Command4");
    EXPECT_EQ(rftest::shellStub().started.size(), 2);
    EXPECT_TRUE(rftest::shellStub().opened.isEmpty());
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form410bTest, PrintAsksFirst)
{
    PageDriver d("Form410b");
    // Answering No to the warning means nothing is printed.
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ"), u("Να συνεχιστεί η εκτύπωση ΝΑΙ/ΟΧΙ?"), rf::MsgResult::No,
                          rf::MsgIcon::Critical);
    d.press("Command2");
    EXPECT_EQ(rftest::printerStub().prints, 0);
}

TEST_F(Form410bTest, TablePageFromTheButtonAndFromTheTablesChapter)
{
    PageDriver d("Form410b");
    // The table page opens on top of the chart, and the chart stays shown. Closing the table
    // unloads it.
    d.press("Command1");
    EXPECT_TRUE(shown("Form410a"));
    EXPECT_TRUE(shown("Form410b"));
    PageDriver table("Form410a", false);
    expectFileMenu(table);
    EXPECT_EQ(table.form().caption(), u("2.12b   Χαρακτηριστικα καλωδιων RG..."));
    table.close();
    EXPECT_FALSE(table.page().isLoaded());

    rftest::resetPages();
    // Entry 3 of the tables chapter opens only the table page, while entry 11 of Form10010 opens
    // the chart.
    openFromIndex("Form10022", 3);
    EXPECT_TRUE(shown("Form410a"));
    EXPECT_FALSE(shown("Form410b"));
    rftest::resetPages();
    openFromIndex("Form10010", 11);
    EXPECT_TRUE(shown("Form410b"));
}

} // namespace
