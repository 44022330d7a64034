// The two-frequency dipole with loading coils: worked examples with both
// windings and the coil distance, the messages in their order (the range of
// A told twice, one limit in each title), clearing, and the balun hand-off
// of f1.
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/dipoles/Form141.h"
#include "tests/pages/dipoles/loaded_dipole_cases.h"

#include <array>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using namespace loaded_dipole_cases;

const char *const kF1Message = " Δωσε Συχνοτητα f1 > 0 ";
const char *const kF2Message = "Δωσε Συχνοτητα f2>f1 ";
const char *const kRangeMessage = " Δωσε 71.25 / f2 < Α < 71.25 / f1 ";

using Form141Test = LoadedPageTest<Form141>;

// In the page's order: f1 (Text1), f2 (Text3), A (Text2), d, Y, D, dw (Text4 to Text7).
using Inputs = std::array<const char *, 7>;
const char *const kBoxes[7] = {"Text1", "Text3", "Text2", "Text4", "Text5", "Text6", "Text7"};

const Results kDefaults = {"103.6", "57.4", "5.8", "9.2", "38.9", "62.7", "1.3", "61.9"};

// ---- worked examples ---------------------------------------------------------------------

struct ExampleCase {
    const char *what;
    Inputs inputs;   // inputs[0] == nullptr: the page as opened
    bool spaced;     // p = 2, chosen after typing: computes at once
    const char *B;   // both B labels
    Results expected;
    double ZoB, ZoA, XShort, XOpen;
};

// Worked out independently: B = 0.95 · (300/f2) / 4, then the line sections
// over ground of the height page evaluated at f1, then as on the free-space
// page.
const ExampleCase kExamples[] = {
    {"as opened: 3.78 and 7.05 MHz, A 12 m, p = 1", {}, false, "10.11 m", kDefaults, 535.5059, 454.8692, 551.4917,
     3011.4339},
    {"p = 2 recomputes at once", {}, true, "10.11 m", {"103.6", "91.5", "18.4", "14.7", "38.9", "46.8", "1.1", "83"},
     535.5059, 454.8692, 551.4917, 3011.4339},
    {"1.85 and 3.65 MHz, A 30 m, 2 mm wire, Y 10 m, 6 cm former, 1.2 mm coil wire",
     {"1.85", "3.65", "30", "2", "10", "6", "1.2"}, false, "19.52 m",
     {"62.2", "34.4", "4.2", "6.6", "43.1", "50.8", "1", "84.9"}, 564.5255, 539.8856, 532.6448, 1255.7485},
    {"the same spaced", {"1.85", "3.65", "30", "2", "10", "6", "1.2"}, true, "19.52 m",
     {"62.2", "50.2", "12.2", "9.6", "43.1", "45.7", "1.1", "94.4"}, 564.5255, 539.8856, 532.6448, 1255.7485},
};

TEST_F(Form141Test, WorkedExamples)
{
    eachCase("Form141", kExamples, [&](PageDriver &d, const ExampleCase &c) {
        compute(d, c.inputs, c.spaced, kBoxes);
        EXPECT_EQ(d.caption("Label3").toStdString(), c.B);
        EXPECT_EQ(d.caption("Label4").toStdString(), c.B);
        expectResults(d, c.expected);
        EXPECT_NEAR(ZoB, c.ZoB, 1e-3);
        EXPECT_NEAR(ZoA, c.ZoA, 1e-3);
        EXPECT_NEAR(XShort, c.XShort, 1e-3);
        EXPECT_NEAR(XOpen, c.XOpen, 1e-3);
        EXPECT_TRUE(rftest::messages().shown.empty());
    });
}

