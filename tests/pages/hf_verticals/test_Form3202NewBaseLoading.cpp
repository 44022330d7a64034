// The base-loaded mobile whip: the worked examples in the three matching
// modes, the short whip whose match fails or succeeds with the ground loss,
// the checks in their order, the refused negative ground loss, the fault
// inside the matching step, and the coil hand-offs with the refused
// matching-coil menu.
#include "lib/module1.h"
#include "platform/dispatch.h"
#include "tests/pages/hf_verticals/vertical_test_support.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace vertical_test;

namespace {

class Form3202NewBaseLoadingTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// f, d, h, Z0, Q, Rg.
using Inputs = std::array<const char *, 6>;
// Types the six Inputs in their declared order: f into Text1, d into Text2, h into Text3, Z0 into
// Text6, Q into Text7 and Rg into Text8.
void typeAll(PageDriver &d, const Inputs &in)
{
    const char *boxes[] = {"Text1", "Text2", "Text3", "Text6", "Text7", "Text8"};
    for (int i = 0; i < 6; ++i)
        d.type(u(boxes[i]), u(in[size_t(i)]));
}

// StartUp checks that the page fills its boxes with exactly these values, so the first three
// example rows are the page's own defaults computed in each mode.
const Inputs kDefaults = {"1.83", "250", "24", "50", "150", "10"};
// The nine result labels compared as a whole by the refusal and clear tests; Label3 and Label7 are
// included so the matching element's value is covered as well.
const std::vector<const char *> kResultLabels = {"Label1", "Label2", "Label3", "Label4", "Label5",
                                                 "Label6", "Label7", "Label8", "Label11"};

// ---- worked examples ---------------------------------------------------------------------

struct ExampleCase {
    const char *what;
    Inputs inputs;
    const char *option;
    // Label5, Label1, Label6, Label8, Label4, Label2, Label11, and the matching
    // element's label (Label3 or Label7) with its value.
    const char *lamda, *L, *X, *Rrad, *R, *eta, *eta4;
    // Null in the tuner rows, where the loop skips the matching-element check.
    const char *matchingLabel, *matching;
    // Expected Frame2 caption: "Tuner" in tuner mode and empty in coil and capacitor mode.
    const char *frame2;
};

// Rows with the same inputs share λ, X, Rrad, η and η4 across the three modes; only L, R and the
// matching value change. Worked: 300/1.83 ≈ 163.93 m and 300/7.1 ≈ 42.25 m. Raising Rg from 30 to
// 60 raises the tuner R by exactly 30 Ω (39.98 to 69.98 Ω), and η falls from 1.15 % to 0.66 %.
const ExampleCase kExamples[] = {
    {"start values, tuner", kDefaults, "Option3", "163.93 m", "19.68 μΗ", "226.25 Ω", "8.98 Ω", "20.49 Ω", "43.83 %",
     "78.26 %", nullptr, nullptr, "Tuner"},
    {"start values, coil", kDefaults, "Option1", "163.93 m", "17.53 μΗ", "226.25 Ω", "8.98 Ω", "20.32 Ω", "43.83 %",
     "78.26 %", "Label3", "3.60 μΗ", ""},
    {"start values, capacitor", kDefaults, "Option2", "163.93 m", "21.82 μΗ", "226.25 Ω", "8.98 Ω", "20.65 Ω",
     "43.83 %", "78.26 %", "Label7", "2073.39 pF", ""},
    {"1.5 m at 7.1 MHz, Rg 30, tuner", {"7.1", "10", "1.5", "50", "150", "30"}, "Option3", "42.25 m", "32.00 μΗ",
     "1427.59 Ω", "0.46 Ω", "39.98 Ω", "1.15 %", "54.55 %", nullptr, nullptr, "Tuner"},
    {"1.5 m at 7.1 MHz, Rg 30, coil", {"7.1", "10", "1.5", "50", "150", "30"}, "Option1", "42.25 m", "31.55 μΗ",
     "1427.59 Ω", "0.46 Ω", "39.84 Ω", "1.15 %", "54.55 %", "Label3", "2.21 μΗ", ""},
    {"1.5 m at 7.1 MHz, Rg 30, capacitor", {"7.1", "10", "1.5", "50", "150", "30"}, "Option2", "42.25 m", "32.45 μΗ",
     "1427.59 Ω", "0.46 Ω", "40.11 Ω", "1.15 %", "54.55 %", "Label7", "222.63 pF", ""},
    {"1.5 m at 7.1 MHz, Rg 60, tuner", {"7.1", "10", "1.5", "50", "150", "60"}, "Option3", "42.25 m", "32.00 μΗ",
     "1427.59 Ω", "0.46 Ω", "69.98 Ω", "0.66 %", "37.50 %", nullptr, nullptr, "Tuner"},
};

TEST_F(Form3202NewBaseLoadingTest, WorkedExamples)
{
    // Each row resets the pages and builds a fresh driver, so no result from one row can carry
    // into the next.
    for (const ExampleCase &c : kExamples) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3202NewBaseLoading");
        typeAll(d, c.inputs);
        // The mode is chosen after typing and before Command1, which runs the calculation.
        d.choose(u(c.option));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label5").toStdString(), c.lamda);
        EXPECT_EQ(d.caption("Label1").toStdString(), c.L);
        EXPECT_EQ(d.caption("Label6").toStdString(), c.X);
        EXPECT_EQ(d.caption("Label8").toStdString(), c.Rrad);
        EXPECT_EQ(d.caption("Label4").toStdString(), c.R);
        EXPECT_EQ(d.caption("Label2").toStdString(), c.eta);
        EXPECT_EQ(d.caption("Label11").toStdString(), c.eta4);
        if (c.matchingLabel) {
            EXPECT_EQ(d.caption(u(c.matchingLabel)).toStdString(), c.matching);
        }
        EXPECT_EQ(d.caption("Frame2").toStdString(), c.frame2);
        // Only coil mode shows Frame15 and Image3, and only capacitor mode shows Frame14 and
        // Image2; tuner mode shows neither pair.
        const bool coil = QByteArray(c.option) == "Option1", capacitor = QByteArray(c.option) == "Option2";
        EXPECT_EQ(d.visible("Frame15"), coil);
        EXPECT_EQ(d.visible("Image3"), coil);
        EXPECT_EQ(d.visible("Frame14"), capacitor);
        EXPECT_EQ(d.visible("Image2"), capacitor);
        // A valid run in any mode shows no message at all.
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
}

TEST_F(Form3202NewBaseLoadingTest, StartUp)
{
    PageDriver d("Form3202NewBaseLoading");
    const char *boxes[] = {"Text1", "Text2", "Text3", "Text6", "Text7", "Text8"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.text(u(boxes[i])).toStdString(), kDefaults[size_t(i)]);
    // At start the tuner (Option3) and Option4 are selected, and neither matching frame is
    // visible.
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_FALSE(d.visible("Frame14"));
    EXPECT_FALSE(d.visible("Frame15"));
    EXPECT_EQ(d.caption("Label9").toStdString(), "- J");
    expectCoilLinks(d, {"Label1", "Label3", "Image1", "Image3"});
    // Opening the page alone sets the shared Freq and Zo to the default f and Z0.
    EXPECT_DOUBLE_EQ(Freq, 1.83);
    EXPECT_DOUBLE_EQ(Zo, 50);
}

// Rg 60 puts the base resistance above Z0: neither shunt element can match.
// The advice is shown; what the run wrote before the matching step is new,
// the coil, the matching element and η4 keep their values.
TEST_F(Form3202NewBaseLoadingTest, MatchingFailsWithAHighGroundLoss)
{
    // Only the coil and capacitor modes run the matching step; tuner mode with the same inputs
    // succeeds in WorkedExamples.
    for (const char *mode : {"Option1", "Option2"}) {
        SCOPED_TRACE(mode);
        rftest::resetPages();
        // Cleared per mode, so the counts below include only this mode's messages.
        rftest::messages().shown.clear();
        PageDriver d("Form3202NewBaseLoading");
        d.choose(u(mode));
        // Captured before typing, so these are the captions the page shows after the mode is
        // chosen.
        const auto kept = captions(d, {"Label1", "Label3", "Label7", "Label11"});
        typeAll(d, {"7.1", "10", "1.5", "50", "150", "60"});
        // The expected message is set up before the press that should show it.
        rftest::expectMessage(u(kTitle), u(kMatchingFailed));
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(captions(d, {"Label1", "Label3", "Label7", "Label11"}), kept);
        EXPECT_EQ(d.caption("Label5").toStdString(), "42.25 m");
        EXPECT_EQ(d.caption("Label6").toStdString(), "1427.59 Ω");
        EXPECT_EQ(d.caption("Label4").toStdString(), "69.98 Ω");
        EXPECT_EQ(d.caption("Label2").toStdString(), "0.66 %");
        // Neither the tuner nor an input error repeats the advice.
        d.choose("Option3");
        d.type("Text1", "0");
        rftest::expectMessage(u(kTitle), u(kFrequencyMessage));
        d.press("Command1");
        // A count of two means the second run added only the frequency message.
        EXPECT_EQ(rftest::messages().shown.size(), 2u);
    }
}

// ---- checks, in their order --------------------------------------------------------------

struct CheckCase {
    const char *what;
    Inputs inputs;
    // Title and text of the single message the run must show.
    const char *title, *message;
    const char *lamda;   // Label5 after the run
};

const CheckCase kChecks[] = {
    {"everything wrong: the frequency first", {"", "0", "0", "0", "0", "-1"}, kTitle, kFrequencyMessage, ""},
    {"d 0, λ already written", {"7.1", "0", "1.5", "50", "150", "10"}, kTitle, " Δωστε διαμετρο  μαστιγιου  d1 > 0 ",
     "42.25 m"},
    {"h negative", {"1.83", "250", "-24", "50", "150", "10"}, kTitle, " Δωστε υψος  μαστιγιου  h > 0 ", "163.93 m"},
    {"Z0 empty", {"1.83", "250", "24", "", "150", "10"}, kTitle, kCableMessage, "163.93 m"},
    {"Q 0", {"1.83", "250", "24", "50", "0", "10"}, kTitle, kQMessage, "163.93 m"},
    {"Rg negative", {"1.83", "250", "24", "50", "150", "-5"}, kTitle, kGroundMessage, "163.93 m"},
    {"Rg negative before the height", {"1.83", "250", "40", "50", "150", "-0.01"}, kTitle, kGroundMessage,
     "163.93 m"},
    {"h over 71.25/f", {"1.83", "250", "38.94", "50", "150", "10"}, "38.93 μετρα >= h",
     " Αλλαξτε το υψος h.   Πρεπει h < λ/4) ", "163.93 m"},
};

TEST_F(Form3202NewBaseLoadingTest, ChecksStopAtTheFirstFailure)
{
    for (const CheckCase &c : kChecks) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3202NewBaseLoading");
        // Command2 empties the result labels first, so a label that is still empty afterwards
        // proves the failed run never wrote it.
        d.press("Command2");
        rftest::expectMessage(u(c.title), u(c.message));
        typeAll(d, c.inputs);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label5").toStdString(), c.lamda);
        // Whatever check fails, no result past λ is written.
        for (const char *l : {"Label1", "Label2", "Label4", "Label6", "Label8", "Label11"})
            EXPECT_TRUE(d.caption(u(l)).isEmpty()) << l;
    }
}

