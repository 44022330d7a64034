// The mobile whip with a loading coil along it: the worked examples in the
// three matching modes, the checks in their order with their computed
// titles, the refused negative ground loss, the failing match and the fault
// inside the matching step, the coil position, the Q options, and the coil
// hand-offs to the solenoid page.
#include "lib/module1.h"
#include "platform/dispatch.h"
#include "tests/pages/hf_verticals/vertical_test_support.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace vertical_test;

namespace {

class Form3202NewTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// Text1 … Text8 in that order: f, d1, H1, d2, H2, Z0, Q, Rg.
void typeAll(PageDriver &d, const std::array<const char *, 8> &in)
{
    for (int i = 0; i < 8; ++i)
        d.type(QStringLiteral("Text%1").arg(i + 1), u(in[size_t(i)]));
}

const std::vector<const char *> kResultLabels = {"Label1", "Label2", "Label3", "Label4", "Label5",
                                                 "Label6", "Label7", "Label8", "Label11"};

// ---- worked examples ---------------------------------------------------------------------

struct ModeCase {
    const char *option;
    const char *L, *matching, *eta;   // Label1, Label3 or Label7, Label2
    const char *matchingLabel;        // nullptr: tuner
    bool coilShown, capacitorShown;
};

const ModeCase kModes[] = {
    {"Option3", "217.78 μΗ", nullptr, "1.18 %", nullptr, false, false},
    {"Option1", "217.05 μΗ", "5.62 μΗ", "1.18 %", "Label3", true, false},
    {"Option2", "218.49 μΗ", "319.93 pF", "1.18 %", "Label7", false, true},
};

TEST_F(Form3202NewTest, DefaultsInTheThreeMatchingModes)
{
    for (const ModeCase &c : kModes) {
        SCOPED_TRACE(c.option);
        rftest::resetPages();
        PageDriver d("Form3202New");
        d.choose(u(c.option));
        EXPECT_EQ(d.caption("Label5").toStdString(), "81.08 m");
        EXPECT_EQ(d.caption("Label4").toStdString(), "81.08 cm");
        EXPECT_EQ(d.caption("Label6").toStdString(), "Mεση");
        EXPECT_EQ(d.caption("Label1").toStdString(), c.L);
        EXPECT_EQ(d.caption("Label8").toStdString(), "0.52 Ω");
        EXPECT_EQ(d.caption("Label2").toStdString(), c.eta);
        EXPECT_EQ(d.caption("Label11").toStdString(), "78.26 %");
        if (c.matchingLabel) {
            EXPECT_EQ(d.caption(u(c.matchingLabel)).toStdString(), c.matching);
        }
        // The matching element and its frame, one at a time in one place.
        EXPECT_EQ(d.visible("Frame15"), c.coilShown);
        EXPECT_EQ(d.visible("Image3"), c.coilShown);
        EXPECT_EQ(d.visible("Frame14"), c.capacitorShown);
        EXPECT_EQ(d.visible("Image2"), c.capacitorShown);
        EXPECT_EQ(d.form().control("Frame14")->leftTw(), d.form().control("Frame15")->leftTw());
        EXPECT_EQ(d.form().control("Frame14")->topTw(), d.form().control("Frame15")->topTw());
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
}

TEST_F(Form3202NewTest, StartUp)
{
    PageDriver d("Form3202New");
    const char *const texts[] = {"3.7", "10", "1.5", "2", "1", "50", "150", "10"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d.text(QStringLiteral("Text%1").arg(i + 1)).toStdString(), texts[i]);
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_EQ(d.caption("Frame2").toStdString(), "  Tuner");
    expectCoilLinks(d, {"Label1", "Label3", "Image1", "Image3"});
    // The page writes its frequency and cable into the shared variables.
    EXPECT_DOUBLE_EQ(Freq, 3.7);
    EXPECT_DOUBLE_EQ(Zo, 50);
    EXPECT_DOUBLE_EQ(Lamda, 300 / 3.7);
    // Coming back to the page recomputes from the boxes.
    d.type("Text1", "7.1");
    d.activate();
    EXPECT_EQ(d.caption("Label5").toStdString(), "42.25 m");
}

// A coil lower than λ/100 counts as a base coil: only the upper section
// radiates, and the radiation resistance jumps where H1 crosses λ/100.
TEST_F(Form3202NewTest, CoilPosition)
{
    const struct {
        const char *H1, *position, *Rrad;
    } cases[] = {{"0.5", "Βαση", "0.06 Ω"}, {"0.82", "Mεση", "0.16 Ω"}, {"1.5", "Mεση", "0.52 Ω"}};
    PageDriver d("Form3202New");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.H1);
        d.type("Text3", u(c.H1));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label6").toStdString(), c.position);
        EXPECT_EQ(d.caption("Label8").toStdString(), c.Rrad);
    }
}

