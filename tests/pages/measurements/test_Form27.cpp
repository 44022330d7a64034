// The three-voltmeter impedance page: the example it opens with, the checks
// and messages in their order, the purely resistive antenna, the report's
// lines, and the lead and display that follow the box in use.
#include "lib/module1.h"
#include "pages/measurements/Form27.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

using Form27Test = rftest::PageTest;
// The two texts for voltages the page cannot turn into results; the leading blank belongs to each
// text and must match exactly.
const char *const kNoRandX = " Με τις μετρησεις που παρθηκαν αδυνατουμε να υπολογισουμε την R και την Χ";
const char *const kNoSwr = " Με τις μετρησεις που παρθηκαν αδυνατουμε να υπολογισουμε τα στασιμα SWR";

// Queues the one message the next action must show: the fixed title, the given text, an OK button
// and the information icon.
void expectInfo(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// Label6 holds the whole report as one caption joined by CrLf(). Splitting it gives twelve
// entries, blank ones included, so index 7 is the coil line and index 9 the capacitor line.
QStringList reportLines(PageDriver &d) { return d.caption("Label6").split(CrLf()); }

TEST_F(Form27Test, OpensWithTheExampleComputed)
{
    PageDriver d("Form27");
    EXPECT_EQ(d.form().caption(),
              u("10.12       Μέτρηση της σύνθετης αντίστασης κεραίας Z=R+jX  με 3 βολτομετρήσεις "));
    EXPECT_EQ(d.caption("Label8"), u("48.0 Ω"));
    EXPECT_EQ(d.caption("Label10"), u("36.0 Ω"));
    EXPECT_EQ(d.caption("Label47"), u("2.05 /1 "));
    // The report's numbers follow from the example: λ = 300/29.3 ≈ 10.24 m, L = 36/(2π·29.3 MHz) ≈
    // 0.2 μH and C = 1/(2π·29.3 MHz·36 Ω) ≈ 150.89 pF.
    const QStringList want = {
        u("  Συχνοτητα    f = 29.3 MHz."),
        u("   Μηκος κύματος       λ = 10.24 m"),
        QString(),
        u("   Πραγματικο μερος της αντιστασης εισοδου R = 48. Ω"),
        QString(),
        u("   Πραγματικο μερος της αντιστασης εισοδου |Χ| = 36. Ω"),
        QString(),
        u("  Πηνιο που πρεπει να συνδεθει εν σειρα για να μηδενισtει το αεργο μερος της αντιστασης εισοδου L = "
          "0.2 μΗ αν το προσημο ειναι -"),
        QString(),
        u("  Πυκνωτης που πρεπει να συνδεθει εν σειρα για να μηδενισtει το αεργο μερος της αντιστασης εισοδου C = "
          "150.89 pF αν το προσημο ειναι +"),
        QString(),
        u("   Στασιμα σε γραμμη 50Ω SWR = 2.05 /1")};
    EXPECT_EQ(reportLines(d), want);
}

// A purely resistive antenna: |X| = 0, so no capacitor cancels anything.
TEST_F(Form27Test, PurelyResistiveAntenna)
{
    PageDriver d("Form27");
    // E1 = 3, E2 = 1 and E3 = 2 leave no reactive part. The page gives R = 100 Ω and X = 0, and
    // SWR = 100/50 = 2.00 on the 50 Ω line.
    d.type("Text2", "3");
    d.type("Text3", "1");
    d.type("Text4", "2");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label8"), u("100.0 Ω"));
    EXPECT_EQ(d.caption("Label10"), u("0.0 Ω"));
    EXPECT_EQ(d.caption("Label47"), u("2.00 /1 "));
    const QStringList lines = reportLines(d);
    // The report keeps its twelve lines even with X = 0. The coil line reads 0, and the capacitor
    // line shows a dash instead of a value.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_TRUE(lines[7].endsWith(u("L = 0. μΗ αν το προσημο ειναι -")));
    EXPECT_TRUE(lines[9].endsWith(u("C = —")));
}

// Each refused press shows its one message and writes nothing.
TEST_F(Form27Test, RefusedPresses)
{
    // Each case is built so that exactly one check fires. In the second case both E1 and E2 are
    // empty, yet only the E1 message is expected, so E1 is checked before E2.
    const struct {
        const char *what, *f, *E1, *E2, *E3, *message;
    } cases[] = {
        {"f zero", "0", "10", "4.789", "5.747", " Δωστε την συχνοτητα f>0 σε ΜΗΖ "},
        {"E1 empty before E2 empty", "29.3", "", "", "5.747", " Δωστε την ταση Ε1>0 "},
        {"E2 empty", "29.3", "10", "", "5.747", " Δωστε την ταση Ε2>0 "},
        {"E3 negative", "29.3", "10", "4.789", "-1", " Δωστε την ταση Ε3>0 "},
        {"c below 0", "29.3", "2", "3", "4", kNoRandX},
        {"c above 1", "29.3", "10", "3", "4", kNoRandX},
        {"c = 0: R = 0", "29.3", "5", "3", "4", kNoSwr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a freshly opened page, so the example's results are the baseline
        // that the refused press must leave untouched.
        rftest::resetPages();
        PageDriver d("Form27");
        // The report is taken before typing, which shows that a refused press does not rewrite it.
        const QString report = d.caption("Label6");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.E1));
        d.type("Text3", u(c.E2));
        d.type("Text4", u(c.E3));
        expectInfo(c.message);
        // The message count is taken just before the press, so the difference is exactly what the
        // press showed.
        const std::size_t before = rftest::messages().shown.size();
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size() - before, 1u);
        EXPECT_EQ(d.caption("Label8"), u("48.0 Ω"));
        EXPECT_EQ(d.caption("Label47"), u("2.05 /1 "));
        EXPECT_EQ(d.caption("Label6"), report);
    }
}

