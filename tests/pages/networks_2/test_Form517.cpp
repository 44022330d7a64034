// The evolved Γ network: both versions of the worked examples, the five
// refusals, R2 copied into the bottom version's load as typed, a clear
// that keeps it, and the three coil links.
#include "pages/networks_2/Form517.h"
#include "tests/pages/networks_2/tank_test_support.h"

using namespace tank_test;

class Form517Test : public rftest::PageTest {};

TEST_F(Form517Test, DesignsAndRefusals)
{
    // The start captions hold three coils (Label3, Label6, Label7) and three capacitors. Label9
    // repeats R2, 5 Ω at the start, as the bottom version's load.
    const Shown start = {{"Label1", "1354.5 pF"}, {"Label2", "1505.0 pF"}, {"Label3", "0.68 μΗ"},
                         {"Label6", "0.38 μΗ"},   {"Label7", "0.34 μΗ"},   {"Label8", "752.5 pF"},
                         {"Label9", "5.0 Ω"}};
    // The rows show the refusal order: frequency, R1 > 0, R2 > 0 and below R1, Q > 0, and R1 > R2
    // last. R1 0 with Q 0 names R1. R2 −5 with Q 0 names R2. Q 0 with R1 = R2 = 5 names Q. The R2
    // row expects Label9 as "-5", because the box was copied before the press was refused.
    const std::vector<Case> cases = {
        {"start values", {}, "Command1", "", "", start},
        {"f 14.2, R1 200, R2 50, Q 2", {{"Text1", "14.2"}, {"Text2", "200"}, {"Text3", "50"}, {"Text4", "2"}},
         "Command1", "", "",
         {{"Label1", "97.1 pF"}, {"Label2", "112.1 pF"}, {"Label3", "2.09 μΗ"}, {"Label6", "1.29 μΗ"},
          {"Label7", "1.12 μΗ"}, {"Label8", "60.1 pF"}, {"Label9", "50.0 Ω"}}},
        {"Q 0.5: C1 and L1 do not depend on Q", {{"Text4", "0.5"}}, "Command1", "", "",
         {{"Label1", "1354.5 pF"}, {"Label2", "9030.1 pF"}, {"Label3", "0.40 μΗ"}, {"Label6", "0.38 μΗ"},
          {"Label7", "0.06 μΗ"}, {"Label8", "1290.0 pF"}}},
        {"f 0", {{"Text1", "0"}, {"Text2", "0"}}, "Command1", kTitle, " Δωστε συχνοτητα f > 0 ", start},
        {"R1 0", {{"Text2", "0"}, {"Text4", "0"}}, "Command1", kTitle, " Δωστε R1 > 0 ", start},
        {"R2 -5", {{"Text3", "-5"}, {"Text4", "0"}}, "Command1", kTitle, " Δωστε R2>0 και R2 < R1  ",
         {{"Label3", "0.68 μΗ"}, {"Label9", "-5"}}},
        {"Q 0", {{"Text4", "0"}, {"Text2", "5"}}, "Command1", kTitle, "Δωστε Q>0  ", start},
        {"R1 = R2", {{"Text2", "5"}}, "Command1", kTitle, " Δωστε  R1 > R2  ", start},
        {"R1 below R2", {{"Text2", "4"}}, "Command1", kTitle, " Δωστε  R1 > R2  ", start},
    };
    runCases("Form517", cases);
}

TEST_F(Form517Test, LoadOfTheBottomVersionFollowsTheBox)
{
    rftest::PageDriver d("Form517");
    EXPECT_EQ(d.caption("Label9"), u("5.0 Ω"));
    // Label9 takes the box text as typed, comma and stray letter included. Only a completed press
    // formats it, as 10.0 Ω below.
    d.type("Text3", "12,5x");
    EXPECT_EQ(d.caption("Label9"), "12,5x");
    d.type("Text3", "");
    EXPECT_EQ(d.caption("Label9"), "");
    // The empty R2 is refused; Label9 stays empty and the start coil in Label3 stays.
    rftest::expectMessage(u(kTitle), u(" Δωστε R2>0 και R2 < R1  "));
    d.press("Command1");
    EXPECT_EQ(d.caption("Label9"), "");
    EXPECT_EQ(d.caption("Label3"), u("0.68 μΗ"));
    d.type("Text3", "10");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label9"), u("10.0 Ω"));
    // The clear empties the six results and keeps the load and the boxes.
    d.press("Command2");
    EXPECT_EQ(captions(d, {"Label1", "Label2", "Label3", "Label6", "Label7", "Label8"}),
              std::vector<std::string>(6, ""));
    EXPECT_EQ(d.caption("Label9"), u("10.0 Ω"));
    // The R2 box keeps the text it was given, not the formatted load.
    EXPECT_EQ(d.text("Text3"), "10");
}

TEST_F(Form517Test, EnterMovesOnExceptInTheQBox)
{
    rftest::PageDriver d("Form517");
    d.focus("Text3");
    // 13 is the Enter key code. It moves from Text3 to Text4, while in Text4 the focus stays.
    d.key("Text3", 13);
    EXPECT_EQ(d.focusedControl(), "Text4");
    d.key("Text4", 13);
    EXPECT_EQ(d.focusedControl(), "Text4");
}

TEST_F(Form517Test, CoilLinksPassTheLastCompletedPress)
{
    // After the example f 14.2 … a clear and a refusal: the example's coils.
    const auto exampleThenClearAndRefusal = [](rftest::PageDriver &d) {
        d.type("Text1", "14.2");
        d.type("Text2", "200");
        d.type("Text3", "50");
        d.type("Text4", "2");
        d.press("Command1");
        d.press("Command2");
        d.type("Text4", "0");
        rftest::expectMessage(u(kTitle), u("Δωστε Q>0  "));
        d.press("Command1");
    };
    // Each link lists its triggers, its menu item and the inductance Form11 must receive, here the
    // unrounded start coils.
    const std::vector<CoilLink> start = {
        {"Form517", {"Image2", "Label3"}, "mnuLItem", "0.677", "5"},
        {"Form517", {"Image5", "Label6"}, "mnuL1Item", "0.376", "5"},
        {"Form517", {"Image6", "Label7"}, "mnuL2Item", "0.339", "5"},
    };
    const std::vector<const char *> example = {"2.091", "1.294", "1.121"};
    // Each link is checked twice. First at the start values, then after the example, a clear and
    // the Q 0 refusal, where it must still pass the example's coil.
    for (size_t i = 0; i < start.size(); ++i) {
        checkCoilLink(start[i]);
        CoilLink after = start[i];
        after.inductance = example[i];
        checkCoilLink(after, exampleThenClearAndRefusal);
    }
}

TEST_F(Form517Test, CoilTriggersLookClickable)
{
    rftest::PageDriver d("Form517");
    for (const char *c : {"Image2", "Image5", "Image6", "Label3", "Label6", "Label7"})
        EXPECT_EQ(d.control(u(c)).widget()->toolTip(), u("Πατειστε εδω για να υπολογισετε το πηνιο")) << c;
    // All six triggers carry the hint, but only Image2 and Label3 are checked for the pointing
    // cursor.
    for (const char *c : {"Image2", "Label3"})
        EXPECT_EQ(d.control(u(c)).widget()->cursor().shape(), Qt::PointingHandCursor) << c;
}