// ---- checks, in their order --------------------------------------------------------------

struct CheckCase {
    const char *what;
    std::array<const char *, 8> inputs;
    const char *title, *message;
    const char *wavelength;   // Label5 after the run
};

const std::array<const char *, 8> kDefaults = {"3.7", "10", "1.5", "2", "1", "50", "150", "10"};

const CheckCase kChecks[] = {
    {"everything wrong: the frequency first", {"0", "0", "0", "0", "0", "0", "0", "-1"}, kTitle, kFrequencyMessage,
     ""},
    {"d1 empty, λ already written", {"7.1", "", "1.5", "2", "1", "50", "150", "10"}, kTitle,
     " Δωστε διαμετρο κατω τμηματος μαστιγιου  d1 > 0 ", "42.25 m"},
    {"H1 0", {"3.7", "10", "0", "2", "1", "50", "150", "10"}, kTitle,
     " Δωστε υψος κατω τμηματος μαστιγιου  H1 > 0 ", "81.08 m"},
    {"d2 negative", {"3.7", "10", "1.5", "-2", "1", "50", "150", "10"}, kTitle,
     " Δωστε διαμετρο ανω τμηματος μαστιγιου  d2 > 0 ", "81.08 m"},
    {"H2 at λ/100", {"3.7", "10", "1.5", "2", "0.81", "50", "150", "10"}, "0.81 μετρα < h2",
     " Δωστε υψος ανω τμηματος μαστιγιου  h2 > λ/100 ", "81.08 m"},
    {"Z0 0", {"3.7", "10", "1.5", "2", "1", "0", "150", "10"}, kTitle, kCableMessage, "81.08 m"},
    {"Q empty", {"3.7", "10", "1.5", "2", "1", "50", "", "10"}, kTitle, kQMessage, "81.08 m"},
    {"Rg negative", {"3.7", "10", "1.5", "2", "1", "50", "150", "-5"}, kTitle, kGroundMessage, "81.08 m"},
    {"Rg negative comes before the height", {"3.7", "10", "18.3", "2", "1", "50", "150", "-36"}, kTitle,
     kGroundMessage, "81.08 m"},
    {"H1 + H2 over 71.25/f", {"3.7", "10", "18.3", "2", "1", "50", "150", "10"}, "19.26 μετρα >= H1+H2",
     " Αλλαξτε καποιο απο τα υψη Η1 η Η2 η και τα δυο .Πρεπει (Η1+Η2 < λ/4) ", "81.08 m"},
};

TEST_F(Form3202NewTest, ChecksStopAtTheFirstFailure)
{
    for (const CheckCase &c : kChecks) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3202New");
        typeAll(d, kDefaults);
        d.press("Command2");   // what a stopped run leaves alone stays empty
        rftest::expectMessage(u(c.title), u(c.message));
        typeAll(d, c.inputs);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label5").toStdString(), c.wavelength);
        for (const char *l : {"Label1", "Label2", "Label4", "Label6", "Label8", "Label11"})
            EXPECT_TRUE(d.caption(u(l)).isEmpty()) << l;
    }
}

