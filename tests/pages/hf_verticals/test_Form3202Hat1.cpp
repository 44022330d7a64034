// The short vertical with a top hat: the worked example with every hat
// shape, the checks with their computed titles, the refused negative ground
// loss and the mast too thick for a positive impedance, the height message
// after which the run goes on, the matching section (hidden near the line,
// its sides, low- and high-pass) and the matching-coil hand-off.
#include "lib/module1.h"
#include "pages/hf_verticals/Form3202Hat1.h"
#include "pages/hf_verticals/loaded_vertical_calc.h"
#include "tests/pages/hf_verticals/vertical_test_support.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace vertical_test;

namespace {

class Form3202Hat1Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const char *const kWireMessage = " Δωστε διαμετρο συρματος χωρητικοτητας κεφαλης > 0 ";
const char *const kHatQMessage = " Δωστε Q πηνιων > 0  πχ (50 εως 300)";
const char *const kAngleMessage = " Δωστε γωνια κλισεως συρματων ως προς τον Οριζοντα <90 μοιρων ";
// The two ratio checks share a form but have different thresholds: 0.00025 first, then 0.00068.
const char *const kRatioMessage = " Πρεπει ο λογος = h(m)/d(mm) > 0.00025 αλλαξτε αναλογως ";
const char *const kImpedanceRatioMessage = " Πρεπει ο λογος = h(m)/d(mm) > 0.00068 αλλαξτε αναλογως ";
const char *const kHeightMessage = " Mικρυνατε το υψος πρεπει (h+hHat <= λ/4) ";

// These twelve result captions are snapshotted before a refused run and compared after it.
const std::vector<const char *> kResultLabels = {"Label1", "Label3", "Label4", "Label7", "Label8", "Label24",
                                                 "Label25", "Label34", "Label35", "Label36", "Label5", "Label14"};

// ---- the worked example ------------------------------------------------------------------

TEST_F(Form3202Hat1Test, WorkedExampleWithTheDisc)
{
    PageDriver d("Form3202Hat1");
    const std::pair<const char *, const char *> expected[] = {
        {"Label24", "311.42 Ω"},      {"Label36", "69.2 μοιρες"},  {"Label14", "106.24 pF"},
        {"Label1", "20.8 μοιρες"},    {"Label5", "3.00 m"},        {"Label8", "31.00 Ω"},
        {"Label25", "46.00 Ω=Rin"},   {"Label4", "67.39 %"},       {"Label34", "166.51 Ω=X1"},
        {"Label35", "13.77 Ω=X2"},    {"Label3", "1.20 μΗ"},       {"Label7", "522.31 pF"},
    };
    // At start-up the page shows Rin 46.00 Ω as 31.00 Ω plus the 15 Ω ground loss, and the
    // percentage 31/46 = 67.39 %.
    for (const auto &[label, text] : expected)
        EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
    // Start-up: the disc, Q 100 ("Χαμηλο"), the low-pass section.
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option9"));
    EXPECT_EQ(d.text("Text7").toStdString(), "100");
    // Only the disc's frame is visible. The other four shapes' frames stay hidden.
    for (const char *f : {"Frame14", "Frame16", "Frame17", "Frame19"})
        EXPECT_FALSE(d.visible(u(f))) << f;
    EXPECT_TRUE(d.visible("Frame8"));
    // Low-pass shows its two pictures. The high-pass pictures stay hidden.
    EXPECT_TRUE(d.visible("Image1"));
    EXPECT_TRUE(d.visible("Image2"));
    EXPECT_FALSE(d.visible("Image3"));
    EXPECT_FALSE(d.visible("Image4"));
    // In low-pass the series element is the coil and the shunt element is the capacitor.
    EXPECT_EQ(d.caption("Frame5").toStdString(), "Πηνιο προσαρμογης L=");
    EXPECT_EQ(d.caption("Frame9").toStdString(), "Πυκνωτης προσαρμογης C=");
    for (const char *c : {"Text7", "Option2"})
        EXPECT_EQ(d.control(u(c)).widget()->toolTip().toStdString(), "Υψηλο Q πετυχαινουμε αν (Μηκος πηνιου = Διαμετρο)");
    // The run also writes the shared globals, with Lamda equal to 300/Freq.
    EXPECT_DOUBLE_EQ(Freq, 1.83);
    EXPECT_DOUBLE_EQ(Zo, 50);
    EXPECT_DOUBLE_EQ(Lamda, 300 / 1.83);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form3202Hat1Test, EveryHatShape)
{
    const struct {
        const char *option, *frame, *capacitance, *sizeLabel, *size;
    } cases[] = {
        {"Option5", "Frame14", "Label16", "Label30", "19.28 m"},
        {"Option6", "Frame16", "Label18", "Label31", "22.31 m"},
        {"Option7", "Frame17", "Label20", "Label32", "5.85 m"},
        {"Option8", "Frame19", "Label22", "Label33", "31.55 m"},
    };
    // Every shape gives the same hat capacitance, 106.24 pF, and only the size differs. The
    // captions are read without pressing Command1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        rftest::resetPages();
        PageDriver d("Form3202Hat1");
        d.choose(u(c.option));
        for (const char *f : {"Frame8", "Frame14", "Frame16", "Frame17", "Frame19"})
            EXPECT_EQ(d.visible(u(f)), QByteArray(f) == c.frame) << f;
        EXPECT_EQ(d.caption(u(c.capacitance)).toStdString(), "106.24 pF");
        EXPECT_EQ(d.caption(u(c.sizeLabel)).toStdString(), c.size);
    }
}

