// Line losses from the SWR at both ends: defaults, worked examples, the
// checks, clearing, menu.
#include "tests/pages/line_calculators/line_loss_cases.h"

using namespace line_loss_test;
using rftest::PageDriver;

namespace {

class Form405Test : public rftest::PageTest {};

// Builds the text Label1 is expected to show: four labelled values joined by CRLF blank lines.
// Each value is passed in exactly as the page prints it, so whole numbers keep their trailing
// point, as in "0." and "100.".
std::string losses(const char *Lm, const char *Lad, const char *Lt, const char *P2)
{
    return std::string("   Aπώλειες γραμμής σε προσαρμογή Lm = ") + Lm +
           " db\r\n\r\n   Πρόσθετες απώλειες γραμμής σε αποπροσαρμογή Lad = " + Lad +
           " db\r\n\r\n   Συνολικές απώλειες γραμμής Lt = " + Lt + " db\r\n\r\n   H Ισχύς στην κεραία Ρ2 = " + P2 +
           " Watt";
}

TEST_F(Form405Test, WorkedExamples)
{
    openFromIndex(4);
    PageDriver d("Form405", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("2.5  Ευρεση των απωλειων οταν μετρηθουν τα στασιμα στην αρχη  VSWR1 και στο "
                                   "τελος της γραμμης  VSWR2  #Nέα#"));
    // The third row below gives these same three losses at 50 W, with P2 at 15.625 W, which is
    // half of 31.25. The dB losses follow from the two SWRs alone, and only P2 scales with P1.
    EXPECT_EQ(d.caption("Label1").toStdString(), losses("3.98", "1.07", "5.05", "31.25"));
    auto *zg = dynamic_cast<rf::TextBox *>(&d.control("Text1"));
    ASSERT_NE(zg, nullptr);
    // Text1 is expected to be locked, so the user cannot type into it.
    EXPECT_TRUE(zg->locked());

    struct Row {
        const char *vswr1, *vswr2, *P1;
        std::string result;
    };
    // With equal SWRs at both ends, the second row gives zero loss in every line and P2 equal to
    // P1.
    const Row rows[] = {
        {"1.1", "10", "100", losses("12.35", "4.8", "17.15", "1.928")},
        {"3", "3", "100", losses("0.", "0.", "0.", "100.")},
        {"1.5", "3", "50", losses("3.98", "1.07", "5.05", "15.625")},
    };
    // One driver serves every row with no reset between them. Each row overwrites the three boxes
    // it uses, and Text2 (Z0) keeps its start-up value throughout.
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.vswr1) + " " + r.vswr2);
        d.type("Text4", u(r.vswr1));
        d.type("Text5", u(r.vswr2));
        d.type("Text3", u(r.P1));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1").toStdString(), r.result);
    }
}

TEST_F(Form405Test, RefusalsClearAndMenu)
{
    PageDriver d("Form405");
    const char *vswrMessage = " Δώστε τα στασιμα στην αρχή της γραμμής VSWR1>1 και VSWR1 <= VSWR2 ";
    // VSWR1 must be above 1 and no greater than VSWR2. The 3.5 entry is refused because Text5
    // still holds 3.
    expectRefusals(d, "Command1",
                   {
                       {"Text2", "0", " Δωστε αντισταση γραμμής Z0=50Ω ή 75Ω > 0 "},
                       {"Text2", "-5", " Δωστε αντισταση γραμμής Z0=50Ω ή 75Ω > 0 "},
                       {"Text2", "", " Δωστε αντισταση γραμμής Z0=50Ω ή 75Ω > 0 "},
                       {"Text3", "0", " Δωστε την ισχύ στην είσοδο της γραμμής Ρ1(W) > 0 "},
                       {"Text4", "1", vswrMessage},
                       {"Text4", "0.5", vswrMessage},
                       {"Text4", "", vswrMessage},
                       {"Text4", "3.5", vswrMessage},
                   });
    // The button takes focus first, as a click would, so the focus check that follows shows where
    // clearing moves it.
    d.focus("Command2");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    // Clearing empties the result but leaves the VSWR2 box at 3.
    EXPECT_EQ(d.text("Text5"), u("3"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuFileItem"))->caption(), u("Αρχείο"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuExitItem"))->caption(), u("Εξοδος"));
    // A VSWR2 so large that Γ2 is 1 divides by zero: the fault message.
    d.type("Text5", "1e300");
    // The fault is expected before the press. Label1 stays empty because the clear above emptied
    // it.
    expectFault();
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1"), QString());
}

} // namespace