TEST_F(Form3202NewBaseLoadingTest, LimitsThatAreAccepted)
{
    PageDriver d("Form3202NewBaseLoading");
    // Just below 0.95·λ/4.
    d.type("Text3", "38.93");
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().shown.empty());
    // A perfect ground.
    typeAll(d, kDefaults);
    d.type("Text8", "0");
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().shown.empty());
    // With Rg 0 the whole base resistance is in the matching, giving η4 exactly 100 %.
    EXPECT_EQ(d.caption("Label11").toStdString(), "100.00 %");
}

// Rg −5 would show η 163.61 % and η4 116.13 %: refused, in every mode.
TEST_F(Form3202NewBaseLoadingTest, NegativeGroundLossIsRefused)
{
    // The refusal holds in all three modes.
    for (const char *mode : {"Option3", "Option1", "Option2"}) {
        SCOPED_TRACE(mode);
        rftest::resetPages();
        PageDriver d("Form3202NewBaseLoading");
        d.choose(u(mode));
        // Equal captions afterwards mean the refused run changed none of the nine labels.
        const auto before = captions(d, kResultLabels);
        d.type("Text8", "-5");
        rftest::expectMessage(u(kTitle), u(kGroundMessage));
        d.press("Command1");
        EXPECT_EQ(captions(d, kResultLabels), before);
    }
}

