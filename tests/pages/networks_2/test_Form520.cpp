// The tapped tank with a capacitive divider: the start values, g2 and g1
// written before their tests and left showing the failing figure, the
// ratio check, a clear that keeps g1 and g2, and the coil handed over.
#include "pages/networks_2/Form520.h"
#include "tests/pages/networks_2/tank_test_support.h"

using namespace tank_test;

// Adds nothing to rftest::PageTest; set-up and tear-down come from that base.
class Form520Test : public rftest::PageTest {};

TEST_F(Form520Test, DesignsAndRefusals)
{
    // g2 and g1 appear with four decimals and a "=g2"/"=g1" suffix, next to the coil and the two
    // capacitors.
    const Shown start = {{"Label4", "3.0000=g2"}, {"Label5", "0.4226=g1"}, {"Label16", "0.94 μΗ"},
                         {"Label17", "782.0 pF"}, {"Label18", "1424.4 pF"}};
    const char *const g2Text = " Μικρυνατε το κ μεχρι κ=1 ή Μεγαλωστε το Q ";
    const char *const g1Text = "Μεγαλωστε το k  ";
    // g2 is written before its test, so κ 10 shows 0.0000 and is refused: g2 must be above zero,
    // not just non-negative. With κ 1 and the default R2 above R1, g2 shows 99.0000 and passes,
    // then g1 shows -2.3166 and is refused. In the failing g2 and g1 cases, L and C keep the start
    // values.
    const std::vector<Case> cases = {
        {"start values", {}, "Command1", "", "", start},
        {"κ 10: g2 = 0", {{"Text5", "10"}}, "Command1", kTitle, g2Text,
         {{"Label4", "0.0000=g2"}, {"Label5", "0.4226=g1"}, {"Label16", "0.94 μΗ"}, {"Label17", "782.0 pF"},
          {"Label18", "1424.4 pF"}}},
        {"κ 20: g2 below 0", {{"Text5", "20"}}, "Command1", kTitle, g2Text,
         {{"Label4", "-0.7500=g2"}, {"Label5", "0.4226=g1"}, {"Label16", "0.94 μΗ"}}},
        {"κ 1, R2 above R1: g1 below 0", {{"Text5", "1"}}, "Command1", kTitle, g1Text,
         {{"Label4", "99.0000=g2"}, {"Label5", "-2.3166=g1"}, {"Label16", "0.94 μΗ"}, {"Label17", "782.0 pF"},
          {"Label18", "1424.4 pF"}}},
        {"κ 3: g1 below 0", {{"Text5", "3"}}, "Command1", kTitle, g1Text,
         {{"Label4", "10.1111=g2"}, {"Label5", "-0.0599=g1"}, {"Label16", "0.94 μΗ"}}},
        {"κ 1 passes", {{"Text5", "1"}, {"Text6", "50"}, {"Text7", "10"}}, "Command1", "", "",
         {{"Label4", "1.0000=g2"}, {"Label5", "0.6667=g1"}, {"Label16", "0.38 μΗ"}, {"Label17", "2257.5 pF"},
          {"Label18", "2257.5 pF"}}},
        {"κ 0.5", {{"Text5", "0.5"}}, "Command1", kTitle, "Δωστε λογο μετασχηματισμου κ>=1  ", start},
        {"f 0 first", {{"Text1", "0"}, {"Text2", "0"}, {"Text5", "0"}}, "Command1", kTitle,
         " Δωστε συχνοτητα f > 0 ", start},
        {"Q 0", {{"Text2", "0"}, {"Text5", "0"}}, "Command1", kTitle, "Δωστε Q>0  ", start},
        {"R1 0", {{"Text6", "0"}, {"Text7", "0"}}, "Command1", kTitle, " Δωστε R1b > 0 ", start},
        {"R2 empty", {{"Text7", ""}}, "Command1", kTitle, " Δωστε R2b>0  ", start},
    };
    runCases("Form520", cases);
}

TEST_F(Form520Test, StartUpAndClearKeepsTheFigures)
{
    rftest::PageDriver d("Form520");
    // The opening boxes in tab order: f, Q, κ, R1, R2.
    const std::vector<std::string> boxes = {d.text("Text1").toStdString(), d.text("Text2").toStdString(),
                                            d.text("Text5").toStdString(), d.text("Text6").toStdString(),
                                            d.text("Text7").toStdString()};
    EXPECT_EQ(boxes, (std::vector<std::string>{"7.05", "3", "5", "5", "50"}));
    // A clear empties L and both capacitors but keeps the g2 and g1 captions from the opening
    // press.
    d.press("Command2");
    EXPECT_EQ(captions(d, {"Label16", "Label17", "Label18"}), std::vector<std::string>(3, ""));
    EXPECT_EQ(captions(d, {"Label4", "Label5"}), (std::vector<std::string>{"3.0000=g2", "0.4226=g1"}));
    // Tab order: f, Q, κ, R1, R2.
    d.focus("Text2");
    d.tab();
    EXPECT_EQ(d.focusedControl(), "Text5");
    d.tab();
    EXPECT_EQ(d.focusedControl(), "Text6");
}

TEST_F(Form520Test, CoilLinkPassesTheLastCompletedPress)
{
    // Opened from Image7 or Label16 and the menu item, with 0.941 μH on a 5 former.
    const CoilLink start = {"Form520", {"Image7", "Label16"}, "mnuPinioItem", "0.941", "5"};
    checkCoilLink(start);
    CoilLink after = start;
    // The "κ 1 passes" design shows 0.38 μH; the link carries it with three decimals.
    after.inductance = "0.376";
    // Passing press, clear, then a press refused at g1. The refused press writes -2.3166 into
    // Label5, yet the link still carries the last completed press's 0.376.
    checkCoilLink(after, [](rftest::PageDriver &d) {
        d.type("Text5", "1");
        d.type("Text6", "50");
        d.type("Text7", "10");
        d.press("Command1");
        d.press("Command2");
        d.type("Text6", "5");
        d.type("Text7", "50");
        rftest::expectMessage(u(kTitle), u("Μεγαλωστε το k  "));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label5"), u("-2.3166=g1"));
    });
}
