// The board-structures page: the selection view, each calculator area
// opened, placed, computed, cleared, closed and reopened; the check tables
// with their titles, the thick-strip refusal, the accuracy bands on the
// page, and H1 entering only the delay of the embedded strip.
#include "pages/line_calculators/Form14a.h"
#include "tests/pages/line_calculators/line_impedance_test_support.h"

using namespace line_test;
using rftest::PageDriver;

namespace {

class Form14aTest : public rftest::PageTest {};

// Names the controls for one structure: the picture clicked to open it, its area frame, and its
// compute, clear and close buttons. It also holds the five result labels, the permittivity box,
// and the area's expected left, width and height in twips; top is always expected to be 0.
struct AreaNames {
    const char *picture, *area, *results, *clear, *close;
    const char *labels[5];   // Zo, Zo accuracy, Co, Co accuracy, Tpd
    const char *er;          // the permittivity box
    double left, width, height;
};

// Indexed 0 to 3. The same index is used by the expected-results table and by Refusal::structure,
// so the order must stay in step with them.
const AreaNames kAreas[4] = {
    {"Image5", "Frame5", "Command1", "Command2", "Command3", {"Label2", "Label5", "Label3", "Label6", "Label4"},
     "Text4", 2400, 9735, 9255},
    {"Image3", "Frame10", "Command4", "Command5", "Command6", {"Label7", "Label10", "Label8", "Label11", "Label9"},
     "Text9", 1560, 12135, 9735},
    {"Image7", "Frame6", "Command7", "Command8", "Command9",
     {"Label13", "Label14", "Label15", "Label16", "Label17"}, "Text13", 2760, 9255, 9255},
    {"Image1", "Frame7", "Command10", "Command11", "Command12",
     {"Label18", "Label19", "Label20", "Label21", "Label22"}, "Text18", 1440, 12375, 9735},
};

// Reads the five result captions of structure s in the labels' order. Tests use it to compare a
// whole area before and after a press.
std::vector<std::string> results(PageDriver &d, int s)
{
    std::vector<std::string> r;
    for (const char *l : kAreas[s].labels)
        r.push_back(cap(d, l));
    return r;
}

TEST_F(Form14aTest, OpensFromTheIndexOnTheSelectionView)
{
    openFromChapter2(17);   // 2.18
    PageDriver d("Form14a", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(),
              u("2.18  Υπολογισμος της κυματικης αντιστασης και της χωρητικοτητας γραμμων σε πλακετες"));
    for (const char *frame : {"Frame1", "Frame2", "Frame3", "Frame4"})
        EXPECT_TRUE(d.visible(u(frame))) << frame;
    // At load every area frame is hidden, every picture shows a pointing-hand cursor, and no Zo
    // has been computed yet.
    for (const auto &a : kAreas) {
        EXPECT_FALSE(d.visible(u(a.area))) << a.area;
        EXPECT_EQ(d.control(u(a.picture)).widget()->cursor().shape(), Qt::PointingHandCursor) << a.picture;
        EXPECT_EQ(cap(d, a.labels[0]), "");   // nothing computed at load
    }
    EXPECT_EQ(cap(d, "Label1"), "Καντε κλικ στη διαταξη που θελετε να επιλεξετε");
    EXPECT_EQ(txt(d, "Text1"), "0.762");
    EXPECT_EQ(txt(d, "Text16"), "0.034798");
    // Activation does nothing.
    d.activate();
    // Activating the page leaves the selection view as it was and opens no area.
    EXPECT_FALSE(d.visible("Frame5"));
}

TEST_F(Form14aTest, EachPictureOpensPlacesAndComputesItsArea)
{
    const std::vector<std::string> expected[4] = {
        {"48.84 Ω", "+/-5%", "1.09 pF/cm", "+/-10%", "53.38 psec/cm"},
        {"48.84 Ω", "+/-30%", "1.11 pF/cm", "+/-20%", "54.31 psec/cm"},
        {"82.12 Ω", "+/-1%", "0.81 pF/cm", "+/-1%", "66.74 psec/cm"},
        {"92.41 Ω", "+/-1%", "0.72 pF/cm", "+/-12%", "66.74 psec/cm"},
    };
    PageDriver d("Form14a");
    // One driver serves all four structures. A picture click alone shows the area, places it and
    // fills its results from the default boxes. Closing hides the frame but keeps the captions.
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(kAreas[s].area);
        d.click(u(kAreas[s].picture));
        EXPECT_TRUE(d.visible(u(kAreas[s].area)));
        EXPECT_EQ(results(d, s), expected[s]);
        rf::Control &area = d.control(u(kAreas[s].area));
        EXPECT_EQ(area.topTw(), 0);
        EXPECT_EQ(area.leftTw(), kAreas[s].left);
        EXPECT_EQ(area.widthTw(), kAreas[s].width);
        EXPECT_EQ(area.heightTw(), kAreas[s].height);
        d.press(u(kAreas[s].close));
        EXPECT_FALSE(d.visible(u(kAreas[s].area)));
        EXPECT_EQ(results(d, s), expected[s]);   // kept while hidden
    }
}