// The lead of the box in use shows, and the display shows its reading.
TEST_F(Form27Test, LeadAndDisplayFollowTheBoxInUse)
{
    PageDriver d("Form27");
    // shown() joins the names of every visible lead. A result of one name therefore proves that
    // exactly one lead is visible.
    const char *leads[] = {"Line66", "Line67", "Line68"};
    auto shown = [&] {
        QString s;
        for (const char *l : leads)
            if (d.visible(u(l)))
                s += u(l);
        return s;
    };
    // At load the first lead is visible and the display shows E1's default of 10.
    EXPECT_EQ(shown(), u("Line66"));
    EXPECT_EQ(d.caption("Label5"), u("10"));
    // Text1 and Text2 share the first lead and both put E1's reading (10) on the display. The
    // repeated Text3 entry checks that returning to a box shows its lead again.
    const struct {
        const char *box, *lead, *display;
    } cases[] = {{"Text3", "Line67", "4.789"}, {"Text4", "Line68", "5.747"}, {"Text1", "Line66", "10"},
                 {"Text3", "Line67", "4.789"}, {"Text2", "Line66", "10"}};
    for (const auto &c : cases) {
        d.click(u(c.box));
        EXPECT_EQ(shown(), u(c.lead)) << "click " << c.box;
        EXPECT_EQ(d.caption("Label5"), u(c.display)) << "click " << c.box;
    }
    // Moving focus by keyboard must give the same lead and display as a click.
    for (const auto &c : cases) {
        d.focus(u(c.box));
        EXPECT_EQ(shown(), u(c.lead)) << "focus " << c.box;
        EXPECT_EQ(d.caption("Label5"), u(c.display)) << "focus " << c.box;
    }
    // Typing into the box in use updates the display at once. Typing the frequency afterwards
    // leaves the display at 6.1.
    d.type("Text4", "6.1");
    EXPECT_EQ(d.caption("Label5"), u("6.1"));
    d.type("Text1", "7");
    EXPECT_EQ(d.caption("Label5"), u("6.1"));
}

// Clear empties the boxes, the display and the results.
TEST_F(Form27Test, ClearEmptiesEverything)
{
    PageDriver d("Form27");
    d.press("Command2");
    for (const char *box : {"Text1", "Text2", "Text3", "Text4"})
        EXPECT_EQ(d.text(u(box)), QString()) << box;
    for (const char *label : {"Label8", "Label10", "Label47", "Label6", "Label5"})
        EXPECT_EQ(d.caption(u(label)), QString()) << label;
}

// Nothing typed survives closing the page.
TEST_F(Form27Test, ReopensWithTheExample)
{
    PageDriver d("Form27");
    d.type("Text2", "12");
    d.close();
    // A second driver opens the page afresh: the typed 12 is gone, and the example is recomputed.
    PageDriver again("Form27");
    EXPECT_EQ(again.text("Text2"), u("10"));
    EXPECT_EQ(again.caption("Label8"), u("48.0 Ω"));
    EXPECT_EQ(again.form().findMenuItem(u("mnuTheoryItem")), nullptr);
    EXPECT_EQ(again.form().findMenuItem(u("mnuAboutItem")), nullptr);
    // Four CrLf separators mean Label11 shows five lines.
    EXPECT_EQ(again.caption("Label11").count(CrLf()), 4);
}

} // namespace
