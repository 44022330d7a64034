// The lossless line in four matching cases: start-up, the cases, the power
// into the line whatever the option, the checks and the 1540 dB limit,
// clearing, menu, opening from the index.
#include "tests/pages/line_calculators/line_loss_cases.h"

#include <cmath>

using namespace line_loss_test;
using rftest::PageDriver;

namespace {

class Form402Test : public rftest::PageTest {};

// Result lines (blank lines dropped): 0 f, 1 λ, 2 dηλ, 3 VSWR2, 4 VSWR1,
// 5 Lm, 6 Lad, 7 Lt, 8 P2, 9 R1, 10 X1.
TEST_F(Form402Test, StartUpShowsTheMatchedCase)
{
    // Entry 1 of the index opens this page and shows it. The driver is built without opening it
    // again.
    openFromIndex(1);
    PageDriver d("Form402", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("2.2   Σε γραμμή χωρίς απώλειες ( 0db/m), με διάφορες περιπτώσεις προσαρμογής ,"
                                   "ευρεση της ισχύος στην κεραία  #Nέα#"));
    // The Vf box shows the full double-precision text of 2/3, not a rounded value.
    EXPECT_EQ(d.text("Text4"), u("0.666666666666667"));
    EXPECT_EQ(d.text("Text7"), u("0"));
    EXPECT_TRUE(d.value("Option1"));
    // Every result is one caption, with lines joined by CRLF and separated by blank lines.
    // resultLine picks them out by the indices listed above. The 548.64 degrees equal 30.48 m /
    // (30 m · 2/3) · 360.
    EXPECT_EQ(d.caption("Label1"),
              u("  Συχνοτητα    f = 10 MHz.\r\n"
                "   Μηκος κύματος       λ = 30. m\r\n\r\n"
                "   Μήκος γραμμής σε μοίρες  dηλ = 548.64 μοίρες\r\n\r\n"
                "   Στασιμα στην κεραία VSWR2 = 1. /1\r\n\r\n"
                "   Στασιμα στην αρχη της γραμμης VSWR1 = 1. /1\r\n\r\n"
                "    Aπώλειες γραμμής σε προσαρμογή Lm = 0. db\r\n\r\n"
                "   Πρόσθετες απώλειες γραμμής σε αποπροσαρμογή Lad = 0. db\r\n\r\n"
                "   Συνολικές απώλειες γραμμής Lt = 0. db\r\n\r\n"
                "   H Ισχύς στην κεραία Ρ2 = P1 = 100. Watt\r\n\r\n"
                "   Το πραγματικό μέρος της Z1 στην αρχή της γραμμής R1 = 50. Ω\r\n\r\n"
                "   Το φανταστικό μέρος της Z1 στην αρχή της γραμμής Χ1 = j 0. Ω"));
    EXPECT_EQ(d.caption("Label11"), u("0. = Γ2"));
    EXPECT_EQ(d.caption("Label14"), u("0. = Γ1"));
    EXPECT_EQ(d.caption("Label8(1)"), u("Πάντα ισχύει  1<= VSWR1<=VSWR2          και VSWR1---> 1 όταν d--> oo  ή db/m -->oo"));
    EXPECT_EQ(d.control("Text3").widget()->toolTip(),
              u("Δωστε την χαρακτηριστική αντίσταση της γραμμής Ζο=50Ω,75Ω,300Ω,450Ω,600Ω κλπ"));
    ASSERT_NE(d.form().findMenuItem(u("mnuFileItem")), nullptr);
    EXPECT_EQ(d.form().findMenuItem(u("mnuFileItem"))->caption(), u("Αρχειο"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuPrintItem"))->caption(), u("Εκτύπωση"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuExitItem"))->caption(), u("Εξοδος"));
}

// One option's row. It holds the box values that choosing the option must load and the captions
// expected afterwards. A nullptr field is not checked for that row.
struct CaseRow {
    const char *option;
    const char *Zg, *Zo, *R2;
    const char *gamma2, *gamma1, *vswr2, *vswr1, *P2, *R1;
};