TEST_F(Form3202NewTest, LimitsAreStrictOnTheRefusingSide)
{
    PageDriver d("Form3202New");
    // Just above λ/100 for the upper section, just below 71.25/f for the whole.
    d.type("Text5", "0.82");
    d.type("Text3", "18.43");
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.caption("Label6").toStdString(), "Mεση");
    // Ground loss 0 is a perfect ground, not an error.
    typeAll(d, kDefaults);
    d.type("Text8", "0");
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.caption("Label11").toStdString(), "100.00 %");
}

// With Rg −5 the page would show η 1.80 % and η4 116.13 %: refused instead,
// in every mode, and the results stay.
TEST_F(Form3202NewTest, NegativeGroundLossIsRefused)
{
    for (const char *mode : {"Option3", "Option1", "Option2"}) {
        SCOPED_TRACE(mode);
        rftest::resetPages();
        PageDriver d("Form3202New");
        d.choose(u(mode));
        const auto before = captions(d, kResultLabels);
        d.type("Text8", "-5");
        rftest::expectMessage(u(kTitle), u(kGroundMessage));
        d.press("Command1");
        EXPECT_EQ(captions(d, kResultLabels), before);
    }
}

// ---- the matching step -------------------------------------------------------------------

// Rg 60 puts the base resistance above Z0: no match exists. The advice is
// shown, η4 and the matched values stay; the tuner still computes.
TEST_F(Form3202NewTest, MatchingFailsWithAHighGroundLoss)
{
    for (const char *mode : {"Option1", "Option2"}) {
        SCOPED_TRACE(mode);
        rftest::resetPages();
        rftest::messages().shown.clear();
        PageDriver d("Form3202New");
        d.choose(u(mode));
        const auto before = captions(d, {"Label1", "Label2", "Label3", "Label7", "Label8", "Label11"});
        d.type("Text8", "60");
        rftest::expectMessage(u(kTitle), u(kMatchingFailed));
        d.press("Command1");
        EXPECT_EQ(captions(d, {"Label1", "Label2", "Label3", "Label7", "Label8", "Label11"}), before);
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        // The tuner needs no match.
        d.choose("Option3");
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(d.caption("Label2").toStdString(), "0.55 %");
        EXPECT_EQ(d.caption("Label11").toStdString(), "37.50 %");
    }
}

// A Q of 10³⁰⁰ passes the check but overflows the matching quadratic: the
// common fault message, once; what the run wrote before the step stays
// new, the matching results keep their old values.
TEST_F(Form3202NewTest, FaultInsideTheMatchingStep)
{
    PageDriver d("Form3202New");
    d.choose("Option1");
    const auto before = captions(d, {"Label1", "Label2", "Label3", "Label8", "Label11"});
    d.type("Text1", "7.1");
    d.type("Text7", "1e300");
    rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(d.caption("Label5").toStdString(), "42.25 m");
    EXPECT_EQ(d.caption("Label4").toStdString(), "42.25 cm");
    EXPECT_EQ(captions(d, {"Label1", "Label2", "Label3", "Label8", "Label11"}), before);
}

// ---- options and the clear button --------------------------------------------------------

TEST_F(Form3202NewTest, QOptions)
{
    PageDriver d("Form3202New");
    d.choose("Option5");
    EXPECT_EQ(d.text("Text7").toStdString(), "300");
    EXPECT_EQ(d.caption("Label2").toStdString(), "1.91 %");
    // "Αλλο" empties the box and waits: nothing is computed.
    d.press("Command2");
    d.choose("Option6");
    EXPECT_TRUE(d.text("Text7").isEmpty());
    EXPECT_TRUE(d.caption("Label5").isEmpty());
    rftest::expectMessage(u(kTitle), u(kQMessage));
    d.press("Command1");
    // A typed Q wins over the last preset.
    d.choose("Option4");
    d.type("Text7", "300");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label2").toStdString(), "1.91 %");
}