TEST_F(Form14aTest, ClearThenReopenRecomputesFromTheBoxes)
{
    PageDriver d("Form14a");
    // Image7 is opened first so that structure 2 has results. Clearing structure 0 must leave
    // those results in place.
    d.click("Image7");
    d.click("Image5");
    d.press("Command2");
    EXPECT_EQ(results(d, 0), std::vector<std::string>(5, ""));
    EXPECT_EQ(cap(d, "Label13"), "82.12 Ω");   // other structures untouched
    // εr is changed and the area is closed without pressing compute. Reopening through the picture
    // computes from the box as it now stands, so Zo moves from 48.84 Ω to 59.79 Ω.
    d.type("Text4", "2.2");
    d.press("Command3");
    d.click("Image5");
    EXPECT_EQ(cap(d, "Label2"), "59.79 Ω");
    EXPECT_EQ(txt(d, "Text4"), "2.2");
}

// The embedded strip's H1 enters the delay (and so Co) but not Zo.
TEST_F(Form14aTest, H1ChangesDelayAndCapacitanceOnly)
{
    PageDriver d("Form14a");
    // Raising H1 (Text5) to 0.9 moves the delay from 54.31 to 56.57 psec/cm and Co from 1.11 to
    // 1.16 pF/cm, while Zo stays at the default 48.84 Ω.
    d.click("Image3");
    d.type("Text5", "0.9");
    d.press("Command4");
    EXPECT_EQ(cap(d, "Label7"), "48.84 Ω");
    EXPECT_EQ(cap(d, "Label9"), "56.57 psec/cm");
    EXPECT_EQ(cap(d, "Label8"), "1.16 pF/cm");
}

// One refused input case. It gives the index into kAreas, the box and value pairs to type in
// order, and the expected message title and text.
struct Refusal {
    int structure;
    std::vector<std::pair<const char *, const char *>> inputs;
    const char *title, *message;
};

