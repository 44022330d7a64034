// The short vertical with a top hat and a loading coil: the worked example,
// the other hats and no hat, the checks with their computed titles, the
// coil at the top, the height messages, the refusals that keep the
// formulas out of faults (negative ground loss, mast impedance ≤ 0, a wire
// hat of no length, an input resistance ≤ 0, a matching run after the height
// message), the matching section and the two coil hand-offs.
#include "lib/module1.h"
#include "pages/hf_verticals/Form3202Hat2.h"
#include "pages/hf_verticals/loaded_vertical_calc.h"
#include "tests/pages/hf_verticals/vertical_test_support.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <cmath>
#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace vertical_test;

namespace {

// Each test starts from freshly built pages and leaves none behind, because a page keeps its
// inputs, options and kept coils between drivers; page() reaches the page object itself, for the
// kept values that no caption shows.
class Form3202Hat2Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
    // Used for loadingInductance, matchingInductance, inputResistance and isLoaded, which the
    // tests compare before and after a run or a close.
    static Form3202Hat2 &page() { return rf::pages().get<Form3202Hat2>(); }
};

using Typed = std::vector<std::pair<const char *, const char *>>;
// Types each box in the listed order, so one case can leave several boxes wrong at once and show
// which check comes first.
void typeAll(PageDriver &d, const Typed &typed)
{
    for (const auto &[box, text] : typed)
        d.type(u(box), u(text));
}

// The matching section's captions: Label3 and Label7 hold its coil and capacitor (which holds
// which depends on the pass), and Label34 and Label35 hold X1 and X2.
const std::vector<const char *> kMatchingLabels = {"Label3", "Label7", "Label34", "Label35"};
// Every caption a run can write; a refused run is proved harmless by comparing a snapshot of these
// taken before the press with one taken after.
const std::vector<const char *> kResultLabels = {"Label1",  "Label3",  "Label4",  "Label5",  "Label7",
                                                 "Label8",  "Label14", "Label24", "Label25", "Label30",
                                                 "Label31", "Label32", "Label33", "Label34", "Label35",
                                                 "Label36"};
// With a hat, the height message also names the hat among the heights to shorten.
const char *const kHeightWithHat = " Mικρυνατε τα υψη: h1 ή h2 ή το καπελο ";
const char *const kHeightWithoutHat = " Mικρυνατε τα υψη: h1 ή h2 ";

// ---- worked examples ---------------------------------------------------------------------

