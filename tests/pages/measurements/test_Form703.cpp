// The dB-from-powers page (Form703): the unit rule, the page at load, each
// quantity solved for, the hidden box still checked, the live voltage and
// caption changes while typing, the activation's focus, clearing, and the
// opening from the chapter 10 index.
#include "pages/measurements/Form703.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

class Form703Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");
const QString kP1Message = QStringLiteral(" Δωστε Ισχυ P1(W) > 0 ");
const QString kTiny = QStringLiteral("Πολυ μικρη");

void expectMessage(const QString &text)
{
    rftest::expectMessage(kTitle, text, rf::MsgResult::OK, rf::MsgIcon::Information);
}

// The second argument picks the volt suffix instead of the watt suffix; the thresholds are the
// same for both.
TEST(Form703ScaleUnits, UnitsFromWattsToPicowatts)
{
    struct Case {
        double x;
        const char *power, *volts;
    };
    // A value is shown in the largest unit in which it reaches 0.01. So 0.0123 W stays 0.01 W,
    // 0.0099 W becomes 9.90 mW and 1e-5 W becomes 0.01 mW. Anything below 0.01 pW, zero included,
    // gives kTiny.
    const Case cases[] = {
        {2500, "2500.00 W", "2500.00 V"},   {0.0123, "0.01 W", "0.01 V"},   {0.01, "0.01 W", "0.01 V"},
        {0.0099, "9.90 mW", "9.90 mV"},     {1e-5, "0.01 mW", "0.01 mV"},   {5e-7, "0.50 μW", "0.50 μV"},
        {2e-9, "2.00 nW", "2.00 nV"},       {1e-14, "0.01 pW", "0.01 pV"},  {9.99e-15, "Πολυ μικρη", "Πολυ μικρη"},
        {0, "Πολυ μικρη", "Πολυ μικρη"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Form703::ScaleUnits(c.x, false), QString::fromUtf8(c.power));
        EXPECT_EQ(Form703::ScaleUnits(c.x, true), QString::fromUtf8(c.volts));
    }
}

TEST_F(Form703Test, SolvesForTheGainAtLoad)
{
    PageDriver d("Form703");
    EXPECT_EQ(d.form().caption(), QStringLiteral("10.8  Ευρεση των db οταν γνωριζουμε τις ισχεις εξοδου / εισοδου "
                                                 "μιας ηλεκτρονικης διαταξης και αντιστροφως"));
    // The defaults are P1 = 100, P2 = 50 and R = 50. Gain = 10·log10(50/100) = −3.01 db, V1 =
    // √(100·50) = 70.71 V and V2 = √(50·50) = 50 V. The negative result gives the attenuation
    // caption.
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.caption("Label2"), "-3.01 db");
    EXPECT_EQ(d.caption("Label3"), "70.71 V");
    EXPECT_EQ(d.caption("Label4"), "50.00 V");
    EXPECT_EQ(d.caption("Frame6"), "Εξασθενηση σε db =");
    // When solving for the gain, the gain box Text3 is hidden. Label1 and Label5 hold the results
    // of the other two options.
    EXPECT_FALSE(d.visible("Text3"));
    EXPECT_TRUE(d.visible("Label2"));
    for (const char *shown : {"Text1", "Text2", "Text4"})
        EXPECT_TRUE(d.visible(shown)) << shown;
    for (const char *hidden : {"Label1", "Label5"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    d.focus("Command2");
    d.activate();
    EXPECT_EQ(d.focusedControl(), "Text1");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form703Test, SolvingForEachQuantity)
{
    struct Case {
        const char *option, *p1, *p2, *g;
        const char *result, *resultText, *v1, *v2, *frame;
    };
    // Option2 gives P1 = 50/10^(10/10) = 5 W and V1 = √(5·50) = 15.81 V. Option3 gives P2 = 100·10
    // = 1000 W and V2 = √(1000·50) = 223.61 V. At −150 db, 1e-15 W falls below 0.01 pW and shows
    // kTiny, yet V2 = √(5e-14) ≈ 0.22 μV still shows. Option1 ignores Text3: 10·log10(1000/1) = 30
    // db.
    const Case cases[] = {
        {"Option2", "100", "50", "10", "Label1", "5.00 W", "15.81 V", "50.00 V", "Ενισχυση σε db ="},
        {"Option3", "100", "50", "10", "Label5", "1000.00 W", "70.71 V", "223.61 V", "Ενισχυση σε db ="},
        {"Option3", "1", "50", "-30", "Label5", "1.00 mW", "7.07 V", "0.22 V", "Εξασθενηση σε db ="},
        {"Option3", "1", "50", "-120", "Label5", "1.00 pW", "7.07 V", "7.07 μV", "Εξασθενηση σε db ="},
        {"Option3", "1", "50", "-150", "Label5", "Πολυ μικρη", "7.07 V", "0.22 μV", "Εξασθενηση σε db ="},
        {"Option1", "1", "1000", "-150", "Label2", "30.00 db", "7.07 V", "223.61 V", "Ενισχυση σε db ="},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.g);
        rftest::resetPages();
        PageDriver d("Form703");
        d.type("Text1", c.p1);
        d.type("Text2", c.p2);
        d.type("Text3", c.g);
        // Choosing an option that isn't selected computes on its own; only the already selected
        // option needs the button.
        if (d.value(c.option))
            d.press("Command1");
        else
            d.chooseWithMouse(c.option);
        EXPECT_EQ(d.caption(c.result), QString::fromUtf8(c.resultText));
        EXPECT_TRUE(d.visible(c.result));
        EXPECT_EQ(d.caption("Label3"), QString::fromUtf8(c.v1));
        EXPECT_EQ(d.caption("Label4"), QString::fromUtf8(c.v2));
        // After a press, the frame caption follows the sign of the result and uses the longer
        // wording, not the one set while typing.
        EXPECT_EQ(d.caption("Frame6"), QString::fromUtf8(c.frame));
        // The computed value never goes back into the hidden box.
        EXPECT_EQ(d.text("Text1"), c.p1);
        EXPECT_EQ(d.text("Text2"), c.p2);
    }
}

