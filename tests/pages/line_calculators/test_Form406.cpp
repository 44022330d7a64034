// Feeding an antenna through a line of another impedance: start-up, the
// length by bar, box and options with its rounding and limits, the fine
// steps, the mismatch loss against 50 Ω, the SWR of a reflection above 1,
// checks, clearing, check boxes, focus leaving for another page.
#include "tests/pages/line_calculators/line_loss_cases.h"

#include <cmath>

using namespace line_loss_test;
using rftest::PageDriver;

namespace {

class Form406Test : public rftest::PageTest {};

const char *const kLengthMessage = " Δωστε μήκος γραμμής  σε m  0,01<d<=327 m ";

// Result lines (blank lines dropped): 0 f, 1 λ, 2 dηλ, 3 VSWR2, 4 VSWR1,
// 5 Lg, 6 Lm, 7 Lad, 8 L, 9 Pk, 10 R1, 11 X1.
std::string degrees(const char *value) { return std::string("   Μήκος γραμμής σε μοίρες  dηλ = ") + value + " μοίρες"; }

// The electrical length line of a length d at the start-up values.
std::string degreesAt(double d)
{
    return "   Μήκος γραμμής σε μοίρες  dηλ = " +
           rf::fmt(d / (300.0 / 2472 * 0.85) * 360, u("####0.## μοίρες")).toStdString();
}

void leaveText2(PageDriver &d, const char *text)
{
    d.focus("Text2");
    d.type("Text2", u(text));
    d.focus("Text3");
}

TEST_F(Form406Test, StartUp)
{
    openFromIndex(5);
    PageDriver d("Form406", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("2.6  Τροφοδοσία κεραίας 50Ω,από πομπο 50Ω αλλα με γραμμή 75Ω ή αλλης τιμής   #Nέα#"));
    EXPECT_EQ(d.text("Text2"), u("30"));
    EXPECT_EQ(d.scrollValue("HScroll1"), 3000);
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_FALSE(d.visible("Label12"));
    EXPECT_FALSE(d.visible("Label18"));
    EXPECT_EQ(d.caption("Label1"),
              u("  Συχνοτητα    f = 2472 MHz.\r\n"
                "   Μηκος κύματος       λ = 0.121 m\r\n\r\n"
                "   Μήκος γραμμής σε μοίρες  dηλ = 104696.47 μοίρες\r\n\r\n"
                "   Στασιμα στην κεραία VSWR2 = 1.5 /1\r\n\r\n"
                "   Στασιμα στην αρχη της γραμμης VSWR1 = 1.183 /1\r\n\r\n"
                "    Aπώλειες αποπροσαρμογής στον πομπο Lg = 0.296 db\r\n\r\n"
                "    Aπώλειες γραμμής σε προσαρμογή Lm = 3.771 db\r\n\r\n"
                "   Πρόσθετες απώλειες γραμμής σε αποπροσαρμογή Lad = 0.147 db\r\n\r\n"
                "   Συνολικές απώλειες μεταφοράς L = 4.214 db\r\n\r\n"
                "   H Ισχύς στην κεραία Ρk = 37.899 Watt\r\n\r\n"
                "   Το πραγματικό μέρος της Z1 στην αρχή της γραμμής R1 = 82.199 Ω\r\n\r\n"
                "   Το φανταστικό μέρος της Z1 στην αρχή της γραμμής Χ1 = j -11.114 Ω"));
    EXPECT_EQ(d.caption("Label11"), u("0.2 = Γ2"));
    EXPECT_EQ(d.caption("Label12"), u("1.691/1 = VSWRg"));
    EXPECT_EQ(d.control("Text7").widget()->toolTip(),
              u("Δώστε το άεργο μέρος της αντίστασης της κεραίας:  (+)  αν είναι επαγωγικό, (-)  αν είναι χωρητικό, "
                "πχ 40 ή -40"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuFileItem"))->caption(), u("Αρχείο"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuPrintItem"))->caption(), u("Εκτύπωση"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuExitItem"))->caption(), u("Έξοδος"));
}

// λ/2 and λ/4 on the line; the box and the bar take the length rounded to
// the bar's step, the label the exact one.
TEST_F(Form406Test, HalfAndQuarterWave)
{
    {
        PageDriver d("Form406");
        d.chooseWithMouse(u("Option2"));
        EXPECT_EQ(d.caption("Label16"), u("0.05158 m"));
        EXPECT_EQ(d.caption("Label17"), QString());
        EXPECT_EQ(d.text("Text2"), u("0.05"));
        EXPECT_EQ(d.scrollValue("HScroll1"), 5);
        EXPECT_EQ(resultLine(d, 2), degreesAt(0.05));
        d.chooseWithMouse(u("Option3"));
        EXPECT_EQ(d.caption("Label16"), QString());
        EXPECT_EQ(d.caption("Label17"), u("0.02579 m"));
        EXPECT_EQ(d.text("Text2"), u("0.03"));
        EXPECT_EQ(d.scrollValue("HScroll1"), 3);
        d.chooseWithMouse(u("Option1"));
        EXPECT_EQ(d.caption("Label16"), QString());
        EXPECT_EQ(d.caption("Label17"), QString());
        EXPECT_EQ(d.text("Text2"), u("0.03"));
    }
    rftest::resetPages();
    PageDriver d("Form406");
    d.check("Check2", 1);
    EXPECT_TRUE(d.visible("Label18"));
    EXPECT_EQ(d.caption("Label18"), u("1000"));
    d.chooseWithMouse(u("Option2"));
    EXPECT_EQ(d.scrollValue("HScroll1"), 52);
    EXPECT_EQ(d.text("Text2"), u("0.052"));
    EXPECT_EQ(resultLine(d, 2), degreesAt(0.052));
}

// The options take f and vf of the last computation, not the boxes.
TEST_F(Form406Test, OptionsUseTheLastComputation)
{
    PageDriver d("Form406");
    d.type("Text1", "1000");
    d.chooseWithMouse(u("Option2"));
    EXPECT_EQ(d.caption("Label16"), u("0.05158 m"));
    // ... while the computation that follows reads the new frequency.
    EXPECT_EQ(resultLine(d, 0), "  Συχνοτητα    f = 1000 MHz.");
}

TEST_F(Form406Test, TypedLengthRoundsToTheBarStep)
{
    PageDriver d("Form406");
    leaveText2(d, "12.125");
    EXPECT_EQ(d.scrollValue("HScroll1"), 1212);   // a half rounds to the even step
    EXPECT_EQ(d.text("Text2"), u("12.12"));
    EXPECT_EQ(resultLine(d, 2), degreesAt(12.12));
    // With the fine steps the position keeps its number: one step is 3.001 m.
    d.press("Command1");
    d.check("Check2", 1);
    d.scrollArrow("HScroll1", -1);
    d.scrollArrow("HScroll1", +1);
    EXPECT_EQ(d.text("Text2"), u("1.212"));
    d.check("Check2", 0);
    EXPECT_FALSE(d.visible("Label18"));
    EXPECT_EQ(d.caption("Label18"), u("100"));
}

TEST_F(Form406Test, FineStepsOneStepFromStartUp)
{
    PageDriver d("Form406");
    d.check("Check2", 1);
    EXPECT_EQ(d.text("Text2"), u("30"));
    d.scrollArrow("HScroll1", +1);
    EXPECT_EQ(d.scrollValue("HScroll1"), 3001);
    EXPECT_EQ(d.text("Text2"), u("3.001"));
    EXPECT_EQ(resultLine(d, 2), degreesAt(3.001));
}

// 0.01 m and 327 m are accepted, 0.009 m and 327.01 m refused: by the
// button, by leaving the box and by the λ/2 option.
TEST_F(Form406Test, LengthLimits)
{
    struct Row {
        const char *length;
        bool accepted;
        int position;
        const char *frequency, *vf;   // λ/2·vf of this length
    };
    const Row rows[] = {
        {"0.01", true, 1, "15000", "1"},
        {"327", true, 32700, "0.458715596330275", "1"},
        {"0.009", false, 0, "15000", "0.9"},
        {"327.01", false, 0, "0.458701568759365", "1"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.length);
        rftest::resetPages();
        PageDriver d("Form406");
        // the button
        d.type("Text2", u(r.length));
        if (!r.accepted)
            expectInputMessage(kLengthMessage);
        d.press("Command1");
        if (r.accepted)
            EXPECT_EQ(resultLine(d, 2), degreesAt(rf::val(u(r.length))));
        else
            EXPECT_EQ(resultLine(d, 2), degreesAt(30));
        // leaving the box
        d.type("Text2", u("30"));
        d.press("Command1");
        if (!r.accepted)
            expectInputMessage(kLengthMessage);
        leaveText2(d, r.length);
        EXPECT_EQ(d.scrollValue("HScroll1"), r.accepted ? r.position : 3000);
        EXPECT_EQ(d.text("Text2"), u(r.length));
        // the λ/2 option, from the f and vf of a computation
        d.type("Text2", u("30"));
        d.type("Text1", u(r.frequency));
        d.type("Text4", u(r.vf));
        d.press("Command1");
        if (!r.accepted)
            expectInputMessage(kLengthMessage);
        d.chooseWithMouse(u("Option2"));
        EXPECT_EQ(d.text("Text2"), u(r.length));
        EXPECT_EQ(d.scrollValue("HScroll1"), r.accepted ? r.position : 3000);
    }
}

// A length the bar cannot hold (fine steps, above 32.7 m) leaves the bar
// where it is and is computed from the box.
TEST_F(Form406Test, FineStepsBeyondTheBarKeepTheBarAndFollowText2)
{
    PageDriver d("Form406");
    d.check("Check2", 1);
    leaveText2(d, "40");
    EXPECT_EQ(d.scrollValue("HScroll1"), 3000);
    EXPECT_EQ(d.text("Text2"), u("40"));
    EXPECT_EQ(resultLine(d, 2), degreesAt(40));
    // The same from the λ/4 option: at 1.5 MHz with vf 0.85, 42.5 m.
    d.type("Text1", "1.5");
    d.press("Command1");
    d.chooseWithMouse(u("Option3"));
    EXPECT_EQ(d.caption("Label17"), u("42.5 m"));
    EXPECT_EQ(d.text("Text2"), u("42.5"));
    EXPECT_EQ(d.scrollValue("HScroll1"), 3000);
    EXPECT_EQ(resultLine(d, 2), "   Μήκος γραμμής σε μοίρες  dηλ = 90. μοίρες");
}

// A length that rounds to the bar's present position is still rounded and
// computed from the rounded value.
TEST_F(Form406Test, LengthAtThePresentPositionIsStillRounded)
{
    PageDriver d("Form406");
    leaveText2(d, "30.004");
    EXPECT_EQ(d.scrollValue("HScroll1"), 3000);
    EXPECT_EQ(d.text("Text2"), u("30"));
    EXPECT_EQ(resultLine(d, 2), degrees("104696.47"));

    d.type("Text1", "4.249433");
    d.press("Command1");
    d.chooseWithMouse(u("Option2"));
    EXPECT_EQ(d.caption("Label16"), u("30.004 m"));
    EXPECT_EQ(d.scrollValue("HScroll1"), 3000);
    EXPECT_EQ(d.text("Text2"), u("30"));
    EXPECT_EQ(resultLine(d, 2), "   Μήκος γραμμής σε μοίρες  dηλ = " +
                                    rf::fmt(30 / (300 / 4.249433 * 0.85) * 360, u("####0.## μοίρες")).toStdString());
}

TEST_F(Form406Test, EmptyOrNonNumericLengthOnLeaving)
{
    PageDriver d("Form406");
    const QString before = d.caption("Label1");
    for (const char *text : {"", "abc"}) {
        SCOPED_TRACE(text);
        expectInputMessage(kLengthMessage);
        leaveText2(d, text);
        EXPECT_EQ(d.scrollValue("HScroll1"), 3000);
        EXPECT_EQ(d.text("Text2"), u(text));
        EXPECT_EQ(d.caption("Label1"), before);
    }
}

// Leaving Text2 for another page's window is no leaving of the box on this
// page: nothing is rounded or computed.
TEST_F(Form406Test, FocusToAnotherPageIsNoLeaving)
{
    PageDriver d("Form406");
    d.focus("Text2");
    d.type("Text2", "12.125");
    PageDriver other("Form405");
    other.focus("Text2");
    EXPECT_EQ(d.scrollValue("HScroll1"), 3000);
    EXPECT_EQ(d.text("Text2"), u("12.125"));
}

// Lg compares the power into the line with the power the same transmitter
// gives into 50 Ω: a 25 Ω transmitter into 25 Ω gives 12.5 % more.
TEST_F(Form406Test, MismatchLossAgainstFiftyOhms)
{
    PageDriver d("Form406");
    d.type("Text3", "25");
    d.type("Text5", "0");
    d.type("Text6", "25");
    d.type("Text8", "25");
    d.press("Command1");
    const double gain = powerInto(1, 25, 25) / powerInto(1, 25, 50);
    EXPECT_NEAR(gain, 1.125, 1e-12);
    EXPECT_EQ(resultLine(d, 5),
              "    Aπώλειες αποπροσαρμογής στον πομπο Lg = " + rf::fmt(-10 * std::log10(gain), u("####0.### db")).toStdString());
    EXPECT_EQ(resultLine(d, 5), "    Aπώλειες αποπροσαρμογής στον πομπο Lg = -0.512 db");
    EXPECT_EQ(resultLine(d, 9), "   H Ισχύς στην κεραία Ρk = 112.5 Watt");
    // 50 Ω transmitter: the same as with the 200·R1 reference.
    d.type("Text8", "50");
    d.type("Text3", "50");
    d.type("Text6", "50");
    d.press("Command1");
    EXPECT_EQ(resultLine(d, 5), "    Aπώλειες αποπροσαρμογής στον πομπο Lg = 0. db");
}

// 1.8 MHz, 30 m of 50 Ω, vf 0.66, 3 dB/100 m, antenna 2 + j400 Ω: on the
// line's complex impedance the antenna reflects |Γ2| = 1.0137; the standing
// wave's maximum-to-minimum ratio is 146.49.
TEST_F(Form406Test, ReflectionAboveOneGivesThePatternsRatio)
{
    PageDriver d("Form406");
    d.type("Text1", "1.8");
    d.type("Text3", "50");
    d.type("Text4", "0.66");
    d.type("Text5", "3");
    d.type("Text6", "2");
    d.type("Text7", "400");
    d.press("Command1");
    const double pi = std::acos(-1.0);
    const double lambda = 300 / 1.8, alpha = 0.03 / 8.686, beta = 2 * pi / (lambda * 0.66);
    const Complex Zc(50, -50 * alpha / beta), Z2(2, 400);
    const Complex gamma2 = (Z2 - Zc) / (Z2 + Zc);
    EXPECT_NEAR(std::abs(gamma2), 1.0137, 1e-4);
    EXPECT_EQ(d.caption("Label11"), u("1.014 = Γ2"));
    EXPECT_EQ(resultLine(d, 3),
              "   Στασιμα στην κεραία VSWR2 = " + rf::fmt(standingWaveRatio(std::abs(gamma2)), u("####0.### /1")).toStdString());
    EXPECT_EQ(resultLine(d, 3), "   Στασιμα στην κεραία VSWR2 = 146.49 /1");
}

TEST_F(Form406Test, ChecksClearAndCheckBoxes)
{
    PageDriver d("Form406");
    expectRefusals(d, "Command1",
                   {
                       {"Text1", "0", " Δωστε συχνοτητα σε  ΜΗΖ f > 0 "},
                       {"Text2", "327.01", kLengthMessage},
                       {"Text3", "0", " Δωστε αντισταση γραμμής Z0=50Ω ή 75Ω > 0 "},
                       {"Text4", "1.2", " Δωστε  τον συντελεστη ταχυτητας γραμμης προσαρμογης   vf<=1"},
                       {"Text5", "-1", " Δωστε την απώλεια της γραμμής απο καταλογους, σε db ανα 100 μετρα >= 0 "},
                       {"Text6", "", " Δωστε πραγματικό μέρος  της  αντίστασης της κεραίας R2(Ω)>0  "},
                       {"Text8", "0", " Δωστε την αντίσταση της πηγης/πομπου Zg(Ω) πχ 50Ω  "},
                       {"Text9", "-100", " Δωστε την ισχύ που δινει ο πομπος σε φορτιο 50Ω Pg(W) >0) "},
                   });
    // 327 m of 471 dB/100 m: 1540.17 dB.
    d.type("Text5", "471");
    expectRefusals(d, "Command1",
                   {{"Text2", "327", " Ελλατωστε το μήκος d ή τις απώλειες της γραμμής db/m,  πρέπει d*(db/m) <=1540  "}});
    // A loss of 0 is accepted.
    d.type("Text5", "0");
    d.press("Command1");
    EXPECT_EQ(resultLine(d, 6), "    Aπώλειες γραμμής σε προσαρμογή Lm = 0. db");

    d.check("Check1", 1);
    EXPECT_TRUE(d.visible("Label12"));
    d.check("Check1", 0);
    EXPECT_FALSE(d.visible("Label12"));
    d.check("Check1", 1);
    d.check("Check2", 1);
    d.focus("Command2");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.caption("Label12"), QString());
    EXPECT_EQ(d.caption("Label18"), QString());
    EXPECT_NE(d.caption("Label11"), QString());
    EXPECT_EQ(d.focusedControl(), u("Text2"));
}

} // namespace