TEST_F(Form3202Hat2Test, WorkedExampleWithTheDisc)
{
    // Opening the page computes the worked example from its start values, so the captions are read
    // without pressing Command1.
    PageDriver d("Form3202Hat2");
    // Start values: 1.83 MHz, the disc hat, Q 100 and the low pass. The coil follows from its
    // reactance: 205.05 Ω / (2π·1.83 MHz) = 17.83 μΗ.
    const std::pair<const char *, const char *> expected[] = {
        {"Label24", "376.87 Ω =Z1"}, {"Label30", "363.75 Ω =Z2"}, {"Label14", "107.23 pF"},
        {"Label1", "24.2 μοιρες"},   {"Label33", "10.2 μοιρες"},  {"Label36", "40.9 μοιρες"},
        {"Label32", "14.7 μοιρες"},  {"Label31", "205.05 Ω=ΧL"},  {"Label5", "17.83 μΗ"},
        {"Label8", "25.20 Ω"},       {"Label25", "36.37 Ω=Rin"},  {"Label4", "69.29 %"},
        {"Label34", "80.78 Ω=X1"},   {"Label35", "22.38 Ω=X2"},   {"Label3", "1.95 μΗ"},
        {"Label7", "1076.60 pF"},
    };
    for (const auto &[label, text] : expected)
        EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
    // The disc (Option4) and the low pass (Option9) are the start options, and Text7 holds the Q
    // of 100.
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option9"));
    EXPECT_EQ(d.text("Text7").toStdString(), "100");
    EXPECT_TRUE(d.visible("Frame8"));
    EXPECT_TRUE(d.visible("Label1"));
    EXPECT_TRUE(d.visible("Label40"));
    EXPECT_TRUE(d.visible("Image3"));
    EXPECT_TRUE(d.visible("Image5"));
    // With the low pass, Image3 and Image5 show its section; Image4 and Image1 belong to the high
    // pass.
    EXPECT_FALSE(d.visible("Image4"));
    EXPECT_FALSE(d.visible("Image1"));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form3202Hat2Test, OtherHatsAndNoHat)
{
    // Each remaining hat, with the frame it shows and the caption that holds its capacitance.
    const struct {
        const char *option, *frame, *capacitance, *text;
    } hats[] = {
        {"Option5", "Frame14", "Label16", "20.69 pF"},
        {"Option6", "Frame16", "Label18", "41.39 pF"},
        {"Option7", "Frame17", "Label20", "82.77 pF"},
        {"Option8", "Frame19", "Label22", "29.27 pF"},
    };
    // Each hat gets a fresh page: choosing an option redesigns at once, and a page carried over
    // from the last hat would mix two designs.
    for (const auto &h : hats) {
        SCOPED_TRACE(h.option);
        rftest::resetPages();
        PageDriver d("Form3202Hat2");
        d.choose(u(h.option));
        EXPECT_EQ(d.caption(u(h.capacitance)).toStdString(), h.text);
        // Exactly one hat frame is visible, the chosen one; Frame8 is the disc's.
        for (const char *f : {"Frame8", "Frame14", "Frame16", "Frame17", "Frame19"})
            EXPECT_EQ(d.visible(u(f)), QByteArray(f) == h.frame) << f;
    }

    PageDriver d("Form3202Hat2");
    // Choosing no hat redesigns straight away. Its radiation resistance of 16.49 Ω is below the
    // disc's 25.20 Ω, and its efficiency falls to 45.61 %.
    d.choose("Option11");
    const std::pair<const char *, const char *> expected[] = {
        {"Label32", "38.8 μοιρες"}, {"Label31", "1693.92 Ω=ΧL"}, {"Label5", "147.32 μΗ"},
        {"Label8", "16.49 Ω"},      {"Label25", "36.15 Ω=Rin"},  {"Label4", "45.61 %"},
    };
    for (const auto &[label, text] : expected)
        EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
    // Without a hat, the hat frames and the hat's angle captions Label1 and Label40 all disappear.
    for (const char *c : {"Frame8", "Frame14", "Frame16", "Frame17", "Frame19", "Label1", "Label40"})
        EXPECT_FALSE(d.visible(u(c))) << c;
    // A hat again: its frame, and a design with it at once.
    d.choose("Option6");
    EXPECT_TRUE(d.visible("Frame16"));
    EXPECT_TRUE(d.visible("Label1"));
    EXPECT_EQ(d.caption("Label18").toStdString(), "41.39 pF");
    // The coil changes from the no-hat value, which shows that choosing a hat runs a new design
    // and does not just show a frame.
    EXPECT_NE(d.caption("Label5").toStdString(), "147.32 μΗ");
}

// A coil no higher than h1/100 under the top counts as the top coil:
// 36.6·sin²θ1 alone, with or without a hat; higher up, the middle formula.
TEST_F(Form3202Hat2Test, TopCoilWhereTheUpperSectionIsAHundredthOfTheLower)
{
    // The electrical length, in radians, of the 18 m lower section: 2π over λ = 300/1.83 m, times
    // h1, divided by DipoleShorteningFactor(1.83, 50).
    const double theta1 = loaded_vertical::kTwoPi / (300 / 1.83) * 18 / DipoleShorteningFactor(1.83, 50);
    // The expected top-coil radiation resistance, formatted the way the page writes Label8.
    const QString top = rf::fmt(loaded_vertical::RradHatAnwL(theta1), QStringLiteral("####0.00 Ω"));
    for (const char *hat : {"Option4", "Option11"}) {
        SCOPED_TRACE(hat);
        rftest::resetPages();
        PageDriver d("Form3202Hat2");
        // h2 is 0.18 m, exactly 18/100: the boundary itself counts as a top coil.
        typeAll(d, {{"Text3", "18"}, {"Text5", "0.18"}});
        d.choose(u(hat));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label8"), top);
        // Just above the hundredth the hat's angle tells the formulas apart;
        // without a hat only a longer upper section does.
        d.type("Text5", QByteArray(hat) == "Option4" ? "0.19" : "2");
        d.press("Command1");
        EXPECT_NE(d.caption("Label8"), top);
    }
}

