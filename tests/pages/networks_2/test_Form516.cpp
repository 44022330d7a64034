// The capacitive-divider network: both designs of the worked examples, the
// bandwidth shown before the minimum-Q refusal, the refusals in their order
// (R1 tested positive before R1 < R2), and the coil of the last design.
#include "pages/networks_2/Form516.h"
#include "tests/pages/networks_2/tank_test_support.h"

using namespace tank_test;

class Form516Test : public rftest::PageTest {};

TEST_F(Form516Test, DesignsAndRefusals)
{
    // The defaults are f 3.75 MHz, Q 7.5, R1 50 and R2 1000. Label4 is the bandwidth f/Q =
    // 3.75/7.5 = 0.500 MHz.
    const Shown defaults = {{"Label4", "0.500 MHZ"}, {"Label1", "5.66 μΗ"}, {"Label2", "396.0 pF"},
                            {"Label3", "1158.4 pF"}};
    // Here R2/R1 = 200/50 = 4, so the minimum Q is √(4 − 1) = 1.732 and Q 10 passes. Δf = 14.2/10
    // = 1.420 MHz.
    const Typed example2 = {{"Text1", "14.2"}, {"Text2", "10"}, {"Text3", "50"}, {"Text4", "200"}};
    // Each case gives a name, the boxes typed, the button, the expected message title and text
    // (empty when none), and the captions after the press. The minimum Q is √(R2/R1 − 1). R1 50
    // with R2 250 gives exactly 2, so Q 2 is refused, and the title carries the minimum. The
    // bandwidth 3.75/2 = 1.875 MHz is still written, while the component captions keep the
    // defaults. The frequency is tested before Q and R1.
    std::vector<Case> cases = {
        {"defaults, main design", {}, "Command1", "", "", defaults},
        {"defaults, other design", {}, "Command3", "", "",
         {{"Label4", "0.500 MHZ"}, {"Label1", "2.83 μΗ"}, {"Label2", "820.0 pF"}, {"Label3", "2847.1 pF"}}},
        {"R2 = 4·R1, other design: C1 = C2", example2, "Command3", "", "",
         {{"Label4", "1.420 MHZ"}, {"Label1", "0.11 μΗ"}, {"Label2", "2241.6 pF"}, {"Label3", "2241.6 pF"}}},
        {"R2 = 4·R1, main design", example2, "Command1", "", "",
         {{"Label1", "0.22 μΗ"}, {"Label2", "1115.2 pF"}, {"Label3", "1103.9 pF"}}},
        {"decimal comma", {{"Text1", "14,2"}, {"Text2", "10"}, {"Text3", "50"}, {"Text4", "200"}}, "Command1", "", "",
         {{"Label1", "0.22 μΗ"}}},
        {"R1 50, R2 250, Q 2: Q equal to the minimum is refused",
         {{"Text2", "2"}, {"Text4", "250"}}, "Command1", "2.0 < Q", " Δωστε : Q >Sqr((R2/R1)-1) ",
         {{"Label4", "1.875 MHZ"}, {"Label1", "5.66 μΗ"}, {"Label2", "396.0 pF"}, {"Label3", "1158.4 pF"}}},
        {"R1 = R2", {{"Text3", "1000"}}, "Command1", kTitle, " Δωστε R1<R2 ", defaults},
        {"Q 0", {{"Text2", "0"}}, "Command1", kTitle, " Δωστε Q>0 ", defaults},
        {"Q empty", {{"Text2", ""}}, "Command3", kTitle, " Δωστε Q>0 ", defaults},
        {"f 0 is tested first", {{"Text1", "0"}, {"Text2", "0"}, {"Text3", "1000"}}, "Command1", kTitle,
         " Δωστε συχνοτητα f > 0 ", defaults},
        // R1 is divided into R2 in the minimum Q: 1000/0, √(1000/(−50) − 1).
        {"R1 empty", {{"Text3", ""}}, "Command1", kTitle, " Δωστε R1 > 0 ", defaults},
        {"R1 0, other design", {{"Text3", "0"}}, "Command3", kTitle, " Δωστε R1 > 0 ", defaults},
        {"R1 -50", {{"Text3", "-50"}}, "Command1", kTitle, " Δωστε R1 > 0 ", defaults},
        {"R1 -50 and R1 > R2: the sign first", {{"Text3", "-50"}, {"Text4", "-100"}}, "Command1", kTitle,
         " Δωστε R1 > 0 ", defaults},
    };
    // Below the minimum Q: the new Δf shows, the design stays, from both buttons.
    for (const char *button : {"Command1", "Command3"})
        cases.push_back({"Q 4.2 below the minimum √19", {{"Text2", "4.2"}}, button, "4.4 < Q",
                         " Δωστε : Q >Sqr((R2/R1)-1) ",
                         {{"Label4", "0.893 MHZ"}, {"Label1", "5.66 μΗ"}, {"Label2", "396.0 pF"},
                          {"Label3", "1158.4 pF"}}});
    // The appended rows run last. Q 4.2 is compared with √(1000/50 − 1) = √19 ≈ 4.36, shown as
    // 4.4, and Δf becomes 3.75/4.2 = 0.893 MHz.
    runCases("Form516", cases);
}

