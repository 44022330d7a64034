// Complex impedances: the worked examples, series and parallel, the checks
// in their order with blank results, and opposite reactances refused.
#include "pages/maths/Form26.h"
#include "tests/pages/maths/maths_test_support.h"

using namespace maths_test;
using rftest::PageDriver;

namespace {

class Form26Test : public rftest::PageTest {};

// Expected from both calculators whenever a resistance is negative. Each message string is passed
// unchanged to expectInputMessage, so its spacing is part of what the tests check.
constexpr const char *kNegative = " Δωστε την πραγματικη αντισταση R σε (Ω)    R >=0 ";
// The first impedance's zero case comes first: the table below expects this message even when R2
// is negative, so the Z1 check runs before the negative-resistance check.
constexpr const char *kZ1 = " Απάντηση: Επειδη R1=0 και X1=0 η αγωγημοτητα ειναι απειρη Υ1=οο ,Το προβλημα απλουστευετε";
constexpr const char *kZ2 = " Απάντηση: Επειδη R2=0 και X2=0 η αγωγημοτητα ειναι απειρη Υ2=οο, Το προβλημα απλουστευετε";
// With R1=R2=0 and X1=5, X2=-5, the series sum Z1+Z2 is 0+j0. That refusal comes from this
// message; in parallel the same inputs give the next one.
constexpr const char *kSeriesShort = " Απάντηση: Επειδη Ro=0 και Xo=0 η αγωγημοτητα ειναι απειρη Υο=οο";
constexpr const char *kParallelOpen = " Απάντηση: Επειδη Z1+Z2=0 η ολικη αντισταση ειναι απειρη Ζο=οο";

// Calculator 1 result labels, in the order captions joins them. For the default 3+j4 they read 5
// at 53.13°, then Y = (3-j4)/25 = 0.12-j0.16, |Y| = 0.2 at -53.13°.
const std::initializer_list<const char *> kCalc1 = {"Label4", "Label6", "Label8", "Label9", "Label10", "Label11"};
// Calculator 2 result labels: Z1 polar, Z2 polar, Zo rectangular and polar, then Yo rectangular
// and polar. With defaults 3-j4 and 1+j2, series gives Zo = 4-j2 and Yo = (4+j2)/20 = 0.2+j0.1.
const std::initializer_list<const char *> kCalc2 = {"Label24", "Label23", "Label7",  "Label12", "Label22", "Label21",
                                                    "Label20", "Label19", "Label13", "Label14", "Label15", "Label16"};
// What captions returns when all twelve labels are empty: eleven " | " separators with nothing
// between them.
constexpr const char *kBlank2 = " |  |  |  |  |  |  |  |  |  |  | ";

// R1/X1 go to Text5/Text6 and R2/X2 to Text3/Text4, which is not the boxes' numeric order.
void setCalc2(PageDriver &d, const char *R1, const char *X1, const char *R2, const char *X2)
{
    d.type("Text5", u(R1));
    d.type("Text6", u(X1));
    d.type("Text3", u(R2));
    d.type("Text4", u(X2));
}

TEST_F(Form26Test, LoadsFromTheIndexWithBothCalculators)
{
    openFromIndex(1);
    PageDriver d("Form26", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(captions(d, kCalc1), "5.  | 53.13 μοιρες | 0.12  | -0.16  | 0.2  | -53.13 μοιρες");
    EXPECT_EQ(captions(d, kCalc2), "5.  | -53.13 μοιρες | 2.236  | 63.435 μοιρες | 4.  | -2.  | 4.472  | -26.565 μοιρες | "
                                   "0.2  | 0.1  | 0.224  | 26.565 μοιρες");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.caption("Frame1(4)"), u("Ολικη σε εν σειρα συνδεση Ζ1+Ζ2 συνθετη αντισταση Ζο"));
    EXPECT_EQ(d.caption("Label1(1)"), u("Yο= Gο+jBο= ="));
    EXPECT_EQ(d.caption("Label5(3)"), u("/__"));
    EXPECT_EQ(d.control("Label10").widget()->toolTip(), u("Μετροε"));
    EXPECT_EQ(d.control("Label4").backColor(), QColor(Qt::yellow));
}

TEST_F(Form26Test, ParallelConnection)
{
    PageDriver d("Form26");
    d.chooseWithMouse("Option2");
    // Parallel: (3-j4)(1+j2) = 11+j2, divided by 4-j2 gives 2+j1.5. Its magnitude is 2.5 at
    // 36.87°, and 1/(2+j1.5) = 0.32-j0.24.
    EXPECT_EQ(captions(d, {"Label22", "Label21", "Label20", "Label19", "Label13", "Label14", "Label15", "Label16"}),
              "2.  | 1.5  | 2.5  | 36.87 μοιρες | 0.32  | -0.24  | 0.4  | -36.87 μοιρες");
    EXPECT_EQ(d.caption("Frame1(4)"), u("Ολικη σε παραλληλη συνδεση Ζ1//Ζ2 συνθετη αντισταση Ζο"));
}

TEST_F(Form26Test, Calculator1Checks)
{
    PageDriver d("Form26");
    d.type("Text1", u("0"));
    d.type("Text2", u("5"));
    d.press("Command1");
    // R=0, X=5 is accepted: 5 at 90°, with admittance -j0.2.
    EXPECT_EQ(captions(d, kCalc1), "5.  | 90. μοιρες | 0.  | -0.2  | 0.2  | -90. μοιρες");

    const struct {
        const char *R, *X, *message;
    } bad[] = {
        {"0", "0", " Απάντηση: Επειδη R=0 και X=0 η αγωγημοτητα ειναι απειρη Υ=οο"},
        {"-1", "4", kNegative},
    };
    // Each bad case first computes 3+j4 so the labels are filled. The blank results checked
    // afterwards then show that the refusal cleared them.
    for (const auto &b : bad) {
        d.type("Text1", u("3"));
        d.type("Text2", u("4"));
        d.press("Command1");
        d.type("Text1", u(b.R));
        d.type("Text2", u(b.X));
        // The message is registered before the press that raises it.
        expectInputMessage(b.message);
        d.press("Command1");
        EXPECT_EQ(captions(d, kCalc1), " |  |  |  |  | ");
    }
}

TEST_F(Form26Test, Calculator2ChecksInTheirOrder)
{
    const struct {
        const char *R1, *X1, *R2, *X2, *message;
    } cases[] = {
        {"0", "0", "0", "0", kZ1},
        {"0", "0", "-1", "2", kZ1},
        {"-1", "2", "0", "0", kZ2},
        {"-1", "2", "1", "2", kNegative},
        {"1", "2", "-1", "2", kNegative},
    };
    PageDriver d("Form26");
    for (const char *option : {"Option1", "Option2"}) {
        // Valid values go in before choosing the option, because choosing with the mouse
        // recomputes at once.
        setCalc2(d, "3", "-4", "1", "2");
        d.chooseWithMouse(option);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(option) + " " + c.R1 + " " + c.X1 + " " + c.R2 + " " + c.X2);
            // Refilled and computed for every case, so the blanking can only come from that case's
            // refusal.
            setCalc2(d, "3", "-4", "1", "2");
            d.press("Command7");
            setCalc2(d, c.R1, c.X1, c.R2, c.X2);
            expectInputMessage(c.message);
            d.press("Command7");
            EXPECT_EQ(captions(d, kCalc2), kBlank2);
        }
    }
}