// The disc option only shows its frame: what it shows is the disc of the
// last run made with the disc.
TEST_F(Form3202Hat1Test, DiscOptionDoesNotRecompute)
{
    PageDriver d("Form3202Hat1");
    d.choose("Option5");
    d.type("Text3", "25");
    d.choose("Option4");
    EXPECT_TRUE(d.visible("Frame8"));
    EXPECT_FALSE(d.visible("Frame14"));
    // Label5 still shows the start-up disc, although the height was changed while another shape
    // was chosen.
    EXPECT_EQ(d.caption("Label5").toStdString(), "3.00 m");
    d.press("Command1");
    EXPECT_NE(d.caption("Label5").toStdString(), "3.00 m");
}

// ---- checks ------------------------------------------------------------------------------

struct CheckCase {
    const char *what;
    std::vector<std::pair<const char *, const char *>> typed;
    // The title is part of each case because the ratio checks build their title from the computed
    // h/d.
    const char *title, *message;
};

// The cases follow the checks' order. Pairs such as a ground loss with an angle of 90 show that
// the earlier check wins. A wire diameter is refused even when it belongs to a shape that is not
// chosen.
const CheckCase kChecks[] = {
    {"frequency", {{"Text1", "0"}, {"Text2", "0"}}, kTitle, kFrequencyMessage},
    {"mast diameter", {{"Text2", ""}}, kTitle, " Δωστε διαμετρο κατω τμηματος μαστιγιου  d1 > 0 "},
    {"mast height", {{"Text3", "-1"}}, kTitle, " Δωστε υψος κατω τμηματος μαστιγιου  H1 > 0 "},
    {"line", {{"Text6", "0"}}, kTitle, kCableMessage},
    {"a wire diameter of a shape not chosen", {{"Text17", "0"}}, kTitle, kWireMessage},
    {"the Λ's wire while the disc is chosen", {{"Text18", ""}}, kTitle, kWireMessage},
    {"Q", {{"Text7", ""}}, kTitle, kHatQMessage},
    {"ground loss", {{"Text8", "-5"}}, kTitle, kGroundMessage},
    {"ground loss before the angle", {{"Text8", "-0.5"}, {"Text14", "90"}}, kTitle, kGroundMessage},
    {"angle 90", {{"Text14", "90"}}, kTitle, kAngleMessage},
    {"h/d at 0.00025", {{"Text3", "1"}, {"Text2", "4000"}}, "0.000250 = h/d", kRatioMessage},
    // Between 1 and e the mast's impedance is not positive: Zk −18.41 Ω, a
    // negative hat.
    {"h/d 0.0005, Zk below 0", {{"Text3", "1"}, {"Text2", "2000"}}, "0.000500 = h/d", kImpedanceRatioMessage},
};

TEST_F(Form3202Hat1Test, ChecksStopBeforeAnythingIsWritten)
{
    for (const CheckCase &c : kChecks) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3202Hat1");
        const auto before = captions(d, kResultLabels);
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        rftest::expectMessage(u(c.title), u(c.message));
        d.press("Command1");
        // A refused run writes none of the twelve results.
        EXPECT_EQ(captions(d, kResultLabels), before);
    }
}

