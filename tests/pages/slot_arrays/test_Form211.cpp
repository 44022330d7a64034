// The slotted guide with slanted slots: the worked example with its
// unrounded values, the parameter u checked before all else, the count and
// slot-fit checks, the computed narrow side with its probe-fit check and its
// faulting root, clear and refill.
#include "pages/slot_arrays/Form211.h"
#include "tests/pages/slot_arrays/slot_guide_cases.h"

using namespace slot_guide_cases;
using rftest::PageDriver;

namespace {

// The half guide wavelength caption, shared by seven labels of the default design.
const char *const kHalfG = "7.94 cm=λg/2";
// The guide wavelength over u: 15.88 cm / 15 = 1.06 cm, where u = 15 is the start-up Text6. Seven
// labels show it.
const char *const kUthG = "1.06 cm=λg/u";
const Captions kDefaults = joined(kGuideDefaults, {
    {"Label30", "3.97 cm=λg/4"}, {"Label15", "13.8 dbi"},      {"Label10", "6.07 cm"},   {"Label23", "6.94 mm"},
    {"Label1", kHalfG},          {"Label2", kHalfG},           {"Label3", kHalfG},       {"Label4", kHalfG},
    {"Label44", kHalfG},         {"Label45", kHalfG},          {"Label46", kHalfG},      {"Label5", kUthG},
    {"Label35", kUthG},          {"Label36", kUthG},           {"Label37", kUthG},       {"Label38", kUthG},
    {"Label39", kUthG},          {"Label40", kUthG},           {"Label43", "3.97 cm=λg/4"},
    {"Label9", "1.99 cm=λg/8"},  {"Label6", "11.91 cm=3λg/4"}, {"Label8", "10.00 cm"},   {"Label7", "48.84 cm"},
    {"Label28", "90 μρς"},       {"Label29", "14.6 μρς"},      {"Label19", "5.00 cm"},
});
// Start-up texts of the input boxes. Text6 holds u, the parameter checked first.
const Captions kBoxes = {{"Text1", "2412"}, {"Text2", "8"}, {"Text3", "10"}, {"Text5", "2"}, {"Text6", "15"}};
// Shown when the computed narrow side is below the probe height.
const char *const kProbeFit = " αλλαξτε την πλευρα α ";

class Form211Test : public rftest::PageTest {};

TEST_F(Form211Test, OpensWithTheWorkedExample)
{
    // Zeroed so the checks below prove that opening the page wrote LengthA and CoilL.
    LengthA = CoilL = 0;
    PageDriver d("Form211");
    EXPECT_EQ(d.form().caption(), u("1.6.16  Σχισμοκεραια  (Slot Antenna) με Λοξες τις σχισμες , κατακορυφη πολωση"));
    for (const auto &[box, text] : kBoxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    EXPECT_EQ(d.control(u("Text2")).widget()->toolTip(),
              u("\" Δωστε αρτιο πληθος σχισμων  N= (2,4,6,8,10,12,14,16... \""));
    EXPECT_EQ(d.control(u("Text3")).widget()->toolTip(), u("Δωστε το εσωτερικο μηκος της μεγαλης πλευρας σε cm"));
    expectCaptions(d, kDefaults);
    EXPECT_EQ(LengthA, 10);

    // The cast holds because this driver opened Form211. It gives access to the unrounded values
    // behind the labels.
    const Form211::Values &v = static_cast<Form211 &>(d.page()).values();
    // b = 5.00304 is the figure Label19 shows as 5.00 cm; Ltot is the 48.84 cm of Label7.
    expectUnrounded({{v.Lx, 36.92728}, {v.G, 13.75693}, {v.Ltot, 48.83931}, {v.thetaV, 14.59140}, {v.b, 5.00304}});
    // CoilL receives the same total length as Ltot.
    EXPECT_NEAR(CoilL, 48.83931, 5e-6);
}

// Entry 15 of the microwave index opens this page, showing the computed narrow side in Label19.
TEST_F(Form211Test, OpensFromTheMicrowaveIndex) { expectOpensFromIndex("Form211", 15, "Label19", "5.00 cm"); }

// Here the gain sits in Label15, so the shared guide checks watch that label.
TEST_F(Form211Test, GuideAndProbeChecks) { expectGuideChecks("Form211", "Label15"); }

TEST_F(Form211Test, TheParameterUIsCheckedFirst)
{
    // One value of u and of f. Also whether the u check must refuse it, and the narrow side then
    // expected.
    struct Case {
        const char *u, *f;
        bool refused;
        const char *b;
    };
    // u = 3.9 and u = 50.1 are refused even with f empty. That only works if u is checked before
    // the frequency. The bounds 4 and 50 are accepted, and b moves from 5.74 cm to 4.73 cm.
    const Case cases[] = {
        {"3.9", "", true, ""},   {"50.1", "", true, ""},   {"3.9", "2412", true, ""},
        {"4", "2412", false, "5.74 cm"}, {"50", "2412", false, "4.73 cm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.u) + " / " + c.f);
        PageDriver d("Form211");
        // The " Δωστε 4<=u<=50 " message is expected only for a refused u. An accepted case must
        // show no message at all.
        typeClearAndPress(d, {{"Text6", u(c.u)}, {"Text1", u(c.f)}}, c.refused ? " Δωστε 4<=u<=50 " : nullptr);
        // A refused press writes nothing, so Label12 stays empty after the clear. An accepted one
        // fills it.
        EXPECT_TRUE(d.caption(u("Label12")).isEmpty() == c.refused);
        EXPECT_EQ(d.caption(u("Label19")).toStdString(), c.b);
        rftest::resetPages();
    }
}

TEST_F(Form211Test, CountAndSlotFitChecks)
{
    struct Case {
        const char *what, *N, *a, *message;   // no message when null
        const char *gain, *slot;              // "" where the press ends before it
    };
    // N = 1 stops before the gain and the slot. An odd N = 3 passes with 9.7 dbi and a 6.20 cm
    // slot. With a = 6.23 cm the gain is written and the press then stops, leaving the slot label
    // empty.
    const Case cases[] = {
        {"N = 1", "1", "10", kAtLeastTwo, "", ""},
        {"odd N = 3", "3", "10", nullptr, "9.7 dbi", "6.20 cm"},
        {"slot longer than a", "2", "6.23", kSlotFit, "19.2 dbi", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PageDriver d("Form211");
        typeClearAndPress(d, {{"Text2", u(c.N)}, {"Text3", u(c.a)}}, c.message);
        // Label15 is the gain and Label10 the slot length in this page's layout.
        EXPECT_EQ(d.caption(u("Label15")).toStdString(), c.gain);
        EXPECT_EQ(d.caption(u("Label10")).toStdString(), c.slot);
        rftest::resetPages();
    }
}

TEST_F(Form211Test, ANarrowSideBelowTheProbeHeightIsToldAfterAllResults)
{
    PageDriver d("Form211");
    // A 7 cm broad side makes the computed narrow side 1.55 cm, below the 2.70 cm probe height.
    d.type(u("Text3"), u("7"));
    // Clearing first empties every result, so the non-empty checks below can only pass if this
    // press wrote them.
    d.press(u("Command2"));
    expectInfo(kProbeFit);
    d.press(u("Command1"));
    // The probe-fit message is the only one shown.
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    // Every default label is filled again, so the probe-fit message comes after all results are
    // written.
    for (const auto &[label, text] : kDefaults)
        EXPECT_FALSE(d.caption(u(label)).isEmpty()) << label;
    // The narrow side is shown even though it fails the comparison with the probe height in
    // Label16.
    expectCaptions(d, {{"Label19", "1.55 cm"}, {"Label16", "2.70 cm"}});
}

TEST_F(Form211Test, AFaultingNarrowSideIsEmptiedAndNotCompared)
{
    // The press before leaves b = 1.55 cm, below the probe height.
    PageDriver d("Form211");
    // This first press exists only to leave the short b behind.
    d.type(u("Text3"), u("7"));
    expectInfo(kProbeFit);
    d.press(u("Command1"));
    // a = 6.5 cm: the slot is shorter than its rise across the wall; the
    // earlier b is not compared again.
    d.type(u("Text3"), u("6.5"));
    // The fault message is registered for the second press.
    expectInfo(kFault);
    // Empties the log of shown messages, so the count below covers only the second press.
    rftest::messages().shown.clear();
    d.press(u("Command1"));
    // A single message: the fault. The probe-fit message does not come a second time.
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    // The faulted narrow side is emptied, not left at 1.55 cm.
    EXPECT_TRUE(d.caption(u("Label19")).isEmpty());
    // The stored b is emptied as well as its label.
    EXPECT_FALSE(static_cast<Form211 &>(d.page()).values().b.has_value());
    // These labels show the second press's own values: 131.48 cm and 5.4 μρς, not the defaults.
    expectCaptions(d, {{"Label7", "131.48 cm"}, {"Label29", "5.4 μρς"}});
}

TEST_F(Form211Test, ClearEmptiesTheResultsAndActivationRefillsThem)
{
    // Clear must empty the results; activation must refill kDefaults and leave the boxes as in
    // kBoxes.
    expectClearAndRefill("Form211", kDefaults, kBoxes);
}

} // namespace
