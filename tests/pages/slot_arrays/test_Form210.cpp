// The slotted guide with transverse slots: the worked example, the count
// and slot-fit checks, the labels a stopped press leaves, clear and refill.
#include "pages/slot_arrays/Form210.h"
#include "tests/pages/slot_arrays/slot_guide_cases.h"

using namespace slot_guide_cases;
using rftest::PageDriver;

namespace {

// Expected captions of the worked example: the shared kGuideDefaults joined with this page's own
// labels. The opening test and the clear-and-refill test both check against it.
const Captions kDefaults = joined(kGuideDefaults, {
    {"Label19", "11.7 dbi"},    {"Label15", "6.07 cm"},     {"Label23", "3.04 cm"},
    {"Label9", "1.96 cm"},      {"Label10", "6.94 mm"},     {"Label1", "7.94 cm=λg/2"},
    {"Label2", "15.88 cm=λg"},  {"Label3", "15.88 cm=λg"},  {"Label4", "15.88 cm=λg"},
    {"Label5", "15.88 cm=λg"},  {"Label6", "3.97 cm=λg/4"}, {"Label7", "222.36 cm=1.75 N λg"},
    {"Label8", "10.00 cm"},     {"Label28", "90 μρς"},      {"Label29", "9.9 μρς"},
});

// A fixture with nothing of its own. Each test gets the setup and teardown of rftest::PageTest.
class Form210Test : public rftest::PageTest {};

TEST_F(Form210Test, OpensWithTheWorkedExample)
{
    // Zeroes the shared lengths before the page opens, so the checks at the end can only pass if
    // opening the page wrote them.
    LengthA = LengthB = CoilL = 0;
    PageDriver d("Form210");
    EXPECT_EQ(d.form().caption(), u("1.6.15  Σχισμοκεραια  (Slot Antenna) με κατακορυφη πολωση"));
    // The box name is streamed into the failure output, so a wrong start-up text names its box.
    for (const auto &[box, text] : kBroadWallBoxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    // The count's tooltip carries its quotation marks.
    EXPECT_EQ(d.control(u("Text2")).widget()->toolTip(),
              u("\" Δωστε αρτιο πληθος σχισμων  N= (2,4,6,8,10,12,14,16... \""));
    EXPECT_EQ(d.control(u("Text4")).widget()->toolTip(), u("Δωστε το εσωτερικο μηκος της μικρης πλευρας σε cm"));
    expectCaptions(d, kDefaults);
    EXPECT_EQ(LengthA, 10);
    EXPECT_EQ(LengthB, 4);
    // The unrounded coil length, 222.35784 ± 5e-5, is the figure Label7 shows rounded as 222.36
    // cm.
    EXPECT_NEAR(CoilL, 222.35784, 5e-5);
}

// Entry 14 of the microwave index must open this page already computed, with the worked example's
// 11.7 dbi in Label19.
TEST_F(Form210Test, OpensFromTheMicrowaveIndex) { expectOpensFromIndex("Form210", 14, "Label19", "11.7 dbi"); }

// The guide and probe checks shared by the slotted guides; Label19 is the label whose caption
// these checks inspect.
TEST_F(Form210Test, GuideAndProbeChecks) { expectGuideChecks("Form210", "Label19"); }

TEST_F(Form210Test, CountAndSideChecks)
{
    // One bad or edge input typed into one box. The caption then expected in the gain label shows
    // whether the press got that far.
    struct Case {
        const char *what, *box, *text;
        const char *title, *message;   // no message when null
        const char *gain;              // "" when the press ends before it
    };
    // N = 1 and N = -4 are refused before the gain. An odd N = 3 is accepted silently with 6.2
    // dbi. A narrow side of λ/4 is refused. A narrow side equal to the broad side still gives the
    // default 11.7 dbi.
    const Case cases[] = {
        {"N = 1", "Text2", "1", "ΠΡΟΣΟΧΗ ", kAtLeastTwo, ""},
        {"N = -4", "Text2", "-4", "ΠΡΟΣΟΧΗ ", kAtLeastTwo, ""},
        {"odd N = 3", "Text2", "3", nullptr, nullptr, "6.2 dbi"},
        {"b = λ/4", "Text4", nullptr, " Προσοχη ", kNarrow, ""},
        {"b = a", "Text4", "10", nullptr, nullptr, "11.7 dbi"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PageDriver d("Form210");
        // A null text means the narrow side gets a quarter of kLamda, typed as a number. The clear
        // before the press is why an empty gain proves the press stopped before writing it.
        typeClearAndPress(d, {{c.box, c.text ? u(c.text) : typed(kLamda / 4)}}, c.message, c.title);
        EXPECT_EQ(d.caption(u("Label19")).toStdString(), c.gain);
        // Closes every page, so the next case opens a fresh window with the start-up inputs.
        rftest::resetPages();
    }
}

TEST_F(Form210Test, ASlotLongerThanTheBroadSideStopsAfterTheGain)
{
    // a = 6.23 cm passes the side checks, but two slots are 6.25 cm long.
    PageDriver d("Form210");
    // a = 6.23 cm is just short of the 6.25 cm slot length, so only the slot-fit check can stop
    // the press.
    d.type(u("Text3"), u("6.23"));
    d.type(u("Text2"), u("2"));
    // The slot-fit message is registered before the press that must show it.
    expectInfo(kSlotFit);
    d.press(u("Command1"));
    // Only the slot-fit message appears; no check before the gain speaks.
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    // These labels, up to and including the gain, carry the new broad side's values.
    expectCaptions(d, {{"Label12", "12.44 cm"},
                       {"Label34", "12.46 cm"},
                       {"Label33", "2407.7 MHZ"},
                       {"Label14", "208.50 cm"},
                       {"Label6", "52.13 cm=λg/4"},
                       {"Label16", "2.70 cm"},
                       {"Label19", "14.4 dbi"}});
    // From the slot length on, the labels of the previous press stay.
    expectCaptions(d, {{"Label15", "6.07 cm"},
                       {"Label1", "7.94 cm=λg/2"},
                       {"Label2", "15.88 cm=λg"},
                       {"Label5", "15.88 cm=λg"},
                       {"Label9", "1.96 cm"},
                       {"Label23", "3.04 cm"},
                       {"Label7", "222.36 cm=1.75 N λg"},
                       {"Label10", "6.94 mm"},
                       {"Label29", "9.9 μρς"}});
}

TEST_F(Form210Test, ClearEmptiesTheResultsAndActivationRefillsThem)
{
    // Clear must empty the results. Activation must then restore kDefaults and leave the broad
    // wall boxes as listed.
    expectClearAndRefill("Form210", kDefaults, kBroadWallBoxes);
}

} // namespace