// ---- checks ------------------------------------------------------------------------------

struct CheckCase {
    const char *what;
    // Choosing the option first lets a case test a hat box that is read only when that hat is
    // chosen.
    const char *hat;   // option chosen before
    Typed typed;
    // The title is kTitle or a value the page computes, such as "0.000250 = h1/d1".
    const char *title, *message;
};

// A check refuses on equality: h1 1 m over d1 4000 mm gives 0.00025, which is refused. At 1/2000 =
// 0.0005 the ratio passes but Z1 would fall below zero, so the message asks for 0.00068 instead.
// The case h1 0.9 m against h2 10 m shows the limit 0.1·10 = 1.00 m in its title.
const CheckCase kChecks[] = {
    {"frequency first", "Option4", {{"Text1", ""}, {"Text2", "0"}}, kTitle, kFrequencyMessage},
    {"d1", "Option4", {{"Text2", "0"}}, kTitle, " Δωστε διαμετρο κατω τμηματος μαστιγιου  d1 > 0 "},
    {"h1", "Option4", {{"Text3", "0"}}, kTitle, " Δωστε υψος κατω τμηματος μαστιγιου  H1 > 0 "},
    {"d2", "Option4", {{"Text4", "-1"}}, kTitle, " Δωστε διαμετρο ανω τμηματος μαστιγιου  d2 > 0 "},
    {"h2", "Option4", {{"Text5", ""}}, kTitle, " Δωστε υψος ανω τμηματος μαστιγιου  H2 > 0 "},
    {"Z0", "Option4", {{"Text6", "0"}}, kTitle, kCableMessage},
    {"Q", "Option4", {{"Text7", "0"}}, kTitle, " Δωστε Q πηνιων > 0  πχ (50 εως 300)"},
    {"Rg −5", "Option4", {{"Text8", "-5"}, {"Text9", "0"}}, kTitle, kGroundMessage},
    {"disc diameter, also without a hat", "Option11", {{"Text9", "0"}}, kTitle, " Δωστε διαμετρο  dhat > 0 "},
    {"Γ wire", "Option4", {{"Text15", "0"}}, kTitle, " Δωστε διαμετρο  d1h > 0 "},
    {"Τ wire", "Option4", {{"Text16", "0"}}, kTitle, " Δωστε διαμετρο  d2h> 0 "},
    {"+ wire", "Option11", {{"Text17", "0"}}, kTitle, " Δωστε διαμετρο  d3h > 0 "},
    {"Λ wire", "Option4", {{"Text18", "0"}}, kTitle, " Δωστε διαμετρο  d4h > 0 "},
    {"φ 90 while the Λ is not chosen", "Option4", {{"Text14", "90"}}, kTitle,
     " Δωστε γωνια κλισεως συρματων ως προς τον Οριζοντα <90 μοιρων "},
    {"a Γ of no length", "Option5", {{"Text10", "0"}}, kTitle, " Δωστε μηκος συρματος χωρητικοτητας κεφαλης > 0 "},
    {"a Λ of negative length", "Option8", {{"Text13", "-6"}}, kTitle,
     " Δωστε μηκος συρματος χωρητικοτητας κεφαλης > 0 "},
    {"h1/d1 at 0.00025", "Option4", {{"Text3", "1"}, {"Text2", "4000"}}, "0.000250 = h1/d1",
     " Πρεπει ο λογος = h1(m)/d1(mm) > 0.00025 αλλαξτε αναλογως "},
    {"h1/d1 0.0005: Z1 below 0", "Option4", {{"Text3", "1"}, {"Text2", "2000"}}, "0.000500 = h1/d1",
     " Πρεπει ο λογος = h1(m)/d1(mm) > 0.00068 αλλαξτε αναλογως "},
    {"d2/h2", "Option4", {{"Text4", "20000"}}, "4.405286 = d2/h2",
     " Πρεπει ο λογος = d2(mm)/h2(m) < 2000*Sqr((4 * h1 + h2) / (4 * h1 + 3 * h2))  αλλαξτε αναλογως "},
    {"h1 below a tenth of h2", "Option4", {{"Text3", "0.9"}, {"Text5", "10"}}, "1.00 μετρα <= h1",
     " Mεγαλωστε το υψος h1>=0.1h2 < λ/4 Ή χρησιμοποιειστε την εφαρμογη 1.2.12"},
};