TEST_F(Form3202Hat1Test, LimitsThatAreAccepted)
{
    const struct {
        const char *what;
        std::vector<std::pair<const char *, const char *>> typed;
        const char *label, *text;
    } cases[] = {
        {"φ 89.9 on the Λ: a long wire", {{"Text14", "89.9"}}, "Label33", "12783.93 m"},
        {"a negative φ", {{"Text14", "-30"}}, "Label33", "25.76 m"},
        {"h/d 0.000714, Zk just above 0", {{"Text3", "1"}, {"Text2", "1400"}}, "Label24", "2.99 Ω"},
        {"a perfect ground", {{"Text8", "0"}}, "Label4", "100.00 %"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3202Hat1");
        // The Λ shape (Option8) is chosen first, so Label33 holds its wire size.
        d.choose("Option8");
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().shown.empty());
        EXPECT_EQ(d.caption(u(c.label)).toStdString(), c.text);
    }
}

// A mast taller than K·λ/4 leaves no length for the hat: the message, the
// hat results stay, the run goes on to the resistances and the section.
TEST_F(Form3202Hat1Test, TooTallAMastGoesOnAfterItsMessage)
{
    PageDriver d("Form3202Hat1");
    d.type("Text3", "45");
    // The title shows the height limit computed from this wavelength. After the OK, the run goes
    // on instead of stopping.
    rftest::expectMessage(u("39.68 μετρα >= h+hHat"), u(kHeightMessage));
    d.press("Command1");
    // The hat results keep their start-up values, while the angle becomes negative and the later
    // results change.
    EXPECT_EQ(d.caption("Label5").toStdString(), "3.00 m");
    EXPECT_EQ(d.caption("Label14").toStdString(), "106.24 pF");
    EXPECT_TRUE(d.caption("Label1").startsWith(QLatin1Char('-')));
    EXPECT_NE(d.caption("Label8").toStdString(), "31.00 Ω");
    EXPECT_NE(d.caption("Label34").toStdString(), "166.51 Ω=X1");
}

// ---- the matching section ----------------------------------------------------------------

TEST_F(Form3202Hat1Test, SectionHiddenWhereTheLineMatchesTheAntenna)
{
    PageDriver d("Form3202Hat1");
    const auto kept = captions(d, {"Label3", "Label7", "Label34", "Label35"});
    // A Z0 equal to this Rin is typed with 17 significant digits so that it matches Rin to full
    // precision.
    const double Rin = 15 + loaded_vertical::RradHat(1.83, 30.5);
    d.type("Text6", QString::number(Rin, 'g', 17));
    d.press("Command1");
    for (const char *c : {"Frame5", "Frame9", "Image1", "Image2", "Image3", "Image4"})
        EXPECT_FALSE(d.visible(u(c))) << c;
    // The hidden section's four results keep the values from the previous run.
    EXPECT_EQ(captions(d, {"Label3", "Label7", "Label34", "Label35"}), kept);
    // Z0/Rin 1.05 is inside the band, and still gets its section.
    d.type("Text6", QString::number(1.05 * Rin, 'g', 17));
    d.press("Command1");
    for (const char *c : {"Frame5", "Frame9", "Image1", "Image2"})
        EXPECT_TRUE(d.visible(u(c))) << c;
    EXPECT_NE(captions(d, {"Label3", "Label7", "Label34", "Label35"}), kept);
}

TEST_F(Form3202Hat1Test, SectionSidesAndPasses)
{
    const struct {
        const char *Z0, *pass;
        // The positions are in twips. Z0 50 is above Rin 46 and Z0 30 is below it, so the two
        // cases move the shunt picture and Frame9 to different sides.
        double shuntLeft, frame9Left;
        const char *frame5, *frame9, *series, *shunt;   // captions; units of Label3, Label7
    } cases[] = {
        {"50", "Option9", 10560, 11280, "Πηνιο προσαρμογης L=", "Πυκνωτης προσαρμογης C=", "μΗ", "pF"},
        {"30", "Option9", 8160, 5760, "Πηνιο προσαρμογης L=", "Πυκνωτης προσαρμογης C=", "μΗ", "pF"},
        {"50", "Option10", 10560, 11280, "Πυκνωτης προσαρμογης C=", "Πηνιο προσαρμογης L=", "pF", "μΗ"},
        {"30", "Option10", 8160, 5760, "Πυκνωτης προσαρμογης C=", "Πηνιο προσαρμογης L=", "pF", "μΗ"},
    };
    for (const auto &c : cases) {
        // testing::Message joins the impedance and the pass into one trace line.
        SCOPED_TRACE(testing::Message() << c.Z0 << " " << c.pass);
        rftest::resetPages();
        PageDriver d("Form3202Hat1");
        d.type("Text6", u(c.Z0));
        d.choose(u(c.pass));
        d.press("Command1");
        const bool low = QByteArray(c.pass) == "Option9";
        EXPECT_EQ(d.visible("Image1"), low);
        EXPECT_EQ(d.visible("Image2"), low);
        EXPECT_EQ(d.visible("Image3"), !low);
        EXPECT_EQ(d.visible("Image4"), !low);
        // Both shunt pictures share the same left position, whichever of them is visible.
        EXPECT_EQ(d.control("Image2").leftTw(), c.shuntLeft);
        EXPECT_EQ(d.control("Image4").leftTw(), c.shuntLeft);
        EXPECT_EQ(d.control("Frame9").leftTw(), c.frame9Left);
        // High-pass swaps the elements: the capacitor becomes the series element and the coil the
        // shunt element, and the units in Label3 and Label7 follow.
        EXPECT_EQ(d.caption("Frame5").toStdString(), c.frame5);
        EXPECT_EQ(d.caption("Frame9").toStdString(), c.frame9);
        EXPECT_TRUE(d.caption("Label3").endsWith(u(c.series)));
        EXPECT_TRUE(d.caption("Label7").endsWith(u(c.shunt)));
    }
}

