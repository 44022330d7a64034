// Near and far field (Form3a): the start-up computed through the scroll bar,
// the six result lines and their masks, the bar's ends, the checks (a bad D
// shown at every bar move), the bar taking over a typed frequency, the
// clear, no activation, the opening from the index.
#include "lib/module1.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Form3aTest : public rftest::PageTest {};

// Builds Label1's expected text: six lines joined by CrLf, the fourth one empty. The values appear
// as the page formats them, so D = 1 shows as "1. m".
std::string result(const char *f, const char *lambda, const char *D, const char *r1, const char *r2)
{
    const QStringList lines = {u("  Συχνοτητα    f = ") + u(f) + u(" MHz."),
                               u("   Μηκος κύματος       λ = ") + u(lambda),
                               u("   Η μεγαλύτερη διάσταση της κεραίας D = ") + u(D), QString(),
                               u("    Απόσταση r1 = ") + u(r1), u("    Απόσταση r2 = ") + u(r2)};
    return lines.join(CrLf()).toStdString();
}

// The frequency check runs before the D check: with both boxes empty, only the frequency message
// shows.
const char *const kFrequencyMessage = " Δωστε συχνοτητα σε  ΜΗΖ f > 0 ";
const char *const kDMessage = " Δωστε την μεγαλύτερη διάσταση της κεραίας D(m)>0 ";

TEST_F(Form3aTest, OpensComputedThroughTheBar)
{
    PageDriver d("Form3a");
    EXPECT_EQ(d.form().caption().toStdString(),
              "1.9.6     Προσδιορισμός των περιοχών του εγγύς και του μακράν της κεραίας πεδίου ");
    // The bar holds the frequency in tenths of a MHz, so 1440 puts 144 in Text1.
    EXPECT_EQ(d.scrollValue("hsbF"), 1440);
    EXPECT_EQ(d.text("Text1"), "144");
    EXPECT_EQ(d.text("Text2"), "1");
    // λ = 300/144 ≈ 2.08 m. Then r1 = λ/2π ≈ 0.33 m and r2 = 2D²/λ = 2/2.083 ≈ 0.96 m.
    EXPECT_EQ(d.caption("Label1").toStdString(), result("144", "2.08 m", "1. m", "0.33 m", "0.96 m"));
    EXPECT_EQ(d.control("Text1").widget()->toolTip().toStdString(), "Δώστε συχνότητα σε ΜΗΖ");
    EXPECT_EQ(d.control("Text2").widget()->toolTip().toStdString(),
              "Δώστε την μεγαλύτερη διάσταση της κεραίας D σε m");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form3aTest, TypedDesigns)
{
    struct Case {
        const char *f, *D;
        std::string label;
    };
    // "144,5" shows that a decimal comma is read as 144.5. At D = 0.001 m, both D and r2 = 2D²/λ
    // round to "0. m".
    const Case cases[] = {
        {"1.84", "1", result("1.84", "163.04 m", "1. m", "25.95 m", "0.01 m")},
        {"144,5", "2.5", result("144.5", "2.08 m", "2.5 m", "0.33 m", "6.02 m")},
        {"430", "0.001", result("430", "0.7 m", "0. m", "0.11 m", "0. m")},
    };
    PageDriver d("Form3a");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f);
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.D));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1").toStdString(), c.label);
        EXPECT_EQ(d.scrollValue("hsbF"), 1440);   // typing never moves the bar
    }
}

TEST_F(Form3aTest, TheBarsEnds)
{
    PageDriver d("Form3a");
    // Bar value 1 gives 0.1 MHz. Then λ = 3000 m, r1 = 3000/2π ≈ 477.46 m, and r2 = 2/3000 shows
    // as 0.
    d.dragThumb("hsbF", {700, 1});
    EXPECT_EQ(d.text("Text1"), "0.1");
    EXPECT_EQ(d.caption("Label1").toStdString(), result("0.1", "3000. m", "1. m", "477.46 m", "0. m"));
    // 32767 gives 3276.7 MHz, λ ≈ 0.0916 m and r2 = 2/0.0916 ≈ 21.84 m.
    d.dragThumb("hsbF", {32767});
    EXPECT_EQ(d.text("Text1"), "3276.7");
    EXPECT_EQ(d.caption("Label1").toStdString(), result("3276.7", "0.09 m", "1. m", "0.01 m", "21.84 m"));
}

TEST_F(Form3aTest, TheBarStepsFromItsOwnFrequency)
{
    PageDriver d("Form3a");
    // The bar ignores the typed 100. The arrow steps from the bar's own 1440 to 1441 (144.1 MHz),
    // and the trough click then takes off 100 tenths, or 10 MHz, giving 134.1.
    d.type("Text1", "100");
    d.scrollArrow("hsbF", +1);
    EXPECT_EQ(d.text("Text1"), "144.1");
    d.scrollTrough("hsbF", -1);
    EXPECT_EQ(d.text("Text1"), "134.1");
    EXPECT_EQ(d.caption("Label1").toStdString(), result("134.1", "2.24 m", "1. m", "0.36 m", "0.89 m"));
}

TEST_F(Form3aTest, ChecksLeaveTheResult)
{
    // Each refused press below must leave this opening result untouched, all on one driver.
    const std::string start = result("144", "2.08 m", "1. m", "0.33 m", "0.96 m");
    struct Case {
        const char *f, *D, *message;
    };
    const Case cases[] = {
        {"", "", kFrequencyMessage},
        {"-5", "1", kFrequencyMessage},
        {"144", "0", kDMessage},
        {"144", "x", kDMessage},
    };
    PageDriver d("Form3a");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.D));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(d.caption("Label1").toStdString(), start);
    }
}

TEST_F(Form3aTest, ABadDiameterShowsItsMessageAtEveryBarMove)
{
    PageDriver d("Form3a");
    // D = 0 stays in Text2 for the whole loop. Each arrow click still moves the bar and Text1 on
    // by 0.1 MHz, then shows the D message; step 3 ends at 144.3.
    d.type("Text2", "0");
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(kDMessage));
        d.scrollArrow("hsbF", +1);
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(d.text("Text1"), QString::number(144 + step / 10.0));
    }
}

TEST_F(Form3aTest, ClearUntilTheNextComputationAndNoActivation)
{
    PageDriver d("Form3a");
    // Focus starts in Text2 to show that the clear moves it to Text1.
    d.focus("Text2");
    d.press("Command2");
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    EXPECT_EQ(d.focusedControl(), "Text1");
    EXPECT_EQ(d.text("Text1"), "144");
    // Activating the page does not recompute, so Label1 stays empty until the bar moves. The
    // downward arrow gives 1439, or 143.9 MHz.
    d.activate();
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    d.scrollArrow("hsbF", -1);
    EXPECT_EQ(d.caption("Label1").toStdString(), result("143.9", "2.08 m", "1. m", "0.33 m", "0.96 m"));
}

TEST_F(Form3aTest, OpensFromTheChapterIndex)
{
    PageDriver index("Form1009");
    // Item 5 of the chapter index opens Form3a.
    index.select("List1", 5);
    ASSERT_TRUE(PageDriver::pageNamed("Form3a").isShown());
    rf::Form &form = PageDriver::pageNamed("Form3a").form();
    EXPECT_EQ(form.findMenuItem(u("mnuFileItem"))->caption().toStdString(), "Αρχείο");
    EXPECT_EQ(form.findMenuItem(u("mnuPrintItem"))->caption().toStdString(), "Εκτύπωση");
    EXPECT_EQ(form.findMenuItem(u("mnuExitItem"))->caption().toStdString(), "Έξοδος");
}

} // namespace