TEST_F(Form3202NewTest, ClearEmptiesTheResultsOnly)
{
    PageDriver d("Form3202New");
    d.choose("Option1");
    d.press("Command2");
    for (const auto &[label, caption] : captions(d, kResultLabels))
        EXPECT_TRUE(caption.isEmpty()) << label.toStdString();
    EXPECT_EQ(d.text("Text1").toStdString(), "3.7");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.caption("Label9").toStdString(), "λ/100 =");
}

// ---- coil hand-offs ----------------------------------------------------------------------

struct HandOffCase {
    const char *trigger;
    const char *mode;
    const char *shown;   // the caption handed over
};

const HandOffCase kHandOffs[] = {
    {"Image1", "Option3", "217.78 μΗ"}, {"Label1", "Option3", "217.78 μΗ"},
    {"mnuNItem", "Option3", "217.78 μΗ"}, {"Label1", "Option1", "217.05 μΗ"},
    {"Image3", "Option1", "5.62 μΗ"},   {"Label3", "Option1", "5.62 μΗ"},
    {"mnuNmItem", "Option1", "5.62 μΗ"},
};

void trigger(PageDriver &d, const char *name)
{
    if (QByteArray(name).startsWith("mnu"))
        d.menu(u(name));
    else
        d.press(u(name));
}

TEST_F(Form3202NewTest, CoilHandOffsToClosedAndOpenSolenoidPage)
{
    for (bool open : {false, true})
        for (const HandOffCase &c : kHandOffs) {
            SCOPED_TRACE(testing::Message() << c.trigger << " " << c.mode << (open ? " open" : " closed"));
            rftest::resetPages();
            if (open)
                openSolenoidPageWithOwnValues();
            PageDriver d("Form3202New");
            d.choose(u(c.mode));
            trigger(d, c.trigger);
            expectWindingOf(u(c.shown));
            EXPECT_TRUE(rftest::messages().shown.empty());
        }
}

TEST_F(Form3202NewTest, NoMatchingCoilWithoutCoilMatching)
{
    for (const char *mode : {"Option3", "Option2"}) {
        SCOPED_TRACE(mode);
        rftest::resetPages();
        PageDriver d("Form3202New");
        d.choose("Option1");   // a matching coil of an earlier run in Label3
        d.choose(u(mode));
        rftest::expectMessage(u(kTitle), u(kNoMatchingCoil));
        d.menu("mnuNmItem");
        EXPECT_FALSE(rf::pages().byName("Form11")->isLoaded());
    }
}

// After "Καθαρισμος" the caption handed over is empty: the solenoid page
// reads 0.
TEST_F(Form3202NewTest, HandOffAfterClearSendsTheEmptyCaption)
{
    PageDriver d("Form3202New");
    d.press("Command2");
    rftest::messages().strict = false;   // the solenoid page may say what it thinks of 0 µH
    d.press("Label1");
    PageDriver coil("Form11", false);
    EXPECT_TRUE(coil.page().isShown());
    EXPECT_DOUBLE_EQ(rf::val(coil.caption("Label23")), 0);
    EXPECT_EQ(coil.text("Text5").toStdString(), "5");
}

TEST_F(Form3202NewTest, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    index.select("List1", 3);
    rf::Page *page = rf::pages().byName("Form3202New");
    EXPECT_TRUE(rf::pages().isBuilt("Form3202New"));
    EXPECT_TRUE(page->isShown());
    EXPECT_EQ(page->form().caption().toStdString(),
              "1.2.4    Κατακορυφη κοντη κεραια  με πηνιo φορτισεως καπου στην μεση (Κεραια οχηματων)");
}

} // namespace
