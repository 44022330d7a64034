// The short folded monopole (Form33315): the worked examples from 1.8 to 30
// MHz, the two range messages with empty capacitor labels, the frequency
// message, clearing, the two capacitor curves at their points and between
// them, and the opening from the chapter 1.3 index.
#include "pages/nvis_small/Form33315.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Tests Form33315 in two ways: through PageDriver, by typing into Text1 and pressing Command1, and
// by calling the static curve functions CapasitorCs and CapasitorCp directly. kTitle is the
// title-bar text shared by every expected message. kResults lists the five result labels in the
// order that expectResults compares them, so each expected array is read in that same order. The
// message tests queue the expected dialog with rftest::expectMessage before the press and then
// check that the queue is empty, which shows that the press used it up. The curve test uses a
// plain TEST and opens no page.
const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");
const char *const kResults[] = {"Label7", "Label3", "Label5", "Label1", "Label2"};   // λ, H, a, Cs, Cp

class Form33315Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// Compares the five labels of kResults with expected, index by index. An empty string means the
// label must be blank, and each failure names its label.
void expectResults(PageDriver &d, const std::array<const char *, 5> &expected)
{
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(d.caption(QString::fromUtf8(kResults[k])).toStdString(), expected[k]) << kResults[k];
}

TEST_F(Form33315Test, WorkedExamples)
{
    struct Case {
        const char *f;
        std::array<const char *, 5> results;
    };
    const Case cases[] = {
        {"3.6", {"83.33 m", "2.37 m", "8.5 cm", "59.pF", "634.pF"}},
        {"7.05", {"42.55 m", "1.21 m", "4.3 cm", "24.pF", "145.pF"}},
        {"30", {"10.00 m", "0.28 m", "1.0 cm", "20.pF", "50.pF"}},
        {"1.8", {"166.67 m", "4.74 m", "16.9 cm", "150.pF", "2000.pF"}},
    };
    PageDriver d("Form33315");
    EXPECT_EQ(d.form().caption(), QStringLiteral("1.3.8  Το αναδιπλωμενο κοντο μονοπολο"));
    EXPECT_EQ(d.text("Text1"), "1.8");
    // On opening, the page already shows the 1.8 MHz results, the same row as the last case.
    expectResults(d, cases[3].results);
    // The cases run one after another on one page, so each press must overwrite every result of
    // the press before. At 3.6 MHz the curves give Cs ≈ 58.91 and Cp ≈ 634.29, which show as 59.pF
    // and 634.pF.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f);
        d.type("Text1", c.f);
        d.press("Command1");
        expectResults(d, c.results);
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form33315Test, OutsideTheCurvesTheCapacitorsAreEmptiedWithAMessage)
{
    struct Case {
        const char *f, *message;
        std::array<const char *, 5> results;
    };
    const Case cases[] = {
        {"1.79", " Πολυ μεγαλες χωρητικοτητες οι οποιες να βρεθουν πειραματικα ",
         {"167.60 m", "4.77 m", "17.0 cm", "", ""}},
        {"30.01",
         " Καλυτερα να κατασκευασετε αναδιπλωμενο μονοπολο υψους λ/4 ,που θα εχει αντισταση εισοδου γυρω στα 150Ω",
         {"10.00 m", "0.28 m", "1.0 cm", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f);
        // Each case resets and reopens the page, so the 1.79 and 30.01 MHz cases cannot see each
        // other's labels.
        rftest::resetPages();
        PageDriver d("Form33315");
        d.type("Text1", c.f);
        rftest::expectMessage(kTitle, QString::fromUtf8(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().expected.empty());
        // Just outside the 1.8 to 30 MHz range, the first three results are still written while
        // both capacitor labels are left empty.
        expectResults(d, c.results);
    }
}

TEST_F(Form33315Test, FrequencyNotAboveZeroChangesNoLabel)
{
    PageDriver d("Form33315");
    // An empty box, zero and a negative value are all refused in the same way.
    for (const char *f : {"", "0", "-1.8"}) {
        SCOPED_TRACE(f);
        d.type("Text1", f);
        rftest::expectMessage(kTitle, QStringLiteral(" Δωστε συχνοτητα f(MHZ) > 0 "), rf::MsgResult::OK,
                              rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().expected.empty());
        // The labels keep the 1.8 MHz results from opening, so a refused press writes nothing.
        expectResults(d, {"166.67 m", "4.74 m", "16.9 cm", "150.pF", "2000.pF"});
    }
}

TEST_F(Form33315Test, ClearingEmptiesTheResultsAndFocusesTheFrequency)
{
    PageDriver d("Form33315");
    // Focus is placed on Command2 first, so the focus check below shows that clearing moves it
    // back to Text1.
    d.focus("Command2");
    d.press("Command2");
    expectResults(d, {"", "", "", "", ""});
    EXPECT_EQ(d.focusedControl(), "Text1");
    // Clearing empties only the results; the typed frequency stays.
    EXPECT_EQ(d.text("Text1"), "1.8");
}

TEST(Form33315Curves, ReadAtEveryPointAndBetween)
{
    struct Case {
        double f, cs, cp;
    };
    const Case points[] = {
        {1.8, 150, 2000}, {3.5, 60, 650}, {7, 22, 100},   {8, 60, 1000},  {10, 55, 500}, {14, 160, 200},
        {18, 82, 150},    {21, 60, 140},  {24, 40, 100},  {28, 22, 55},   {30, 20, 50},
    };
    for (const Case &c : points) {
        SCOPED_TRACE(c.f);
        // At each tabulated point, both curves return the point's own value exactly.
        EXPECT_DOUBLE_EQ(Form33315::CapasitorCs(c.f), c.cs);
        EXPECT_DOUBLE_EQ(Form33315::CapasitorCp(c.f), c.cp);
    }
    // Between points, the expected values lie on the straight line between the two neighbours. At
    // 2.65, half-way from 1.8 to 3.5, Cs = (150 + 60) / 2 = 105 and Cp = (2000 + 650) / 2 = 1325.
    // At 3.6, which is 0.1/3.5 of the way from 3.5 to 7, Cs = 60 − 38 · 0.02857 ≈ 58.914.
    const Case between[] = {
        {2.65, 105, 1325},   // half-way, falling
        {7.5, 41, 550},      // the jump back up after 7 MHz
        {12, 107.5, 350},    // Cs rising to its peak while Cp falls
        {29, 21, 52.5},      // the last segment
        {3.6, 58.914285714285711, 634.28571428571433},
    };
    for (const Case &c : between) {
        SCOPED_TRACE(c.f);
        EXPECT_NEAR(Form33315::CapasitorCs(c.f), c.cs, 1e-9);
        EXPECT_NEAR(Form33315::CapasitorCp(c.f), c.cp, 1e-9);
    }
    // Below 1.8 or above 30 MHz, zero included, both curves return 0, matching the empty capacitor
    // labels the page shows there.
    for (double outside : {0.0, 1.79, 30.01, 100.0}) {
        EXPECT_EQ(Form33315::CapasitorCs(outside), 0) << outside;
        EXPECT_EQ(Form33315::CapasitorCp(outside), 0) << outside;
    }
}

TEST_F(Form33315Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1003");
    // Position 7 in List1 of Form1003 must open this page.
    index.select("List1", 7);   // "1.3.8)   Το αναδιπλωμένο κοντό μονόπολο"
    EXPECT_TRUE(PageDriver::pageNamed("Form33315").isShown());
}

} // namespace