TEST_F(Form402Test, MatchingCases)
{
    // Option2 loads Zg 50 against Zo 75 and R2 75: Γ1 = 25/125 = 0.2, VSWR1 = 1.5 and P2 = 100·(1
    // − 0.04) = 96 W. Option4 leaves Γ1, VSWR1, P2 and R1 unchecked. Option1 comes last to show
    // that choosing it restores the matched boxes.
    const CaseRow rows[] = {
        {"Option2", "50", "75", "75", "0. = Γ2", "0.2 = Γ1", "   Στασιμα στην κεραία VSWR2 = 1. /1",
         "   Στασιμα στην αρχη της γραμμης VSWR1 = 1.5 /1", "   H Ισχύς στην κεραία Ρ2 = P1 = 96. Watt",
         "   Το πραγματικό μέρος της Z1 στην αρχή της γραμμής R1 = 75. Ω"},
        {"Option3", "50", "50", "75", "0.2 = Γ2", "0.2 = Γ1", "   Στασιμα στην κεραία VSWR2 = 1.5 /1",
         "   Στασιμα στην αρχη της γραμμης VSWR1 = 1.5 /1", "   H Ισχύς στην κεραία Ρ2 = P1 = 96. Watt", nullptr},
        {"Option4", "50", "75", "50", "0.2 = Γ2", nullptr, "   Στασιμα στην κεραία VSWR2 = 1.5 /1", nullptr,
         nullptr, nullptr},
        {"Option1", "50", "50", "50", "0. = Γ2", "0. = Γ1", "   Στασιμα στην κεραία VSWR2 = 1. /1",
         "   Στασιμα στην αρχη της γραμμης VSWR1 = 1. /1", "   H Ισχύς στην κεραία Ρ2 = P1 = 100. Watt",
         "   Το πραγματικό μέρος της Z1 στην αρχή της γραμμής R1 = 50. Ω"},
    };
    PageDriver d("Form402");
    // All rows share one driver, so each choice must set every box again whatever the previous
    // option left there. X2 (Text7) returns to 0 each time.
    for (const CaseRow &r : rows) {
        SCOPED_TRACE(r.option);
        d.chooseWithMouse(u(r.option));
        EXPECT_EQ(d.text("Text8"), u(r.Zg));
        EXPECT_EQ(d.text("Text3"), u(r.Zo));
        EXPECT_EQ(d.text("Text6"), u(r.R2));
        EXPECT_EQ(d.text("Text7"), u("0"));
        EXPECT_EQ(d.caption("Label11"), u(r.gamma2));
        EXPECT_EQ(resultLine(d, 3), r.vswr2);
        if (r.gamma1) {
            EXPECT_EQ(d.caption("Label14"), u(r.gamma1));
        }
        if (r.vswr1) {
            EXPECT_EQ(resultLine(d, 4), r.vswr1);
        }
        if (r.P2) {
            EXPECT_EQ(resultLine(d, 8), r.P2);
        }
        if (r.R1) {
            EXPECT_EQ(resultLine(d, 9), r.R1);
        }
    }
}

// P2 is the power the source delivers into the line's input impedance,
// whatever option is selected: with Option1 and a 200 Ω antenna the
// lossless 50 Ω line passes 100·(1 − 0.6²) = 64 W, not the matched 100 W.
TEST_F(Form402Test, P2IsThePowerTheSourceDeliversWhateverTheOption)
{
    PageDriver d("Form402");
    d.type("Text6", "200");
    d.press("Command5");
    ASSERT_TRUE(d.value("Option1"));
    const double pi = std::acos(-1.0);
    // The electrical length in radians is 2π·d/(λ·Vf) = 2π·30.48/20 = 2π·1.524, the 548.64 degrees
    // shown at start-up.
    const double betaD = 2 * pi * 30.48 / (30 * 2.0 / 3);
    const Complex Z1 = inputImpedance({200, 0}, {50, 0}, 0, betaD);
    const double P = powerInto(200, 50, Z1);
    // The antenna reflects (200 − 50)/(200 + 50) = 0.6, so a lossless line passes 100·(1 − 0.36) =
    // 64 W.
    EXPECT_NEAR(P, 100 * (1 - 0.6 * 0.6), 1e-9);
    EXPECT_EQ(resultLine(d, 8), "   H Ισχύς στην κεραία Ρ2 = P1 = " + rf::fmt(P, u("####0.### Watt")).toStdString());
    EXPECT_EQ(resultLine(d, 9), "   Το πραγματικό μέρος της Z1 στην αρχή της γραμμής R1 = 149.42 Ω");
    EXPECT_EQ(resultLine(d, 10), "   Το φανταστικό μέρος της Z1 στην αρχή της γραμμής Χ1 = j -83.22 Ω");
    // The page's R1 and X1 lines match the test's own Z1 formatted the same way, so the page uses
    // this transformed input impedance.
    EXPECT_EQ(rf::fmt(Z1.real(), u("####0.##")), u("149.42"));
    EXPECT_EQ(rf::fmt(Z1.imag(), u("####0.##")), u("-83.22"));

    // Under Option3 (Zg = Zo) with a source of 30 Ω the case's own formula
    // would still give 96 W.
    d.chooseWithMouse(u("Option3"));
    // Option3 loads a 75 Ω load on the 50 Ω line, and Zg is then set to 30 Ω. The page shows the
    // delivered power P3, which lies more than 1 W away from the 96 W of the case formula.
    d.type("Text8", "30");
    d.press("Command5");
    const double P3 = powerInto(200, 30, inputImpedance({75, 0}, {50, 0}, 0, betaD));
    EXPECT_GT(std::fabs(P3 - 96), 1);
    EXPECT_EQ(resultLine(d, 8), "   H Ισχύς στην κεραία Ρ2 = P1 = " + rf::fmt(P3, u("####0.### Watt")).toStdString());
}

