// The short dipole with loading coils above ground: worked examples with both
// windings and the line sections behind them, the messages in their order
// with the refusal of a coil at or behind the feed point, a very high dipole,
// and the balun hand-off.
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/dipoles/Form140.h"
#include "tests/pages/dipoles/loaded_dipole_cases.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using namespace loaded_dipole_cases;

using Form140Test = LoadedPageTest<Form140>;

// f, A, B, d, Y, D, dw: Text1 to Text7.
using Inputs = std::array<const char *, 7>;

const Results kDefaults = {"213.3", "102.8", "10.4", "16.5", "3.3", "51", "1", "6.4"};

// ---- worked examples ---------------------------------------------------------------------

struct Sections {
    double ZoB, ZoA, XShort, XOpen;
};

struct ExampleCase {
    const char *what;
    Inputs inputs;   // inputs[0] == nullptr: the page as opened
    bool spaced;     // p = 2, chosen after typing: computes at once
    Results expected;
    Sections sections;
};

// Worked out independently: the section impedances 60·ln(2000·l·√q/d) with
// q = (s − 1)/(s + 1), s = √((4Y/l)² + 1), the shorted and open line
// reactances, the coil XL = XOpen − XShort, then as on the free-space page.
const Sections kDefaultSections = {505.4440, 505.4440, 99.1092, 2577.6985};
const Sections kOtherSections = {520.7728, 527.3104, 303.5839, 765.5228};
const ExampleCase kExamples[] = {
    {"as opened: 1.849 MHz, Y 6 m, p = 1", {}, false, kDefaults, kDefaultSections},
    {"p = 2 recomputes at once: L and radiation stay", {}, true,
     {"213.3", "177.9", "35.7", "28.5", "3.3", "19.2", "2.6", "17"}, kDefaultSections},
    {"3.6 MHz, A 15 m, B 7 m, 2 mm wire, Y 10 m, 6 cm former, 1.2 mm coil wire",
     {"3.6", "15", "7", "2", "10", "6", "1.2"}, false, {"20.4", "16.4", "2.1", "3.1", "33.9", "40.8", "1.2", "83.1"},
     kOtherSections},
    {"the same spaced", {"3.6", "15", "7", "2", "10", "6", "1.2"}, true,
     {"20.4", "20.9", "5.1", "4", "33.9", "36.2", "1.4", "93.6"}, kOtherSections},
};

TEST_F(Form140Test, WorkedExamples)
{
    eachCase("Form140", kExamples, [&](PageDriver &d, const ExampleCase &c) {
        compute(d, c.inputs, c.spaced);
        expectResults(d, c.expected);
        EXPECT_NEAR(ZoB, c.sections.ZoB, 1e-3);
        EXPECT_NEAR(ZoA, c.sections.ZoA, 1e-3);
        EXPECT_NEAR(XShort, c.sections.XShort, 1e-3);
        EXPECT_NEAR(XOpen, c.sections.XOpen, 1e-3);
        EXPECT_NEAR(XLoad, c.sections.XOpen - c.sections.XShort, 2e-3);
        EXPECT_TRUE(rftest::messages().shown.empty());
    });
}