TEST_F(Form516Test, StartUpAndClear)
{
    rftest::PageDriver d("Form516");
    EXPECT_EQ(d.text("Text1"), "3.75");
    EXPECT_EQ(d.text("Text2"), "7.5");
    EXPECT_EQ(d.text("Text3"), "50");
    EXPECT_EQ(d.text("Text4"), "1000");
    // Command2 empties the four result captions and leaves the boxes as they were.
    d.press("Command2");
    EXPECT_EQ(captions(d, {"Label1", "Label2", "Label3", "Label4"}), std::vector<std::string>(4, ""));
    EXPECT_EQ(d.text("Text2"), "7.5");
    // A refused value stays in its box; a reopened page starts again.
    d.type("Text2", "0");
    // The message is expected before the press that raises it, and the typed 0 is not taken back
    // by the refusal.
    rftest::expectMessage(u(kTitle), u(" Δωστε Q>0 "));
    d.press("Command1");
    EXPECT_EQ(d.text("Text2"), "0");
    // Closing and opening reload the page: the boxes return to their start values and the main
    // design is computed again.
    d.close();
    d.open();
    EXPECT_EQ(d.text("Text2"), "7.5");
    EXPECT_EQ(d.caption("Label1"), u("5.66 μΗ"));
}

TEST_F(Form516Test, CoilLinkPassesTheLastDesign)
{
    // The triggers are Label1 and Image5, with menu item mnuLItem. 5.659 is the main design's
    // coil, unrounded from the 5.66 μH caption.
    const CoilLink main = {"Form516", {"Label1", "Image5"}, "mnuLItem", "5.659", "5"};
    checkCoilLink(main);
    // The other design ran last; a clear and a refused press change nothing.
    CoilLink other = main;
    other.inductance = "2.829";
    // The other design's 2.829 μH stays stored through the clear and the Q 4.2 refusal. Label1
    // stays empty because the refused press writes no design.
    checkCoilLink(other, [](rftest::PageDriver &d) {
        d.press("Command3");
        d.press("Command2");
        d.type("Text2", "4.2");
        rftest::expectMessage(u("4.4 < Q"), u(" Δωστε : Q >Sqr((R2/R1)-1) "));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), "");
    });
}

TEST_F(Form516Test, CoilTriggersLookClickable)
{
    rftest::PageDriver d("Form516");
    // Only Label1 is checked for the hint text; both triggers must show the pointing-hand cursor.
    EXPECT_EQ(d.control("Label1").widget()->toolTip(), u("Πατειστε εδω για να υπολογισετε το L"));
    for (const char *c : {"Label1", "Image5"})
        EXPECT_EQ(d.control(u(c)).widget()->cursor().shape(), Qt::PointingHandCursor) << c;
    EXPECT_EQ(d.form().caption(), u("3.12  Δικτυωμα προσαρμογης με διαιρετη πυκνωτων για R1<R2"));
}