TEST_F(Form402Test, ChecksAndTheMatchedLossLimit)
{
    PageDriver d("Form402");
    // Each row is typed, refused with its message, and the results are checked as unchanged. A Vf
    // of 1.01 and a Vf of 0 give the same message.
    expectRefusals(d, "Command5",
                   {
                       {"Text1", "0", " Δωστε συχνοτητα σε  ΜΗΖ f > 0 "},
                       {"Text2", "", " Δωστε μήκος γραμμής  σε m  d > 0 "},
                       {"Text3", "-50", " Δωστε αντισταση γραμμής Z0=50Ω ή 75Ω > 0 "},
                       {"Text4", "1.01", " Δωστε  τον συντελεστη ταχυτητας γραμμης προσαρμογης   vf<=1"},
                       {"Text4", "0", " Δωστε  τον συντελεστη ταχυτητας γραμμης προσαρμογης   vf<=1"},
                       {"Text5", "-0.1", " Δωστε την απώλεια της γραμμής σε db/100m >0 "},
                       {"Text6", "0", " Δωστε πραγματικό μέρος  της  αντίστασης της κεραίας R2(Ω)>0  "},
                       {"Text8", "abc", " Δωστε την αντίσταση της πηγης/πομπου Zg(Ω) πχ 50Ω  "},
                       {"Text10", "0", " Δωστε την τάση της πηγης/πομπου Vg(V) πχ 200 V  "},
                   });
    // An empty X2 reads 0; any sign is accepted.
    d.type("Text7", "");
    // With X2 empty the press is accepted and X2 reads as 0. Then X2 = −40 on a 50 Ω load and line
    // gives |Γ2| = 40/√(100² + 40²) ≈ 0.371.
    d.press("Command5");
    d.type("Text7", "-40");
    d.press("Command5");
    EXPECT_EQ(d.caption("Label11"), u("0.371 = Γ2"));

    // d·(dB/m) up to 1540 dB; 100 dB/100 m over 1540 m is the limit itself.
    d.type("Text7", "0");
    // 100 dB/100 m over 1540 m is exactly 1540 dB. It is accepted, with Lm and Lt both 1540 dB,
    // and this caption is kept for comparison.
    d.type("Text5", "100");
    d.type("Text2", "1540");
    d.press("Command5");
    EXPECT_EQ(resultLine(d, 5), "    Aπώλειες γραμμής σε προσαρμογή Lm = 1540. db");
    EXPECT_EQ(resultLine(d, 7), "   Συνολικές απώλειες γραμμής Lt = 1540. db");
    const QString at1540 = d.caption("Label1");
    // One millimetre more passes the limit. The press is refused and Label1 stays as it was at
    // 1540 dB.
    d.type("Text2", "1540.001");
    expectInputMessage(" Ελλατωστε το μήκος d ή τις απώλειες της γραμμής db/m,  πρέπει d*(db/m) <=1540  ");
    d.press("Command5");
    EXPECT_EQ(d.caption("Label1"), at1540);
}

TEST_F(Form402Test, ClearKeepsBoxesAndOption)
{
    PageDriver d("Form402");
    // Option3 is chosen with the keyboard. Command2 then blanks the three captions and focuses
    // Text1, but keeps the option and the boxes it loaded (R2 75).
    d.chooseWithKeyboard(u("Option3"));
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.caption("Label11"), QString());
    EXPECT_EQ(d.caption("Label14"), QString());
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_EQ(d.text("Text6"), u("75"));
    // Opened again, the page starts afresh.
    d.menu(u("mnuExitItem"));
    EXPECT_FALSE(d.page().isLoaded());
    d.open();
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(resultLine(d, 8), "   H Ισχύς στην κεραία Ρ2 = P1 = 100. Watt");
}

} // namespace
