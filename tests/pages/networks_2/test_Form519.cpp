// The tapped-coil tank: the start values, the input refusals, the two limit
// messages titled by k1 and Q1 (equality refused), and the coil handed over
// on a 2.5 cm former.
#include "pages/networks_2/Form519.h"
#include "tests/pages/networks_2/tank_test_support.h"

using namespace tank_test;

// Adds nothing to rftest::PageTest; every test below takes its set-up and tear-down from that base
// as is.
class Form519Test : public rftest::PageTest {};

TEST_F(Form519Test, DesignsAndRefusals)
{
    // These captions are what a press with the opening inputs produces. Every refused case below
    // expects them again, so a refusal leaves the results of the start in place.
    const Shown start = {{"Label12", "1.24 μΗ"}, {"Label3", "286.1 pF"}, {"Label2", "135.5 pF"}};
    const char *const ratioText = "Μεγαλωστε το λογο μετασχηματισμου k σε τιμη > k1  ";
    const char *const qText = "Μεγαλωστε το Q σε τιμη >Q1";
    // Each case gives the boxes typed, the button pressed, the expected message title and text,
    // and the captions expected afterwards. For the limit refusals, the title carries the computed
    // limit. For example, R2 45 with k 3 gives "3.00 =k1", so a k equal to k1 is still refused.
    const std::vector<Case> cases = {
        {"start values", {}, "Command1", "", "", start},
        {"k 3 below k1", {{"Text5", "3"}}, "Command1", "3.16 =k1", ratioText, start},
        {"k 1 with R2 above R1", {{"Text5", "1"}}, "Command1", "3.16 =k1", ratioText, start},
        {"R1 5, R2 45, k 3: k equal to k1", {{"Text4", "45"}, {"Text5", "3"}}, "Command1", "3.00 =k1", ratioText,
         start},
        {"k 1 with R2 = R1", {{"Text3", "50"}, {"Text5", "1"}}, "Command1", "1.00 =k1", ratioText, start},
        {"R1 10, R2 50, k 5, Q 2: Q equal to Q1", {{"Text2", "2"}, {"Text3", "10"}, {"Text5", "5"}}, "Command1",
         "2.00 =Q1", qText, start},
        {"R2 below R1, k 1", {{"Text3", "50"}, {"Text4", "10"}, {"Text5", "1"}}, "Command1", "", "",
         {{"Label12", "0.10 μΗ"}, {"Label3", "4063.5 pF"}, {"Label2", "1128.8 pF"}}},
        {"R2 below R1, k 1.7", {{"Text3", "50"}, {"Text4", "10"}, {"Text5", "1.7"}}, "Command1", "", "",
         {{"Label12", "0.30 μΗ"}, {"Label3", "1145.6 pF"}, {"Label2", "615.6 pF"}}},
        {"k 0.5", {{"Text5", "0.5"}}, "Command1", kTitle, "Δωστε λογο μετασχηματισμου k>=1   ", start},
        {"f 0 first", {{"Text1", "0"}, {"Text2", "0"}, {"Text5", "0"}}, "Command1", kTitle,
         " Δωστε συχνοτητα f > 0 ", start},
        {"Q empty", {{"Text2", ""}, {"Text3", "0"}}, "Command1", kTitle, "Δωστε Q>0  ", start},
        {"R1 0", {{"Text3", "0"}, {"Text4", "0"}}, "Command1", kTitle, " Δωστε R1a > 0 ", start},
        {"R2 0", {{"Text4", "0"}, {"Text5", "0"}}, "Command1", kTitle, " Δωστε R2a>0  ", start},
    };
    runCases("Form519", cases);
}

TEST_F(Form519Test, LimitsStoredAsReachedAndClear)
{
    // At opening the page already holds both limits, before any press has been made.
    rftest::PageDriver d("Form519");
    auto &page = static_cast<Form519 &>(d.page());
    EXPECT_NEAR(page.ratioLimit(), 3.1623, 1e-4);
    EXPECT_NEAR(page.qLimit(), 3.3317, 1e-4);
    // A press stopped at k1 keeps the last Q1; the refused k stays typed.
    d.type("Text4", "45");
    d.type("Text5", "3");
    // The expected message is registered before the press, because it is shown during that press.
    rftest::expectMessage(u("3.00 =k1"));
    d.press("Command1");
    // The stopped press still stores the k1 it reached, 3, in place of 3.1623.
    EXPECT_DOUBLE_EQ(page.ratioLimit(), 3);
    // Q1 keeps its opening value because the press stops at the k1 check.
    EXPECT_NEAR(page.qLimit(), 3.3317, 1e-4);
    EXPECT_EQ(d.text("Text5"), "3");
    // Command2 empties the three result captions but leaves the typed boxes alone.
    d.press("Command2");
    EXPECT_EQ(captions(d, {"Label2", "Label3", "Label12"}), std::vector<std::string>(3, ""));
    EXPECT_EQ(d.text("Text5"), "3");
}

TEST_F(Form519Test, CoilLinkPassesTheLastCompletedPress)
{
    // The link is opened from Image1 or Label12 and through mnuPinioItem. It passes the 1.24 μH
    // design with three decimals and a 2.5 former.
    const CoilLink start = {"Form519", {"Image1", "Label12"}, "mnuPinioItem", "1.242", "2.5"};
    checkCoilLink(start);
    CoilLink after = start;
    // The "R2 below R1, k 1" design shows 0.10 μH; the link carries it as 0.103.
    after.inductance = "0.103";
    // A completed press, then a clear, then a refused press: the link still passes the completed
    // press's 0.103, not an emptied or refused value.
    checkCoilLink(after, [](rftest::PageDriver &d) {
        d.type("Text3", "50");
        d.type("Text4", "10");
        d.type("Text5", "1");
        d.press("Command1");
        d.press("Command2");
        d.type("Text5", "0.5");
        rftest::expectMessage(u(kTitle), u("Δωστε λογο μετασχηματισμου k>=1   "));
        d.press("Command1");
    });
}

TEST_F(Form519Test, TooltipsPointersAndTabOrder)
{
    rftest::PageDriver d("Form519");
    // Tab order checked in pairs: Q to R1 here, then R2 to k.
    d.focus("Text2");
    d.tab();
    EXPECT_EQ(d.focusedControl(), "Text3");
    d.focus("Text4");
    d.tab();
    EXPECT_EQ(d.focusedControl(), "Text5");
    // Both coil-link controls share the tooltip and the pointing-hand cursor.
    for (const char *c : {"Image1", "Label12"}) {
        EXPECT_EQ(d.control(u(c)).widget()->toolTip(),
                  u("Πατειστε εδω για να υπολογισετε τις σπειρες του πηνιου αερος")) << c;
        EXPECT_EQ(d.control(u(c)).widget()->cursor().shape(), Qt::PointingHandCursor) << c;
    }
    EXPECT_EQ(d.control("Text2").widget()->toolTip(), u("Συντελεστης ποιοτητος του δυκτιωματος Q>0"));
    // Only the start of the tooltip is compared; the page's text goes on past it.
    EXPECT_TRUE(d.control("Text5").widget()->toolTip().startsWith(u("Δωστε τον λογο μετασχηματισμου κ=")));
}