// ---- options, clear, hand-off --------------------------------------------------------------

TEST_F(Form3202Hat1Test, OtherQWaitsForTheUsersQ)
{
    PageDriver d("Form3202Hat1");
    // Choosing the other-Q option only empties the Q box. No run starts and no message appears.
    d.choose("Option3");
    EXPECT_TRUE(d.text("Text7").isEmpty());
    EXPECT_TRUE(rftest::messages().shown.empty());
    rftest::expectMessage(u(kTitle), u(kHatQMessage));
    // Activation recomputes and refuses the empty Q.
    d.activate();
    d.choose("Option2");
    EXPECT_EQ(d.text("Text7").toStdString(), "300");
    // Q 300 gives 1.19 μΗ, against 1.20 μΗ at Q 100.
    EXPECT_EQ(d.caption("Label3").toStdString(), "1.19 μΗ");
}

TEST_F(Form3202Hat1Test, ClearKeepsTheMastAndTheHat)
{
    PageDriver d("Form3202Hat1");
    d.choose("Option6");
    d.press("Command2");
    for (const char *l : {"Label1", "Label3", "Label4", "Label7", "Label8", "Label25", "Label34", "Label35", "Label36"})
        EXPECT_TRUE(d.caption(u(l)).isEmpty()) << l;
    // The mast impedance, the chosen hat's capacitance and its size survive Clear.
    EXPECT_EQ(d.caption("Label24").toStdString(), "311.42 Ω");
    EXPECT_EQ(d.caption("Label18").toStdString(), "106.24 pF");
    EXPECT_EQ(d.caption("Label31").toStdString(), "22.31 m");
    // Label6 is set back to its prompt text.
    EXPECT_EQ(d.caption("Label6").toStdString(), "Ολικο Μηκος  ----  (m)=");
}

// The coil of the last designed section goes as the page keeps it, from
// either coil picture and from the Τ frame's caption, also while the section
// is hidden.
TEST_F(Form3202Hat1Test, MatchingCoilHandOff)
{
    for (const char *trigger : {"Image1", "Image4", "Label6"}) {
        SCOPED_TRACE(trigger);
        rftest::resetPages();
        PageDriver d("Form3202Hat1");
        // Image4 is a high-pass picture, so the high-pass option is chosen first.
        if (QByteArray(trigger) == "Image4")
            d.choose("Option10");
        // L is read before any press. In the Label6 case it must still match after the rerun that
        // hides the section.
        const double L = rf::pages().get<Form3202Hat1>().matchingInductance();
        if (QByteArray(trigger) == "Label6") {
            d.type("Text6", QString::number(15 + loaded_vertical::RradHat(1.83, 30.5), 'g', 17));
            d.press("Command1");
            ASSERT_FALSE(d.visible("Image1"));
        }
        d.press(u(trigger));
        expectWinding(L, "2");
    }
    // Checked after the last trigger: the hand-offs showed no message.
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form3202Hat1Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    index.select("List1", 13);
    // Choosing entry 13 of the chapter index builds the page and shows it.
    EXPECT_TRUE(rf::pages().isBuilt("Form3202Hat1"));
    EXPECT_TRUE(rf::pages().byName("Form3202Hat1")->isShown());
}

} // namespace