TEST_F(Form141Test, OpensWithItsDefaults)
{
    PageDriver d("Form141");
    const char *const defaults[] = {"3.78", "7.05", "12", "1.785", "6", "5", "1"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(d.text(u(kBoxes[i])).toStdString(), defaults[i]);
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_DOUBLE_EQ(page().frequency(), 3.78);
    EXPECT_DOUBLE_EQ(page().frequency2(), 7.05);
    EXPECT_NEAR(page().lamda2(), 300 / 7.05, 1e-12);
    EXPECT_NEAR(LengthB, 10.106383, 1e-6);
}

// ---- messages: the first failing check stops and changes nothing ---------------------------

using MessageCase = loaded_dipole_cases::MessageCase<7>;

const MessageCase kMessages[] = {
    {"f1 0 comes first", {"0", "0", "0", "0", "0", "0", "0"}, kF1Message},
    {"f1 empty", {"", "7.05", "12", "1.785", "6", "5", "1"}, kF1Message},
    {"f2 equal to f1", {"3.78", "3.78", "12", "1.785", "6", "5", "1"}, kF2Message},
    {"f2 below f1", {"7.05", "3.78", "12", "1.785", "6", "5", "1"}, kF2Message},
    {"antenna wire", {"3.78", "7.05", "12", "0", "0", "0", "0"}, kWireMessage},
    {"height before the former", {"3.78", "7.05", "12", "1.785", "0", "0", "1"}, kHeightMessage},
    {"former", {"3.78", "7.05", "12", "1.785", "6", "-5", "0"}, kGroundFormerMessage},
    {"coil wire", {"3.78", "7.05", "12", "1.785", "6", "5", ""}, kCoilWireMessage},
};

TEST_F(Form141Test, MessagesStopTheComputation)
{
    eachCase("Form141", kMessages, [&](PageDriver &d, const MessageCase &c) {
        refuse(d, c.inputs, c.message, kBoxes);
        EXPECT_EQ(d.caption("Label3").toStdString(), "10.11 m");
        expectResults(d, kDefaults);
        EXPECT_DOUBLE_EQ(page().frequency(), rf::val(u(c.inputs[0])));
    });
}

// A outside 71.25/f2 < A < 71.25/f1: the same text twice, the upper limit in
// the first title, the lower one in the second; nothing is computed.
TEST_F(Form141Test, LengthOutOfRangeIsToldTwice)
{
    const struct {
        const char *what;
        const char *f1, *f2, *A;
        const char *upper, *lower;
    } cases[] = {
        {"A = 20 m with the defaults", "3.78", "7.05", "20", "18.85 m >A", "10.11 m <A"},
        {"A too short", "3.78", "7.05", "10", "18.85 m >A", "10.11 m <A"},
        {"A exactly 71.25/f2: the coils at the ends", "3.78", "7.125", "10", "18.85 m >A", "10.00 m <A"},
        {"A negative", "1.85", "3.65", "-30", "38.51 m >A", "19.52 m <A"},
    };
    eachCase("Form141", cases, [&](PageDriver &d, const auto &c) {
        d.type("Text1", u(c.f1));
        d.type("Text3", u(c.f2));
        d.type("Text2", u(c.A));
        const size_t before = rftest::messages().shown.size();
        rftest::expectMessage(u(c.upper), u(kRangeMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
        rftest::expectMessage(u(c.lower), u(kRangeMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size(), before + 2);
        EXPECT_EQ(d.caption("Label3").toStdString(), "10.11 m");
        expectResults(d, kDefaults);
    });
}

TEST_F(Form141Test, ClearEmptiesTheResultsOnly)
{
    PageDriver d("Form141");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label3").toStdString(), "");
    EXPECT_EQ(d.caption("Label4").toStdString(), "");
    expectResults(d, {"", "", "", "", "", "", "", ""});
    EXPECT_EQ(d.text("Text1").toStdString(), "3.78");
    EXPECT_EQ(d.text("Text2").toStdString(), "12");
    EXPECT_TRUE(d.value("Option1"));
    d.press("Command1");
    EXPECT_EQ(d.caption("Label4").toStdString(), "10.11 m");
    expectResults(d, kDefaults);
}

// ---- the balun hand-off ------------------------------------------------------------------------

TEST_F(Form141Test, BalunHandOffPassesTheLastF1)
{
    const struct {
        const char *what;
        const char *typed;
        bool press;
        bool clear;
        const char *handed;
    } cases[] = {
        {"after opening", nullptr, false, false, "3.78"},
        {"computed", "3.6", true, false, "3.6"},
        {"typed but not computed", "3.6", false, false, "3.78"},
        {"after clearing", "3.6", true, true, "3.6"},
    };
    eachCase("Form141", cases, [&](PageDriver &d, const auto &c) {
        typeAndPress(d, c.typed, c.press);
        if (c.clear)
            d.press("Command2");
        Freq = 99;
        d.menu("mnuCurrentBalUnItem");
        expectBalunHandOff(c.handed);
        EXPECT_DOUBLE_EQ(Freq, rf::val(u(c.handed)));
    });
}

// The longest dipole the page takes (A just under 71.25/f1), of a very thick
// conductor close to the ground, needs a small negative reactance at f1: the
// winding library finds no winding and says so. The three winding labels
// are emptied rather than left with the last coil's winding.
TEST_F(Form141Test, NoWindingForASmallNegativeInductance)
{
    PageDriver d("Form141");
    ASSERT_EQ(d.caption("Label30").toStdString(), kDefaults[1]);   // a winding on screen
    CoilN = 12.5;   // what the library holds from an earlier winding
    typeInputs(d, Inputs{"3.78", "7.05", "18.848", "3000", "0.2", "5", "1"}, kBoxes);
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ Δ<0"), u("Μη αποδεκτο αποτελεσμα , Αλλαξε την τελευταια εισαγωγη"),
                          rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press("Command1");
    expectResults(d, {"-0.6", "", "", "", "65.7", "65.6", "1.3", "100.2"});
    EXPECT_DOUBLE_EQ(CoilN, 12.5);
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
}


} // namespace