void expectRefusals(const std::vector<Refusal> &cases)
{
    for (const auto &c : cases) {
        // The trace numbers the structures from 1, while the index used by the code starts at 0.
        SCOPED_TRACE(testing::Message() << c.structure + 1 << ": " << c.message);
        // Each case starts from freshly reset pages, so values typed in an earlier case cannot
        // leak into this one.
        rftest::resetPages();
        PageDriver d("Form14a");
        d.click(u(kAreas[c.structure].picture));
        // The results are taken right after the picture click, which has already computed the
        // defaults. The refused press must leave them unchanged.
        const std::vector<std::string> before = results(d, c.structure);
        for (const auto &[box, value] : c.inputs)
            d.type(u(box), u(value));
        rftest::expectMessage(u(c.title), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press(u(kAreas[c.structure].results));
        EXPECT_EQ(results(d, c.structure), before);
    }
}

// Message texts shared by several cases below and by later tests.
const char *const kWh = " Δωστε τα W και H ωστε να ειναι W/H  μεταξυ   0.1< (W/H) <3  ";
const char *const kEr = " Δωστε σχετικη διηλεκτρικη σταθερα υλικου μεταξυ   1<εr<15 ";
const char *const kTh = " Δωστε Παχος νησιδας T > 0 και T/H<0.25";
const char *const kWht = " Δωστε τα W , H  και Τ ωστε να ειναι W/(H-Τ)<0,35 ";
const char *const kAttention = "ΠΡΟΣΟΧΗ ";

TEST_F(Form14aTest, ChecksInTheirOrderWithTheirTitles)
{
    // Structure 0 puts a computed bound in the title, equal to 3·h: h 0.762 gives 2.286, shown as
    // "2.29 mm". W equal to that bound is refused, so the bound is strict. When W is 0 and εr is 0
    // together, the W/H message wins, so that check comes before the εr check. For structure 1 the
    // bound follows Text6, giving "0.00" and "3.00". Its H1 check comes before that bound.
    expectRefusals({
        {0, {{"Text1", ""}}, kAttention, " Δωστε παχος διηλεκτρικου h > 0 "},
        {0, {{"Text2", "0"}}, kAttention, " Δωστε Παχος νησιδας T > 0 "},
        {0, {{"Text3", "2.286"}}, "2.29 mm > W", kWh},
        {0, {{"Text3", "0"}, {"Text4", "0"}}, "2.29 mm > W", kWh},
        {0, {{"Text1", "1"}, {"Text3", "0.1"}}, "3.00 mm > W", kWh},
        {1, {{"Text5", "0"}, {"Text6", "0"}}, kAttention, " Δωστε παχος διηλεκτρικου Η1 > 0 "},
        {1, {{"Text6", "0"}}, "0.00 mm > W", kWh},
        {1, {{"Text7", ""}}, kAttention, " Δωστε Παχος νησιδας T > 0 "},
        {1, {{"Text6", "1"}, {"Text8", "3"}}, "3.00 mm > W", kWh},
        {2, {{"Text10", "-5"}}, kAttention, " Δωστε παχος διηλεκτρικου h > 0 "},
        {2, {{"Text11", "1.25"}}, kAttention, kTh},
        {2, {{"Text12", "0"}}, kAttention, " Δωστε πλατος W > 0 "},
        {2, {{"Text10", "1"}, {"Text11", "0.2"}, {"Text12", "0.4"}}, kAttention, kWht},
        {3, {{"Text15", "0"}}, kAttention, " Δωστε αποσταση c > 0 "},
        {3, {{"Text14", "1"}, {"Text16", "0.25"}}, kAttention, kTh},
        {3, {{"Text17", ""}}, kAttention, " Δωστε πλατος W > 0 "},
        {3, {{"Text17", "1.8"}}, kAttention, kWht},
    });
}

TEST_F(Form14aTest, ZeroThicknessRefusedBetweenTwoPlanes)
{
    // For both structures between two planes, a strip thickness of exactly 0 gives the same
    // message as a T/H that is too large.
    expectRefusals({{2, {{"Text11", "0"}}, kAttention, kTh}, {3, {{"Text16", "0"}}, kAttention, kTh}});
}

TEST_F(Form14aTest, PermittivityStrictlyBetweenOneAndFifteen)
{
    // Both ends, 1 and 15, are refused on every structure, and values just inside are accepted.
    std::vector<Refusal> refused;
    for (int s = 0; s < 4; ++s)
        for (const char *er : {"1", "15"})
            refused.push_back({s, {{kAreas[s].er, er}}, kAttention, kEr});
    expectRefusals(refused);
    for (int s = 0; s < 4; ++s)
        for (const char *er : {"1.0001", "14.999"}) {
            SCOPED_TRACE(testing::Message() << s + 1 << " εr " << er);
            rftest::resetPages();
            PageDriver d("Form14a");
            d.click(u(kAreas[s].picture));
            // Clearing first means that a non-empty Zo caption can only come from the compute
            // press that follows.
            d.press(u(kAreas[s].clear));
            d.type(u(kAreas[s].er), u(er));
            d.press(u(kAreas[s].results));
            EXPECT_NE(cap(d, kAreas[s].labels[0]), "");
        }
}

// Without the check the surface strip shows Zo −4.94 Ω and Co −10.81 pF/cm
// as results.
TEST_F(Form14aTest, ThickStripIsRefused)
{
    // The same refusal text comes from structure 0 (Text2 = 4) and from structure 1 (Text7 = 4).
    const char *text = " Δωστε τα W , H  και Τ ωστε να ειναι 0.8*W+T < 5.98*H ";
    expectRefusals({{0, {{"Text2", "4"}}, kAttention, text}, {1, {{"Text7", "4"}}, kAttention, text}});
}

TEST_F(Form14aTest, BandEdgesLeaveTheAccuracyEmpty)
{
    // With h = 1, W 1.5 leaves the Zo accuracy empty but keeps the Co band. W 1.2 does the
    // opposite, so the two accuracy labels use different band limits.
    PageDriver d("Form14a");
    d.click("Image5");
    d.type("Text1", "1");
    d.type("Text3", "1.5");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label5"), "");
    EXPECT_EQ(cap(d, "Label6"), "+/-10%");
    d.type("Text3", "1.2");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label5"), "+/-2%");
    EXPECT_EQ(cap(d, "Label6"), "");
}

TEST_F(Form14aTest, EnterDoesNotMoveAndTheMenu)
{
    PageDriver d("Form14a");
    d.click("Image5");
    d.focus("Text1");
    // Key code 13 (Enter) in Text1 leaves the focus in Text1.
    d.key("Text1", 13);
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
    const auto &bar = d.form().menus();
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0]->caption(), u("Αρχειο"));
    ASSERT_NE(d.form().findMenuItem(u("mnuPrintItem")), nullptr);
    // Exit unloads the page. A new driver finds the selection view again with no results, so
    // nothing survives the unload.
    d.menu("mnuExitItem");
    EXPECT_FALSE(d.page().isLoaded());
    PageDriver again("Form14a");
    EXPECT_FALSE(again.visible("Frame5"));
    EXPECT_EQ(cap(again, "Label2"), "");
}

} // namespace
