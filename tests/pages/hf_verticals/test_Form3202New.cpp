// The mobile whips with a loading coil: along the whip (Form3202New) and at
// its base (Form3202NewBaseLoading). What both do runs once over a table of
// each page's data: the checks in their order, the refused negative ground
// loss, the coil hand-offs to the solenoid page, the refused matching-coil
// menu and the chapter index. Then each page's own: the worked examples in the
// three matching modes, start-up, limits, the failing match, the fault inside
// the matching step, the Q options and the clear button; the coil position of
// the centre-loaded whip.
#include "lib/module1.h"
#include "platform/dispatch.h"
#include "tests/pages/hf_verticals/vertical_test_support.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using rftest::PageDriver;
using namespace vertical_test;

namespace mobile_whips {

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


// ---- what both whips do: one table of each page's data ---------------------------------------

// A check that stops a run: the boxes typed, the title and message shown, and
// the wavelength (Label5) the run has written by then.
struct CheckCase {
    const char *what;
    std::vector<const char *> inputs;
    const char *title, *message;
    const char *wavelength;
};

// A coil handed to the solenoid page: what hands it, in which matching mode,
// and the caption handed over.
struct HandOffCase {
    const char *trigger;
    const char *mode;
    const char *shown;
};

struct WhipPage {
    const char *form;
    std::vector<const char *> boxes;      // the input boxes in the order of `defaults` and the checks
    std::vector<const char *> defaults;   // what the page opens with
    bool typeDefaultsBeforeChecks;
    std::vector<CheckCase> checks;
    std::vector<HandOffCase> handOffs;
    const char *matchingCoilMenu;
    std::vector<bool> earlierCoilDesign;   // with and/or without a coil design before the refused menu
    int indexRow;
    const char *caption;
};

void typeInto(PageDriver &d, const std::vector<const char *> &boxes, const std::vector<const char *> &in)
{
    ASSERT_EQ(boxes.size(), in.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        d.type(u(boxes[i]), u(in[i]));
}

const WhipPage kCentreLoaded{
    .form = "Form3202New",
    .boxes = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"},   // f, d1, H1, d2, H2, Z0, Q, Rg
    .defaults = {"3.7", "10", "1.5", "2", "1", "50", "150", "10"},
    .typeDefaultsBeforeChecks = true,
    .checks =
        {
            {"everything wrong: the frequency first", {"0", "0", "0", "0", "0", "0", "0", "-1"}, kTitle,
             kFrequencyMessage, ""},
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
        },
    .handOffs =
        {
            {"Image1", "Option3", "217.78 μΗ"},
            {"Label1", "Option3", "217.78 μΗ"},
            {"mnuNItem", "Option3", "217.78 μΗ"},
            {"Label1", "Option1", "217.05 μΗ"},
            {"Image3", "Option1", "5.62 μΗ"},
            {"Label3", "Option1", "5.62 μΗ"},
            {"mnuNmItem", "Option1", "5.62 μΗ"},
        },
    .matchingCoilMenu = "mnuNmItem",
    .earlierCoilDesign = {true},
    .indexRow = 3,
    .caption = "1.2.4    Κατακορυφη κοντη κεραια  με πηνιo φορτισεως καπου στην μεση (Κεραια οχηματων)",
};

const WhipPage kBaseLoaded{
    .form = "Form3202NewBaseLoading",
    .boxes = {"Text1", "Text2", "Text3", "Text6", "Text7", "Text8"},   // f, d, h, Z0, Q, Rg
    .defaults = {"1.83", "250", "24", "50", "150", "10"},
    .typeDefaultsBeforeChecks = false,
    .checks =
        {
            {"everything wrong: the frequency first", {"", "0", "0", "0", "0", "-1"}, kTitle, kFrequencyMessage, ""},
            {"d 0, λ already written", {"7.1", "0", "1.5", "50", "150", "10"}, kTitle,
             " Δωστε διαμετρο  μαστιγιου  d1 > 0 ", "42.25 m"},
            {"h negative", {"1.83", "250", "-24", "50", "150", "10"}, kTitle, " Δωστε υψος  μαστιγιου  h > 0 ",
             "163.93 m"},
            {"Z0 empty", {"1.83", "250", "24", "", "150", "10"}, kTitle, kCableMessage, "163.93 m"},
            {"Q 0", {"1.83", "250", "24", "50", "0", "10"}, kTitle, kQMessage, "163.93 m"},
            {"Rg negative", {"1.83", "250", "24", "50", "150", "-5"}, kTitle, kGroundMessage, "163.93 m"},
            {"Rg negative before the height", {"1.83", "250", "40", "50", "150", "-0.01"}, kTitle, kGroundMessage,
             "163.93 m"},
            {"h over 71.25/f", {"1.83", "250", "38.94", "50", "150", "10"}, "38.93 μετρα >= h",
             " Αλλαξτε το υψος h.   Πρεπει h < λ/4) ", "163.93 m"},
        },
    .handOffs =
        {
            {"Image1", "Option3", "19.68 μΗ"},
            {"Label1", "Option3", "19.68 μΗ"},
            {"mnuPinioFortisewsItem", "Option3", "19.68 μΗ"},
            {"Label1", "Option2", "21.82 μΗ"},
            {"Image3", "Option1", "3.60 μΗ"},
            {"Label3", "Option1", "3.60 μΗ"},
            {"mnuPinioProsarmogisItem", "Option1", "3.60 μΗ"},
        },
    .matchingCoilMenu = "mnuPinioProsarmogisItem",
    .earlierCoilDesign = {false, true},
    .indexRow = 4,
    .caption = "1.2.5   Κατακορυφη κοντη κεραια  με πηνιo φορτισεως στην βαση της κεραιας (Κεραια οχηματων)",
};

// The page in a test's name and in its messages.
void PrintTo(const WhipPage *p, std::ostream *os) { *os << p->form; }

class MobileWhipTest : public ::testing::TestWithParam<const WhipPage *> {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
    static const WhipPage &page() { return *GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Whips, MobileWhipTest, ::testing::Values(&kCentreLoaded, &kBaseLoaded),
                         [](const auto &instance) { return std::string(instance.param->form); });

// The checks in their order: the first failure stops the run; what a
// stopped run leaves alone stays empty.
TEST_P(MobileWhipTest, ChecksStopAtTheFirstFailure)
{
    for (const CheckCase &c : page().checks) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d(u(page().form));
        if (page().typeDefaultsBeforeChecks)
            typeInto(d, page().boxes, page().defaults);
        d.press("Command2");
        rftest::expectMessage(u(c.title), u(c.message));
        typeInto(d, page().boxes, c.inputs);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label5").toStdString(), c.wavelength);
        for (const char *l : {"Label1", "Label2", "Label4", "Label6", "Label8", "Label11"})
            EXPECT_TRUE(d.caption(u(l)).isEmpty()) << l;
    }
}

// Rg −5 would show η4 116.13 % (η 1.80 % on the centre-loaded whip, 163.61 %
// on the base-loaded one): refused instead, in every mode; the results stay.
TEST_P(MobileWhipTest, NegativeGroundLossIsRefused)
{
    for (const char *mode : {"Option3", "Option1", "Option2"}) {
        SCOPED_TRACE(mode);
        rftest::resetPages();
        PageDriver d(u(page().form));
        d.choose(u(mode));
        const auto before = captions(d, kResultLabels);
        d.type("Text8", "-5");
        rftest::expectMessage(u(kTitle), u(kGroundMessage));
        d.press("Command1");
        EXPECT_EQ(captions(d, kResultLabels), before);
    }
}

TEST_P(MobileWhipTest, CoilHandOffsToClosedAndOpenSolenoidPage)
{
    for (bool open : {false, true})
        for (const HandOffCase &c : page().handOffs) {
            SCOPED_TRACE(testing::Message() << c.trigger << " " << c.mode << (open ? " open" : " closed"));
            rftest::resetPages();
            if (open)
                openSolenoidPageWithOwnValues();
            PageDriver d(u(page().form));
            d.choose(u(c.mode));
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
TEST_P(MobileWhipTest, MatchingCoilMenuRefusesWithoutCoilMatching)
{
    for (bool earlierCoil : page().earlierCoilDesign)
        for (const char *mode : {"Option3", "Option2"}) {
            SCOPED_TRACE(testing::Message() << mode << (earlierCoil ? " after a coil design" : ""));
            rftest::resetPages();
            PageDriver d(u(page().form));
            if (earlierCoil)
                d.choose("Option1");
            d.choose(u(mode));
            rftest::expectMessage(u(kTitle), u(kNoMatchingCoil));
            d.menu(u(page().matchingCoilMenu));
            EXPECT_FALSE(rf::pages().byName("Form11")->isLoaded());
        }
}

TEST_P(MobileWhipTest, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    index.select("List1", page().indexRow);
    rf::Page *p = rf::pages().byName(u(page().form));
    EXPECT_TRUE(rf::pages().isBuilt(u(page().form)));
    EXPECT_TRUE(p->isShown());
    EXPECT_EQ(p->form().caption().toStdString(), page().caption);
}


// ---- the centre-loaded whip alone ----------------------------------------------------------

const std::array<const char *, 8> kDefaults = {"3.7", "10", "1.5", "2", "1", "50", "150", "10"};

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


// ---- the base-loaded whip alone ------------------------------------------------------------

class Form3202NewBaseLoadingTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// f, d, h, Z0, Q, Rg.
using BaseInputs = std::array<const char *, 6>;
void typeBase(PageDriver &d, const BaseInputs &in)
{
    const char *boxes[] = {"Text1", "Text2", "Text3", "Text6", "Text7", "Text8"};
    for (int i = 0; i < 6; ++i)
        d.type(u(boxes[i]), u(in[size_t(i)]));
}

const BaseInputs kBaseDefaults = {"1.83", "250", "24", "50", "150", "10"};

// ---- worked examples ---------------------------------------------------------------------

struct ExampleCase {
    const char *what;
    BaseInputs inputs;
    const char *option;
    // Label5, Label1, Label6, Label8, Label4, Label2, Label11, and the matching
    // element's label (Label3 or Label7) with its value.
    const char *lamda, *L, *X, *Rrad, *R, *eta, *eta4;
    const char *matchingLabel, *matching;
    const char *frame2;
};

const ExampleCase kExamples[] = {
    {"start values, tuner", kBaseDefaults, "Option3", "163.93 m", "19.68 μΗ", "226.25 Ω", "8.98 Ω", "20.49 Ω", "43.83 %",
     "78.26 %", nullptr, nullptr, "Tuner"},
    {"start values, coil", kBaseDefaults, "Option1", "163.93 m", "17.53 μΗ", "226.25 Ω", "8.98 Ω", "20.32 Ω", "43.83 %",
     "78.26 %", "Label3", "3.60 μΗ", ""},
    {"start values, capacitor", kBaseDefaults, "Option2", "163.93 m", "21.82 μΗ", "226.25 Ω", "8.98 Ω", "20.65 Ω",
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
    for (const ExampleCase &c : kExamples) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3202NewBaseLoading");
        typeBase(d, c.inputs);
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
        const bool coil = QByteArray(c.option) == "Option1", capacitor = QByteArray(c.option) == "Option2";
        EXPECT_EQ(d.visible("Frame15"), coil);
        EXPECT_EQ(d.visible("Image3"), coil);
        EXPECT_EQ(d.visible("Frame14"), capacitor);
        EXPECT_EQ(d.visible("Image2"), capacitor);
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
}

TEST_F(Form3202NewBaseLoadingTest, StartUp)
{
    PageDriver d("Form3202NewBaseLoading");
    const char *boxes[] = {"Text1", "Text2", "Text3", "Text6", "Text7", "Text8"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.text(u(boxes[i])).toStdString(), kBaseDefaults[size_t(i)]);
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_FALSE(d.visible("Frame14"));
    EXPECT_FALSE(d.visible("Frame15"));
    EXPECT_EQ(d.caption("Label9").toStdString(), "- J");
    expectCoilLinks(d, {"Label1", "Label3", "Image1", "Image3"});
    EXPECT_DOUBLE_EQ(Freq, 1.83);
    EXPECT_DOUBLE_EQ(Zo, 50);
}

// Rg 60 puts the base resistance above Z0: neither shunt element can match.
// The advice is shown; what the run wrote before the matching step is new,
// the coil, the matching element and η4 keep their values.
TEST_F(Form3202NewBaseLoadingTest, MatchingFailsWithAHighGroundLoss)
{
    for (const char *mode : {"Option1", "Option2"}) {
        SCOPED_TRACE(mode);
        rftest::resetPages();
        rftest::messages().shown.clear();
        PageDriver d("Form3202NewBaseLoading");
        d.choose(u(mode));
        const auto kept = captions(d, {"Label1", "Label3", "Label7", "Label11"});
        typeBase(d, {"7.1", "10", "1.5", "50", "150", "60"});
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
        EXPECT_EQ(rftest::messages().shown.size(), 2u);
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
    typeBase(d, kBaseDefaults);
    d.type("Text8", "0");
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.caption("Label11").toStdString(), "100.00 %");
}

// A Q of 10³⁰⁰ passes the check but overflows the matching quadratic: the
// common fault message, once; the run's earlier labels are new, the
// coil, the matching coil and η4 keep their values.
TEST_F(Form3202NewBaseLoadingTest, FaultInsideTheMatchingStep)
{
    PageDriver d("Form3202NewBaseLoading");
    d.choose("Option1");
    const auto kept = captions(d, {"Label1", "Label3", "Label11"});
    d.type("Text7", "1e300");
    d.type("Text8", "20");
    rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(d.caption("Label4").toStdString(), "28.98 Ω");
    EXPECT_EQ(captions(d, {"Label1", "Label3", "Label11"}), kept);
}

TEST_F(Form3202NewBaseLoadingTest, QOptionsAndClear)
{
    PageDriver d("Form3202NewBaseLoading");
    d.choose("Option5");
    EXPECT_EQ(d.text("Text7").toStdString(), "300");
    EXPECT_EQ(d.caption("Label4").toStdString(), "19.74 Ω");
    d.press("Command2");
    for (const auto &[label, caption] : captions(d, kResultLabels))
        EXPECT_TRUE(caption.isEmpty()) << label.toStdString();
    EXPECT_EQ(d.caption("Label9").toStdString(), "- J");
    // "Αλλο" empties the box without computing.
    d.choose("Option6");
    EXPECT_TRUE(d.text("Text7").isEmpty());
    EXPECT_TRUE(d.caption("Label5").isEmpty());
    rftest::expectMessage(u(kTitle), u(kQMessage));
    d.press("Command1");
}

} // namespace mobile_whips
