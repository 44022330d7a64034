// The page on cutting a line with an SWR meter: the f2 calculator, the
// velocity-factor calculator with its length limits in the message titles,
// the clear buttons, Enter, and its index entry.
#include "pages/line_calculators/Form14b.h"
#include "tests/pages/line_calculators/line_measure_test_support.h"

using namespace line_test;
using namespace measure_test;
using rftest::PageDriver;

namespace {

class Form14bTest : public rftest::PageTest {};

// Sets up the expected Information message with an OK button for an over-long line. The title
// carries the computed longest AB.
void expectTooLong(const char *title, const char *text)
{
    rftest::expectMessage(u(title), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

TEST_F(Form14bTest, DefaultsGiveBothExamples)
{
    PageDriver d("Form14b");
    EXPECT_EQ(txt(d, "Text3"), "3.65");
    EXPECT_EQ(txt(d, "Text5"), "72");
    EXPECT_EQ(txt(d, "Text4"), "90");
    EXPECT_EQ(txt(d, "Text8"), "4.56");
    EXPECT_EQ(txt(d, "Text7"), "10.855");
    EXPECT_EQ(cap(d, "Label14"), "4.56 MHZ");
    EXPECT_EQ(cap(d, "Label16"), "0.200 λ");
    EXPECT_EQ(cap(d, "Label15"), "0.250 λ");
    // Option1 is selected at load and gives Vf 0.66 from the default boxes. Choosing Option2
    // recomputes at once, without a button press, and gives 0.33 from the same f and AB.
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(cap(d, "Label21"), "0.66");
    EXPECT_EQ(focusOn(d), "Text3");
    d.choose("Option2");
    EXPECT_EQ(cap(d, "Label21"), "0.33");
    // The notes carry the procedure and the two examples.
    EXPECT_TRUE(d.text("Text1").contains(u("0.5 cm")));
    EXPECT_TRUE(d.text("Text2").startsWith(u("Παραδειγμα 1:")));
    EXPECT_TRUE(d.text("Text6").contains(u("Vf= πραγματικο ηκος ΑΒ /ηλεκτρικο μηκος ΑΒ")));
    expectFileMenu(d);
}

TEST_F(Form14bTest, FrequencyForAnotherLength)
{
    // f2 = f1·M2/M1; for example 3.65·90/72 = 4.5625, shown as "4.56 MHZ". Each length's line is
    // its value in degrees over 360: 72/360 = 0.200 λ and 180/360 = 0.500 λ.
    const struct {
        const char *f1, *M1, *M2, *f2, *l1, *l2;
    } cases[] = {
        {"3.65", "90", "90", "3.65 MHZ", "0.250 λ", "0.250 λ"},
        {"3.65", "90", "180", "7.30 MHZ", "0.250 λ", "0.500 λ"},
        {"3,65", "72", "90", "4.56 MHZ", "0.200 λ", "0.250 λ"},   // a comma reads as a point
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.M2);
        // Pages are reset for each case, so every row starts from the defaults.
        rftest::resetPages();
        PageDriver d("Form14b");
        d.type("Text3", u(c.f1));
        d.type("Text5", u(c.M1));
        d.type("Text4", u(c.M2));
        d.press("Command1");
        EXPECT_EQ(cap(d, "Label14"), c.f2);
        EXPECT_EQ(cap(d, "Label16"), c.l1);
        EXPECT_EQ(cap(d, "Label15"), c.l2);
    }
}

TEST_F(Form14bTest, LineLongerThanTheFreeSpaceWave)
{
    PageDriver d("Form14b");
    // With AB at 17 m the result is refused and Label21 keeps 0.66. Under Option2 the limit
    // doubles to 150/4.56 = 32.89 m, the message names λ/2, and the same 17 m gives 0.52. At 40 m
    // that result is kept in turn.
    d.type("Text7", "17");
    // The title gives the longest acceptable AB: 75/4.56 m.
    expectTooLong("16.45 μετρα >=ΑΒ ", " Δωστε to μηκος ΑΒ  <λ/4 ");
    d.press("Command3");
    EXPECT_EQ(cap(d, "Label21"), "0.66");
    d.choose("Option2");
    EXPECT_EQ(cap(d, "Label21"), "0.52");
    d.type("Text7", "40");
    expectTooLong("32.89 μετρα >=ΑΒ ", " Δωστε to μηκος ΑΒ  <λ/2 ");
    d.press("Command3");
    EXPECT_EQ(cap(d, "Label21"), "0.52");
}

// A line exactly as long as the free-space quarter wave (an air line) is
// accepted; only a velocity factor above 1 is refused.
TEST_F(Form14bTest, VelocityFactorOfOneIsAccepted)
{
    PageDriver d("Form14b");
    // At 5 MHz, 15 m is exactly 75/5 under Option1 and 30 m is exactly 150/5 under Option2. Both
    // give Vf 1.00 rather than a refusal.
    d.type("Text8", "5");
    d.type("Text7", "15");
    d.press("Command3");
    EXPECT_EQ(cap(d, "Label21"), "1.00");
    d.type("Text7", "30");
    d.choose("Option2");
    EXPECT_EQ(cap(d, "Label21"), "1.00");
}

TEST_F(Form14bTest, RefusedInputsKeepTheResults)
{
    // Where two boxes are wrong together, the frequency message comes first for both buttons.
    // Every refusal must leave all four results at their defaults.
    const struct {
        const char *button;
        std::vector<std::pair<const char *, const char *>> inputs;
        const char *message;
    } cases[] = {
        {"Command1", {{"Text5", ""}}, " Δωστε to μηκος Μ1 < > 0 "},
        {"Command1", {{"Text3", ""}, {"Text5", ""}}, " Δωστε συχνοτητα f1 > 0 "},
        {"Command1", {{"Text3", "-3"}}, " Δωστε συχνοτητα f1 > 0 "},
        {"Command1", {{"Text4", "0"}}, " Δωστε to μηκος Μ2  > 0 "},
        {"Command3", {{"Text8", ""}}, " Δωστε συχνοτητα f > 0 "},
        {"Command3", {{"Text7", "0"}, {"Text8", "0"}}, " Δωστε συχνοτητα f > 0 "},
        {"Command3", {{"Text7", "-1"}}, " Δωστε to μηκος Μ  > 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        rftest::resetPages();
        PageDriver d("Form14b");
        for (const auto &[box, value] : c.inputs)
            d.type(u(box), u(value));
        expectInputMessage(c.message);
        d.press(u(c.button));
        EXPECT_EQ(cap(d, "Label14"), "4.56 MHZ");
        EXPECT_EQ(cap(d, "Label16"), "0.200 λ");
        EXPECT_EQ(cap(d, "Label15"), "0.250 λ");
        EXPECT_EQ(cap(d, "Label21"), "0.66");
    }
}

TEST_F(Form14bTest, ClearButtons)
{
    PageDriver d("Form14b");
    // Command2 clears only the f2 calculator's three captions and puts the focus on Text1, the
    // notes box. Label21 stays until Command4 clears it.
    d.press("Command2");
    for (const char *l : {"Label14", "Label15", "Label16"})
        EXPECT_EQ(cap(d, l), "") << l;
    EXPECT_EQ(cap(d, "Label21"), "0.66");
    EXPECT_EQ(focusOn(d), "Text1");
    d.press("Command4");
    EXPECT_EQ(cap(d, "Label21"), "");
    // Coming back to the page computes both again.
    d.activate();
    // Activating the page recomputes both calculators from the boxes, which still hold their
    // defaults.
    EXPECT_EQ(cap(d, "Label14"), "4.56 MHZ");
    EXPECT_EQ(cap(d, "Label21"), "0.66");
}

TEST_F(Form14bTest, EnterMovesOnOnlyInTheFrequencyCalculator)
{
    PageDriver d("Form14b");
    // Enter (code 13) moves Text3 → Text5 → Text4. In Text8 and Text7 the focus stays put.
    d.focus("Text3");
    d.key("Text3", 13);
    EXPECT_EQ(d.focusedControl(), u("Text5"));
    d.key("Text5", 13);
    EXPECT_EQ(d.focusedControl(), u("Text4"));
    d.focus("Text8");
    d.key("Text8", 13);
    EXPECT_EQ(d.focusedControl(), u("Text8"));
    d.focus("Text7");
    d.key("Text7", 13);
    EXPECT_EQ(d.focusedControl(), u("Text7"));
}

TEST_F(Form14bTest, OpensFromTheLineChapter)
{
    // Entry 18 of the Form10010 index opens this page.
    openFromIndex("Form10010", 18);
    EXPECT_TRUE(shown("Form14b"));
}

} // namespace
