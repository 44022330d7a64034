// Stub matching of a resonant antenna: the worked examples, the stub-end
// frames, the checks, the clear button, the menus and both index entries.
#include "pages/line_calculators/Form490.h"
#include "tests/pages/line_calculators/line_piece_test_support.h"

using namespace piece_test;
using rftest::PageDriver;

namespace {

class Form490Test : public rftest::PageTest {};

struct Expected {
    const char *rk, *a, *aDeg, *b, *bDeg, *swr;
    bool shorted;
};

// Checks the five result captions against e and that Label4 always reads "1 / 1". It also checks
// that exactly one end frame is visible: Frame4 when shorted is true, Frame5 otherwise.
void expectResults(PageDriver &d, const Expected &e)
{
    EXPECT_EQ(cap(d, "Label2"), e.a);
    EXPECT_EQ(cap(d, "Label11"), e.aDeg);
    EXPECT_EQ(cap(d, "Label1"), e.b);
    EXPECT_EQ(cap(d, "Label12"), e.bDeg);
    EXPECT_EQ(cap(d, "Label3"), e.swr);
    EXPECT_EQ(cap(d, "Label4"), "1 / 1");
    EXPECT_EQ(d.visible(u("Frame4")), e.shorted);
    EXPECT_EQ(d.visible(u("Frame5")), !e.shorted);
}

// These are the results for the load-time boxes: 7.05 MHz, Rk 12.5, Zo 50 and vf 0.66. Rk is below
// Zo, so the open-stub frame shows, and the SWR is 50 / 12.5 = 4.00.
const Expected kDefaults{"12.5", "2.072 m", "26.57 μοιρες", "4.393 m", "56.31 μοιρες", "4.00 /1", false};

TEST_F(Form490Test, OpensFromBothIndexEntries)
{
    const struct {
        const char *index;
        int entry;
    } entries[] = {{"Form10010", 6}, {"Form10011", 18}};   // 2.7 and 3.19
    for (const auto &e : entries) {
        SCOPED_TRACE(e.index);
        rftest::resetPages();
        openFromIndex(e.index, e.entry);
        // With false the driver does not open the page itself, so the index click must be what
        // showed it.
        PageDriver d("Form490", false);
        ASSERT_NE(dynamic_cast<Form490 *>(&d.page()), nullptr);
        EXPECT_TRUE(d.page().isShown());
        EXPECT_EQ(txt(d, "Text1"), "7.05");
        EXPECT_EQ(txt(d, "Text2"), "12.5");
        EXPECT_EQ(txt(d, "Text3"), "50");
        EXPECT_EQ(txt(d, "Text4"), "0.66");
        expectResults(d, kDefaults);
        // The free-space quarter wave is 300 / 7.05 / 4 ≈ 10.64 m, with no velocity factor
        // applied.
        EXPECT_EQ(cap(d, "Label8"), "10.64 m");
        EXPECT_EQ(cap(d, "Label13"), "90.00 μοιρες");
        EXPECT_EQ(focusOn(d), "Text1");
    }
}

TEST_F(Form490Test, MenusAndNote)
{
    PageDriver d("Form490");
    EXPECT_EQ(menuCaptions(d), (std::vector<std::string>{"Αρχειο", "Boηθεια"}));
    EXPECT_EQ(d.form().findMenuItem(u("mnuPrintItem"))->caption(), "Εκτυπωσης");
    EXPECT_NE(d.form().findMenuItem(u("mnuTheoryItem")), nullptr);
    EXPECT_NE(d.form().findMenuItem(u("mnuAboutItem")), nullptr);
    EXPECT_EQ(cap(d, "Label10"), "Συντονισμενη ειναι η κεραια που εχει αεργη αντισταση Χ(Ω) =0");
    EXPECT_EQ(d.form().find<rf::Frame>(u("Frame5"))->toolTip(), u("H γραμμη Β στο τελος της ειναι ανοιχτοκυκλωμενη"));
}

TEST_F(Form490Test, WorkedExamples)
{
    // Rk above Zo needs the shorted stub. Rk equal to Zo needs no stub at all, so line B is 0 m
    // and the SWR is 1. One driver serves every row, so each press must overwrite the previous
    // row's results and frame.
    const Expected cases[] = {
        {"200", "4.949 m", "63.43 μοιρες", "2.628 m", "33.69 μοιρες", "4.00 /1", true},
        {"50", "3.511 m", "45.00 μοιρες", "0.000 m", "0.00 μοιρες", "1.00 /1", false},
        {"12.5", "2.072 m", "26.57 μοιρες", "4.393 m", "56.31 μοιρες", "4.00 /1", false},
    };
    PageDriver d("Form490");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rk);
        d.type("Text2", u(c.rk));
        d.press("Command1");
        expectResults(d, c);
    }
    // vf scales the metres only; λ/4 is the free-space one.
    d.type("Text4", "1.32");
    // Doubling vf from 0.66 to 1.32 doubles the 2.072 m line to 4.145 m, because the unrounded
    // length is scaled before display. The degrees and Label8 do not change.
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label2"), "4.145 m");
    EXPECT_EQ(cap(d, "Label11"), "26.57 μοιρες");
    EXPECT_EQ(cap(d, "Label8"), "10.64 m");
}

// Both end frames stand at load; after a computation exactly one; the
// clear button keeps the one shown.
TEST_F(Form490Test, StubEndFrames)
{
    // The page is loaded without being opened, so both frames are seen as load leaves them, before
    // any computation.
    PageDriver d("Form490", false);
    d.page().load();
    EXPECT_TRUE(d.visible(u("Frame4")));
    EXPECT_TRUE(d.visible(u("Frame5")));
    d.open();
    d.type("Text2", "200");
    // Rk 200 selects the shorted stub, so Frame4 is the frame the clear button must keep.
    d.press("Command1");
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3", "Label4", "Label8", "Label11", "Label12", "Label13"})
        EXPECT_EQ(cap(d, l), "") << l;
    EXPECT_TRUE(d.visible(u("Frame4")));
    EXPECT_FALSE(d.visible(u("Frame5")));
    // Clearing blanks only results; the typed Rk stays.
    EXPECT_EQ(txt(d, "Text2"), "200");
}

TEST_F(Form490Test, RefusedInputsChangeNothing)
{
    PageDriver d("Form490");
    // Rk 200 would show the other frame and other lengths: nothing may change.
    d.type("Text2", "200");
    // Each row is a box, a refused value and the message expected. The lambda is the check after
    // each refusal: the load-time results still stand, not the Rk 200 ones.
    expectRefusals(d,
                   {
                       {"Text1", "", " Δωστε συχνοτητα f > 0 "},
                       {"Text2", "-12.5", " Δωστε την αντισταση της κεραιας Rk > 0 "},
                       {"Text3", "Z", " Δωστε την κυματικη αντισταση της γραμμης Ζο > 0 "},
                       {"Text4", "0", " Δωστε τον συντελεστη βραχυνσης vf > 0 "},
                   },
                   [&] { expectResults(d, kDefaults); });
}

} // namespace