// A Q of 10³⁰⁰ passes the check but overflows the matching quadratic: the
// common fault message, once; the run's earlier labels are new, the
// coil, the matching coil and η4 keep their values.
TEST_F(Form3202NewBaseLoadingTest, FaultInsideTheMatchingStep)
{
    PageDriver d("Form3202NewBaseLoading");
    d.choose("Option1");
    const auto kept = captions(d, {"Label1", "Label3", "Label11"});
    // A finite Q this large passes the Q check, so the run reaches the matching step.
    d.type("Text7", "1e300");
    d.type("Text8", "20");
    rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    // Label4 shows a new R from before the matching step, while the labels checked next keep their
    // earlier values.
    EXPECT_EQ(d.caption("Label4").toStdString(), "28.98 Ω");
    EXPECT_EQ(captions(d, {"Label1", "Label3", "Label11"}), kept);
}

TEST_F(Form3202NewBaseLoadingTest, QOptionsAndClear)
{
    PageDriver d("Form3202NewBaseLoading");
    // Choosing Option5 puts 300 into Text7 and recomputes at once: Label4 shows a result without
    // Command1 being pressed.
    d.choose("Option5");
    EXPECT_EQ(d.text("Text7").toStdString(), "300");
    EXPECT_EQ(d.caption("Label4").toStdString(), "19.74 Ω");
    // Command2 empties all nine result labels and restores Label9 to its "- J" start caption.
    d.press("Command2");
    for (const auto &[label, caption] : captions(d, kResultLabels))
        EXPECT_TRUE(caption.isEmpty()) << label.toStdString();
    EXPECT_EQ(d.caption("Label9").toStdString(), "- J");
    // "Αλλο" empties the box without computing.
    d.choose("Option6");
    EXPECT_TRUE(d.text("Text7").isEmpty());
    EXPECT_TRUE(d.caption("Label5").isEmpty());
    // Command1 with the emptied Q box stops at the Q check.
    rftest::expectMessage(u(kTitle), u(kQMessage));
    d.press("Command1");
}