TEST_F(Form26Test, OppositeReactancesAreRefused)
{
    PageDriver d("Form26");
    setCalc2(d, "0", "5", "0", "-5");
    expectInputMessage(kSeriesShort);
    d.press("Command7");
    EXPECT_EQ(captions(d, kCalc2), kBlank2);
    expectInputMessage(kParallelOpen);
    // Option2 stays chosen from here on, so the next press computes in parallel.
    d.chooseWithMouse("Option2");
    EXPECT_EQ(captions(d, kCalc2), kBlank2);
    // Opposite reactances with a resistance are an ordinary case.
    setCalc2(d, "1", "5", "0", "-5");
    d.press("Command7");
    EXPECT_EQ(captions(d, {"Label22", "Label21"}), "25.  | -5. ");
}

TEST_F(Form26Test, ClearButtonsKeepTheBoxes)
{
    PageDriver d("Form26");
    // Command2 and Command8 clear the results of calculators 1 and 2; the input boxes keep 3 and
    // -4.
    d.press("Command2");
    d.press("Command8");
    EXPECT_EQ(captions(d, kCalc1), " |  |  |  |  | ");
    EXPECT_EQ(captions(d, kCalc2), kBlank2);
    EXPECT_EQ(d.text("Text1"), u("3"));
    EXPECT_EQ(d.text("Text6"), u("-4"));
}

} // namespace