// The snapshot is taken after choosing the hat, because the choice itself redesigns; only the
// press under test may change nothing.
TEST_F(Form3202Hat2Test, ChecksStopBeforeAnythingIsWritten)
{
    for (const CheckCase &c : kChecks) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3202Hat2");
        d.choose(u(c.hat));
        const auto before = captions(d, kResultLabels);
        typeAll(d, c.typed);
        // The message is registered before the press so that the scripted box expects exactly this
        // title and text.
        rftest::expectMessage(u(c.title), u(c.message));
        d.press("Command1");
        EXPECT_EQ(captions(d, kResultLabels), before);
    }
}

// The accepted side of each limit. φ 89.9 is under 90. h1 1 m is exactly a tenth of h2 10 m. h1/d1
// = 1/1400 ≈ 0.000714 keeps Z1 above zero. The lengths of hats not chosen are ignored. An Rg of 0
// is a perfect ground.
TEST_F(Form3202Hat2Test, LimitsThatAreAccepted)
{
    const struct {
        const char *what, *hat;
        Typed typed;
    } cases[] = {
        {"φ 89.9", "Option4", {{"Text14", "89.9"}}},
        {"h1 a tenth of h2", "Option4", {{"Text3", "1"}, {"Text5", "10"}}},
        {"h1/d1 0.000714: Z1 just above 0", "Option4", {{"Text3", "1"}, {"Text2", "1400"}}},
        {"the length of a hat not chosen", "Option4", {{"Text10", "0"}, {"Text13", "-1"}}},
        {"a perfect ground", "Option11", {{"Text8", "0"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3202Hat2");
        d.choose(u(c.hat));
        typeAll(d, c.typed);
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
}

// ---- the designs that end with a message -----------------------------------------------------

// Too long for λ/4: the angles are new, the coil, the resistances, the
// section and its kept coil stay; no matching run with an old Rin.
TEST_F(Form3202Hat2Test, HeightMessageKeepsTheCoilAndTheSection)
{
    // The height check uses 0.95·λ/4 = 0.95·(300/1.83)/4 = 38.93 m, with and without a hat.
    for (const char *hat : {"Option4", "Option11"}) {
        SCOPED_TRACE(hat);
        rftest::resetPages();
        PageDriver d("Form3202Hat2");
        d.choose(u(hat));
        const std::vector<const char *> kept = {"Label3", "Label4", "Label5", "Label7", "Label8",
                                                "Label25", "Label31", "Label34", "Label35"};
        const auto before = captions(d, kept);
        // The kept coils are read before the high pass is chosen, so the values that survive the
        // message can be told apart.
        const double matchingL = page().matchingInductance(), loadingL = page().loadingInductance();
        d.choose("Option10");   // would redesign the section
        // Choosing the high pass may raise messages of its own; they are cleared so the next
        // expectation stands alone.
        rftest::messages().shown.clear();
        const auto beforeHighPass = captions(d, kept);
        const bool withHat = QByteArray(hat) == "Option4";
        // With the disc, 30 m for h1 already passes 38.93 m once h2, the coil and the hat are
        // added; without a hat, h1 has to be 36 m.
        d.type("Text3", withHat ? "30" : "36");
        rftest::expectMessage(withHat ? u("38.93 μετρα >= h1+h2+hL+hHat") : u("38.93 μετρα >= h1+h2+hL"),
                              u(withHat ? kHeightWithHat : kHeightWithoutHat));
        d.press("Command1");
        EXPECT_EQ(captions(d, kept), beforeHighPass);
        // The angles are rewritten before the message, and the upper section's angle comes out
        // negative.
        EXPECT_TRUE(d.caption("Label32").startsWith(QLatin1Char('-')));
        EXPECT_TRUE(d.visible("Image4"));
        // The kept matching coil is the one from the high-pass run, and the message does not
        // overwrite it.
        EXPECT_NE(page().matchingInductance(), matchingL);   // the high-pass run's, kept
        EXPECT_EQ(page().loadingInductance(), loadingL);
        // Proves that the high pass changed the captions, so the equality checked above says
        // something.
        EXPECT_NE(before, beforeHighPass);
    }
}

// Without a design of its kind since the program started, the kept Rin is
// 0: the matching step is not run on it.
TEST_F(Form3202Hat2Test, HeightMessageBeforeAnyDesignWithoutAHat)
{
    PageDriver d("Form3202Hat2");
    // Typing alone does not run a design; the height message comes when Option11 is chosen.
    d.type("Text3", "36");
    rftest::expectMessage(u("38.93 μετρα >= h1+h2+hL"), u(kHeightWithoutHat));
    d.choose("Option11");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    // X1 keeps the disc's value from the opening design, because no matching run is made.
    EXPECT_EQ(d.caption("Label34").toStdString(), "80.78 Ω=X1");
}

// A coil of negative reactance with Q 1 has a negative loss: XL −237.11 Ω,
// L −8.70 μΗ, then an input resistance of −19.19 Ω, which its step shows.
// Refused before the efficiency and the section.
TEST_F(Form3202Hat2Test, InputResistanceAtOrBelowZeroIsRefused)
{
    PageDriver d("Form3202Hat2");
    // Rin 36.15 Ω without a hat is the baseline that the refused run must leave in place for the
    // later steps.
    d.choose("Option11");
    ASSERT_EQ(d.caption("Label25").toStdString(), "36.15 Ω=Rin");
    const auto before = captions(d, {"Label4", "Label3", "Label7", "Label34", "Label35"});
    const double matchingL = page().matchingInductance();
    // These inputs drive the coil's reactance negative; with Q 1 and Rg 0, Rin comes out at −19.19
    // Ω.
    typeAll(d, {{"Text1", "4.338"}, {"Text3", "11.46"}, {"Text5", "4.7"}, {"Text2", "58"}, {"Text4", "393"},
                {"Text7", "1"}, {"Text8", "0"}});
    rftest::expectMessage(u(kTitle), u(" Η αντισταση εισοδου βγαινει Rin <= 0 ,αλλαξτε τα δεδομενα "
                                       "(πχ αυξηστε το Q πηνιων) "));
    d.press("Command1");
    // Only the refusal is shown; nothing after the Rin step runs.
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(d.caption("Label31").toStdString(), "-237.11 Ω=ΧL");
    EXPECT_EQ(d.caption("Label5").toStdString(), "-8.70 μΗ");
    EXPECT_EQ(d.caption("Label25").toStdString(), "-19.19 Ω=Rin");
    EXPECT_EQ(captions(d, {"Label4", "Label3", "Label7", "Label34", "Label35"}), before);
    // The kept matching coil is untouched, like the section's captions.
    EXPECT_EQ(page().matchingInductance(), matchingL);
}

// ---- the matching section ----------------------------------------------------------------

TEST_F(Form3202Hat2Test, SectionHiddenWhereTheLineMatchesTheAntenna)
{
    PageDriver d("Form3202Hat2");
    const auto kept = captions(d, kMatchingLabels);
    // Z0 is typed with 17 significant digits so that the page reads back exactly Rin.
    const double Rin = page().inputResistance(true);
    d.type("Text6", QString::number(Rin, 'g', 17));
    d.press("Command1");
    for (const char *c : {"Frame5", "Frame9", "Image1", "Image3", "Image4", "Image5"})
        EXPECT_FALSE(d.visible(u(c))) << c;
    // Only the matching section disappears; the loading coil picture stays.
    EXPECT_TRUE(d.visible("Image2"));   // the loading coil stays
    EXPECT_EQ(captions(d, kMatchingLabels), kept);
    // Z0/Rin 1.05, inside the band: the section all the same.
    d.type("Text6", QString::number(1.05 * Rin, 'g', 17));
    d.press("Command1");
    for (const char *c : {"Frame5", "Frame9", "Image3", "Image5"})
        EXPECT_TRUE(d.visible(u(c))) << c;
    EXPECT_NE(captions(d, kMatchingLabels), kept);
}

TEST_F(Form3202Hat2Test, SectionSidesAndPasses)
{
    // One page runs through all four cases without a reset, so each press must set both the side
    // and the pass fresh.
    PageDriver d("Form3202Hat2");
    const struct {
        const char *Z0, *pass;
        double frame9Left, shuntLeft;
    } sides[] = {
        {"50", "Option9", 11760, 11040},
        {"20", "Option9", 6000, 8280},
        {"50", "Option10", 11760, 11040},
        {"20", "Option10", 6000, 8280},
    };
    for (const auto &s : sides) {
        SCOPED_TRACE(testing::Message() << s.Z0 << " " << s.pass);
        d.type("Text6", u(s.Z0));
        d.choose(u(s.pass));
        d.press("Command1");
        const bool low = QByteArray(s.pass) == "Option9";
        EXPECT_EQ(d.control("Frame9").leftTw(), s.frame9Left);
        // The shunt picture is Image5 in the low pass and Image1 in the high pass.
        EXPECT_EQ(d.control(low ? "Image5" : "Image1").leftTw(), s.shuntLeft);
        EXPECT_EQ(d.visible("Image3"), low);
        EXPECT_EQ(d.visible("Image5"), low);
        EXPECT_EQ(d.visible("Image4"), !low);
        EXPECT_EQ(d.visible("Image1"), !low);
        // The low pass puts the coil in Frame5 and the capacitor in Frame9; the high pass swaps
        // them, along with the units of Label3 and Label7.
        EXPECT_EQ(d.caption("Frame5").toStdString(), low ? "Πηνιο προσαρμογης L=" : "Πυκνωτης προσαρμογης C=");
        EXPECT_EQ(d.caption("Frame9").toStdString(), low ? "Πυκνωτης προσαρμογης C=" : "Πηνιο προσαρμογης L=");
        EXPECT_TRUE(d.caption("Label3").endsWith(low ? u("μΗ") : u("pF")));
        EXPECT_TRUE(d.caption("Label7").endsWith(low ? u("pF") : u("μΗ")));
    }
}

// ---- options, activation, clear, hand-offs -----------------------------------------------------

TEST_F(Form3202Hat2Test, ActivationOnlyFocusesAndOtherQWaits)
{
    PageDriver d("Form3202Hat2");
    const auto before = captions(d, kResultLabels);
    d.type("Text1", "3.6");
    // Activation only moves the focus and does not recompute from the new frequency.
    d.activate();
    EXPECT_EQ(captions(d, kResultLabels), before);
    d.choose("Option3");
    // Option3 empties the Q box and waits for a typed value, without computing or warning.
    EXPECT_TRUE(d.text("Text7").isEmpty());
    EXPECT_EQ(captions(d, kResultLabels), before);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form3202Hat2Test, ClearKeepsTheHatAndTheSections)
{
    PageDriver d("Form3202Hat2");
    // Clear empties the design's captions but leaves the hat capacitance, Z1 and Z2, and the
    // placeholder caption of Label6.
    d.press("Command2");
    for (const char *l : {"Label1", "Label3", "Label4", "Label5", "Label7", "Label8", "Label25", "Label31", "Label32",
                          "Label33", "Label36", "Label34", "Label35"})
        EXPECT_TRUE(d.caption(u(l)).isEmpty()) << l;
    EXPECT_EQ(d.caption("Label14").toStdString(), "107.23 pF");
    EXPECT_EQ(d.caption("Label24").toStdString(), "376.87 Ω =Z1");
    EXPECT_EQ(d.caption("Label30").toStdString(), "363.75 Ω =Z2");
    EXPECT_EQ(d.caption("Label6").toStdString(), "Ολικο Μηκος  ----  (m)=");
}

// Each hand-off sends the kept value: the loading coil also after the clear
// button, the matching coil also from the capacitor picture and from the Τ
// frame's caption.
TEST_F(Form3202Hat2Test, CoilHandOffs)
{
    // Each trigger, whether it presses Clear first, and whether it hands over the loading coil or
    // the matching coil.
    const struct {
        const char *trigger;
        bool clearFirst, loading;
    } cases[] = {
        {"Label5", true, true},   {"Image2", false, true},  {"Image1", false, false}, {"Image3", false, false},
        {"Image4", false, false}, {"Label3", false, false}, {"Label6", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.trigger);
        rftest::resetPages();
        PageDriver d("Form3202Hat2");
        if (c.clearFirst)
            d.press("Command2");
        // The kept value is read before the press; after Clear it is still sent, although its
        // caption is empty.
        const double L = c.loading ? page().loadingInductance() : page().matchingInductance();
        d.press(u(c.trigger));
        expectWinding(L, c.loading ? "2.5" : "2");
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
    // The kept loading coil matches the worked example's Label5.
    EXPECT_EQ(rf::fmt(page().loadingInductance(), QStringLiteral("####0.00")).toStdString(), "17.83");
    // The kept coils outlive the window.
    const double loading = page().loadingInductance(), matching = page().matchingInductance();
    // Closing unloads the page, but its kept inductances stay readable through page().
    PageDriver(QStringLiteral("Form3202Hat2"), false).close();
    EXPECT_FALSE(page().isLoaded());
    EXPECT_EQ(page().loadingInductance(), loading);
    EXPECT_EQ(page().matchingInductance(), matching);
}

TEST_F(Form3202Hat2Test, CoilLinksLookClickable)
{
    PageDriver d("Form3202Hat2");
    const struct {
        const char *control, *tip;
    } links[] = {
        {"Image2", "Πατειστε εδω για να υπολογισετε το πηνιο"},
        {"Image3", "Πατειστε εδω για να υπολογισετε το πηνιο"},
        {"Image1", "Καντε κλικ εδω για να υπολογισετε τις σπειρες του πηνιου"},
        {"Label5", "Καντε κλικ εδω για να υπολογισετε τις σπειρες του πηνιου"},
        {"Label3", nullptr},
    };
    for (const auto &l : links) {
        QWidget *w = d.control(u(l.control)).widget();
        // Every coil link shows the pointing hand; Label3's tooltip is not checked.
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << l.control;
        if (l.tip) {
            EXPECT_EQ(w->toolTip().toStdString(), l.tip) << l.control;
        }
    }
}

TEST_F(Form3202Hat2Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    // Row 14 of the chapter index builds and shows this page.
    index.select("List1", 14);
    EXPECT_TRUE(rf::pages().isBuilt("Form3202Hat2"));
    EXPECT_TRUE(rf::pages().byName("Form3202Hat2")->isShown());
}

} // namespace