// ---- coil hand-offs ----------------------------------------------------------------------

struct HandOffCase {
    const char *trigger;
    const char *mode;
    // Coil value the hand-off must deliver; these values match the start-value rows of kExamples.
    const char *shown;
};

// Label1 hands over the loading coil of whichever mode is chosen (19.68 μΗ for the tuner, 21.82 μΗ
// for the capacitor), while Image3, Label3 and the matching-coil menu hand over the 3.60 μΗ
// matching coil in coil mode.
const HandOffCase kHandOffs[] = {
    {"Image1", "Option3", "19.68 μΗ"},  {"Label1", "Option3", "19.68 μΗ"},
    {"mnuPinioFortisewsItem", "Option3", "19.68 μΗ"}, {"Label1", "Option2", "21.82 μΗ"},
    {"Image3", "Option1", "3.60 μΗ"},   {"Label3", "Option1", "3.60 μΗ"},
    {"mnuPinioProsarmogisItem", "Option1", "3.60 μΗ"},
};

TEST_F(Form3202NewBaseLoadingTest, CoilHandOffsToClosedAndOpenSolenoidPage)
{
    // Every hand-off runs twice, with the solenoid page first closed and then already open with
    // its own values; the expected winding is the same both times.
    for (bool open : {false, true})
        for (const HandOffCase &c : kHandOffs) {
            SCOPED_TRACE(testing::Message() << c.trigger << " " << c.mode << (open ? " open" : " closed"));
            rftest::resetPages();
            if (open)
                openSolenoidPageWithOwnValues();
            PageDriver d("Form3202NewBaseLoading");
            d.choose(u(c.mode));
            // Triggers whose names start with "mnu" are menu items and go through menu(); the
            // others are pressed.
            if (QByteArray(c.trigger).startsWith("mnu"))
                d.menu(u(c.trigger));
            else
                d.press(u(c.trigger));
            expectWindingOf(u(c.shown));
            EXPECT_TRUE(rftest::messages().shown.empty());
        }
}

// In capacitor or tuner matching Label3 holds a coil of an earlier design
// (or its design text): the menu refuses and hands nothing.
TEST_F(Form3202NewBaseLoadingTest, MatchingCoilMenuRefusesWithoutCoilMatching)
{
    // Each refusing mode is tried both fresh and after a coil-mode design has filled Label3.
    for (bool earlierCoil : {false, true})
        for (const char *mode : {"Option3", "Option2"}) {
            SCOPED_TRACE(testing::Message() << mode << (earlierCoil ? " after a coil design" : ""));
            rftest::resetPages();
            PageDriver d("Form3202NewBaseLoading");
            // Choosing Option1 first computes a matching coil, so Label3 holds a coil value when
            // the mode changes.
            if (earlierCoil)
                d.choose("Option1");
            d.choose(u(mode));
            rftest::expectMessage(u(kTitle), u(kNoMatchingCoil));
            d.menu("mnuPinioProsarmogisItem");
            // After the refusal Form11 is still not loaded: nothing is handed on.
            EXPECT_FALSE(rf::pages().byName("Form11")->isLoaded());
        }
}

TEST_F(Form3202NewBaseLoadingTest, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    // Selecting entry 4 of List1 on the chapter index builds and shows this page.
    index.select("List1", 4);
    rf::Page *page = rf::pages().byName("Form3202NewBaseLoading");
    EXPECT_TRUE(rf::pages().isBuilt("Form3202NewBaseLoading"));
    EXPECT_TRUE(page->isShown());
    EXPECT_EQ(page->form().caption().toStdString(),
              "1.2.5   Κατακορυφη κοντη κεραια  με πηνιo φορτισεως στην βαση της κεραιας (Κεραια οχηματων)");
}

} // namespace