TEST_F(Form703Test, OptionShowsTheOtherBoxes)
{
    PageDriver d("Form703");
    d.chooseWithMouse("Option2");
    // Solving for P1 hides its box Text1 and shows its result Label1; Option3 does the same for
    // P2.
    EXPECT_FALSE(d.visible("Text1"));
    EXPECT_TRUE(d.visible("Label1"));
    EXPECT_TRUE(d.visible("Text2"));
    EXPECT_TRUE(d.visible("Text3"));
    EXPECT_FALSE(d.visible("Label2"));
    EXPECT_FALSE(d.visible("Label5"));
    d.chooseWithMouse("Option3");
    EXPECT_TRUE(d.visible("Text1"));
    EXPECT_FALSE(d.visible("Text2"));
    EXPECT_TRUE(d.visible("Label5"));
    EXPECT_FALSE(d.visible("Label1"));
}

TEST_F(Form703Test, EqualPowersKeepTheCaption)
{
    PageDriver d("Form703");
    // Typing a positive gain sets the short gain caption. Equal powers give 0 db, and the press
    // leaves that caption as typed.
    d.type("Text3", "5");
    EXPECT_EQ(d.caption("Frame6"), "Ενισχυση db =");
    d.type("Text2", "100");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label2"), "0.00 db");
    EXPECT_EQ(d.caption("Frame6"), "Ενισχυση db =");
}

TEST_F(Form703Test, TypingChangesVoltagesAndCaptionAtOnce)
{
    PageDriver d("Form703");
    d.type("Text1", "");
    // An empty P1 is read as zero, so V1 turns to kTiny at once; the message waits for the press.
    EXPECT_EQ(d.caption("Label3"), kTiny);
    expectMessage(kP1Message);
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().expected.empty());

    // While typing, the caption follows Text3's sign: negative gives attenuation, and zero counts
    // as gain.
    d.type("Text3", "-3");
    EXPECT_EQ(d.caption("Frame6"), "Εξασθενηση db =");
    d.type("Text3", "0");
    EXPECT_EQ(d.caption("Frame6"), "Ενισχυση db =");

    // A negative power is refused while typing; a minus sign alone reads 0.
    d.type("Text2", "-");
    EXPECT_EQ(d.caption("Label4"), kTiny);
    // The queued message is consumed only by typing "-5", which shows that the lone minus brought
    // none.
    expectMessage(QStringLiteral(" Δωστε Ισχυ P2(W) > 0 "));
    d.type("Text2", "-5");
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_EQ(d.caption("Label4"), kTiny);
}

TEST_F(Form703Test, TypedPowerUsesTheResistanceOfTheLastPress)
{
    PageDriver d("Form703");
    // The live voltage uses R from the last press. With R = 50, √(2·50) = 10 V. After the press R
    // = 200, so √(2·200) = 20 V, and typing 8 gives √(8·200) = 40 V.
    d.type("Text4", "200");
    d.type("Text1", "2");
    EXPECT_EQ(d.caption("Label3"), "10.00 V");     // R = 50 still
    d.press("Command1");
    EXPECT_EQ(d.caption("Label3"), "20.00 V");
    d.type("Text1", "8");
    EXPECT_EQ(d.caption("Label3"), "40.00 V");
}

TEST_F(Form703Test, HiddenBoxIsStillChecked)
{
    PageDriver d("Form703");
    d.type("Text1", "");
    expectMessage(kP1Message);
    // Choosing Option2 computes at once, so the empty P1 is refused there even though its box is
    // now hidden. The press refuses it again.
    d.chooseWithMouse("Option2");
    EXPECT_TRUE(rftest::messages().expected.empty());
    expectMessage(kP1Message);
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().expected.empty());

    d.type("Text1", "1");
    // A zero termination resistance is refused with its own message.
    d.type("Text4", "0");
    expectMessage(QStringLiteral(" Δωστε την αντισταση τερματισμου εισοδου /εξοδου R(Ω) > 0 πχ 50Ω ή 75Ω ή 600Ω"));
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().expected.empty());
}

TEST_F(Form703Test, ActivationWhileSolvingForP1FocusesTheFirstVisibleBox)
{
    PageDriver d("Form703");
    d.chooseWithMouse("Option2");
    // Clearing and then activating recomputes (Label1 is back to 5.00 W). Focus goes to Text2,
    // because Text1 is hidden under Option2.
    d.press("Command2");
    d.activate();
    EXPECT_EQ(d.caption("Label1"), "5.00 W");       // the results button was pressed
    EXPECT_EQ(d.focusedControl(), "Text2");
    d.chooseWithMouse("Option1");
    d.activate();
    EXPECT_EQ(d.focusedControl(), "Text1");
}

TEST_F(Form703Test, ClearKeepsBoxesOptionAndCaption)
{
    PageDriver d("Form703");
    // Clearing empties the five result labels only; the boxes, the option and the frame caption
    // stay.
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        EXPECT_EQ(d.caption(l), "") << l;
    EXPECT_EQ(d.caption("Frame6"), "Εξασθενηση σε db =");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.text("Text1"), "100");
}

TEST_F(Form703Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form10020");
    // Row 7 of the chapter 10 index list opens this page.
    index.select("List1", 7);
    EXPECT_TRUE(PageDriver::pageNamed("Form703").isShown());
}

} // namespace