TEST_F(Form140Test, OpensWithItsDefaults)
{
    PageDriver d("Form140");
    const char *const defaults[] = {"1.849", "10", "5", "1.785", "6", "5", "1"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(d.text(QStringLiteral("Text%1").arg(1 + i)).toStdString(), defaults[i]);
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_DOUBLE_EQ(page().height(), 6);
    EXPECT_DOUBLE_EQ(page().frequency(), 1.849);
    EXPECT_DOUBLE_EQ(CoilD, 5);   // the winding widened a copy
}

// High above ground the image wire no longer matters: both sections tend to
// the free-wire value 60·ln(2000·l/d).
TEST_F(Form140Test, VeryHighDipoleApproachesTheFreeWire)
{
    PageDriver d("Form140");
    d.type("Text5", "1000000");
    d.press("Command1");
    const double freeWire = 60 * std::log(2000 * 5 / 1.785);
    EXPECT_NEAR(ZoB, freeWire, 1e-3);
    EXPECT_NEAR(ZoA, freeWire, 1e-3);
    EXPECT_LT(ZoB, freeWire);
}

// ---- messages: the first failing check stops and changes nothing ---------------------------

using MessageCase = loaded_dipole_cases::MessageCase<7>;

const MessageCase kMessages[] = {
    {"frequency 0 comes first", {"0", "-1", "-2", "0", "0", "0", "0"}, kFrequencyMessage},
    {"frequency empty", {"", "10", "5", "1.785", "6", "5", "1"}, kFrequencyMessage},
    {"A equal to λ/4", {"1.5", "50", "5", "1.785", "6", "5", "1"}, kQuarterMessage},
    {"B equal to A", {"1.849", "10", "10", "1.785", "6", "5", "1"}, kBBelowAMessage},
    // A coil at or behind the feed point leaves no inner line section.
    {"B = 0", {"1.849", "10", "0", "1.785", "6", "5", "1"}, kBPositiveMessage},
    {"B negative", {"1.849", "10", "-3", "1.785", "6", "5", "1"}, kBPositiveMessage},
    {"A and B negative", {"1.849", "-2", "-3", "1.785", "6", "5", "1"}, kBPositiveMessage},
    {"antenna wire before height", {"1.849", "10", "5", "0", "0", "5", "1"}, kWireMessage},
    {"height 0, before the former", {"1.849", "10", "5", "1.785", "0", "0", "1"}, kHeightMessage},
    {"height negative", {"1.849", "10", "5", "1.785", "-6", "5", "1"}, kHeightMessage},
    {"former 0", {"1.849", "10", "5", "1.785", "6", "0", "0"}, kGroundFormerMessage},
    {"coil wire 0", {"1.849", "10", "5", "1.785", "6", "5", "0"}, kCoilWireMessage},
};

TEST_F(Form140Test, MessagesStopTheComputation)
{
    eachCase("Form140", kMessages, [&](PageDriver &d, const MessageCase &c) {
        refuse(d, c.inputs, c.message);
        expectResults(d, kDefaults);
        EXPECT_DOUBLE_EQ(page().frequency(), rf::val(u(c.inputs[0])));
    });
}

// ---- the balun hand-off ------------------------------------------------------------------------

TEST_F(Form140Test, BalunHandOffPassesTheLastFrequency)
{
    const struct {
        const char *what;
        const char *typed;
        bool press;
        const char *handed;
    } cases[] = {
        {"after opening", nullptr, false, "1.849"},
        {"computed at 3.6 MHz", "3.6", true, "3.6"},
        {"typed but not computed", "3.6", false, "1.849"},
    };
    eachCase("Form140", cases, [&](PageDriver &d, const auto &c) {
        typeAndPress(d, c.typed, c.press);
        PageDriver("Form130");   // computes 1.849 MHz into the shared Freq
        Freq = 99;
        d.menu("mnuCurrentBalUnItem");
        expectBalunHandOff(c.handed);
        EXPECT_DOUBLE_EQ(Freq, rf::val(u(c.handed)));
    });
}

// A dipole a little longer than resonance needs a small negative reactance:
// the winding library finds no winding and says so. The three winding
// labels are emptied rather than left with the last coil's winding; L and
// the other results are those of this dipole.
TEST_F(Form140Test, NoWindingForASmallNegativeInductance)
{
    PageDriver d("Form140");
    ASSERT_EQ(d.caption("Label30").toStdString(), kDefaults[1]);   // a winding on screen
    CoilN = 12.5;   // what the library holds from an earlier winding
    typeInputs(d, Inputs{"1.849", "40.3", "35", "1.785", "10", "5", "1"});
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ Δ<0"), u("Μη αποδεκτο αποτελεσμα , Αλλαξε την τελευταια εισαγωγη"),
                          rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press("Command1");
    expectResults(d, {"-18.7", "", "", "", "72.9", "72.7", "1.5", "100.3"});
    EXPECT_DOUBLE_EQ(CoilN, 12.5);
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
}


} // namespace
