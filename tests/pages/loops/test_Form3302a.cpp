// The simple horizontal loops: both designs at their worked examples, the
// three checks in their order, clear, the pages it opens and the gamma
// hand-off with the gamma page's own activation.
#include "pages/loops/Form3302b.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

using dipole_cases::expectCaptions;
using dipole_cases::u;
using rftest::PageDriver;

namespace {

// Each test gets the rftest::PageTest fixture, but the tests that loop over cases also call
// rftest::resetPages at the start of every case, so each case opens Form3302a fresh.
class Form3302aTest : public rftest::PageTest {};

// The messages are compared exactly, leading and trailing spaces included, so each text must match
// the page's own wording character for character.
const char *const kFrequencyMessage = " Δωστε συχνοτητα f > 0 ";
const char *const kDiameterMessage = " Δωστε διαμετρο aγωγων  d > 0 ";
const char *const kFactorMessage = " Δωστε τον συντελεστη βραχυνσης του καλωδιου RG πχ 0,66> 0 ";

// Registers the expected input warning (title, text, OK, information icon); the tests call it
// before the press that should raise that warning.
void expectInputMessage(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// The closed formulas at 29.3 MHz, 1.785 mm, 0.66, as the page opens.
void expectClosedFormulaDesign(PageDriver &d)
{
    // The numbers fit λ = 300 / f and a section of λ/4 times the factor: 300 / 29.3 = 10.24 m, and
    // 10.24 / 4 × 0.66 = 1.69 m. The three section labels always agree.
    expectCaptions(d, {{"Label26", "10.24 m"},
                       {"Label1", "2.71 m"},
                       {"Label12", "10.83 m"},
                       {"Label2", "3.65 m"},
                       {"Label13", "10.94 m"},
                       {"Label15", "3.65 m"},
                       {"Label18", "10.94 m"},
                       {"Label4", "1.69 m"},
                       {"Label5", "1.69 m"},
                       {"Label22", "1.69 m"}});
}

TEST_F(Form3302aTest, OpensWithTheClosedFormulaDesign)
{
    PageDriver d("Form3302a");
    EXPECT_EQ(d.form().caption(), u("1.3.2  Απλες κεραιες πλαισιου "));
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.text("Text2"), u("1.785"));
    EXPECT_EQ(d.text("Text3"), u("0.66"));
    expectClosedFormulaDesign(d);
}

TEST_F(Form3302aTest, NarrowButtonBesideCommand1)
{
    PageDriver d("Form3302a");
    // Command4 is a 5-pixel strip flush against Command1's right edge. QRect::right() is left +
    // width − 1, so the strip's left edge is right() + 1, with no gap and no overlap.
    const QRect results = d.control("Command1").widget()->geometry();
    const QRect narrow = d.control("Command4").widget()->geometry();
    EXPECT_EQ(narrow.width(), 5);
    EXPECT_EQ(narrow.height(), results.height());
    EXPECT_EQ(narrow.top(), results.top());
    EXPECT_EQ(narrow.left(), results.right() + 1);
}

TEST_F(Form3302aTest, CurveDesign)
{
    // A null frequency and diameter keep the start-up boxes, so the first row tests the curve at
    // the opening values.
    const struct {
        const char *what, *f, *dia;
        const char *perimeter, *square, *delta, *section;
    } cases[] = {
        // x = 0.000174, below the curve: K = 1005.
        {"start-up values", nullptr, nullptr, "10.45 m", "2.61 m", "3.48 m", "1.69 m"},
        // x = 0.00484, beyond the curve: K = 1028.8.
        {"145 MHz, 10 mm", "145", "10", "2.16 m", "0.54 m", "0.72 m", "0.34 m"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3302a");
        if (c.f) {
            d.type("Text1", u(c.f));
            d.type("Text2", u(c.dia));
        }
        // Only Command4 uses the curve. Label26 still shows the wavelength from the opening's
        // Command1 and is checked unchanged.
        d.press("Command4");
        expectCaptions(d, {{"Label12", c.perimeter},
                           {"Label13", c.perimeter},
                           {"Label18", c.perimeter},
                           {"Label1", c.square},
                           {"Label2", c.delta},
                           {"Label15", c.delta},
                           {"Label4", c.section},
                           {"Label5", c.section},
                           {"Label22", c.section},
                           {"Label26", "10.24 m"}});   // the wavelength of the opening's Command1
    }
}

// Each row names only the message of the first failing check, in the order frequency, diameter,
// factor, even when later boxes are also wrong.
TEST_F(Form3302aTest, ChecksInTheirOrderChangeNoLabel)
{
    const struct {
        const char *what, *f, *dia, *vf, *message;
    } cases[] = {
        {"all three wrong", "0", "0", "0", kFrequencyMessage},
        {"empty frequency, wrong diameter", "", "-1", "0.66", kFrequencyMessage},
        {"diameter and factor wrong", "29.3", "0", "0", kDiameterMessage},
        {"empty diameter", "29.3", "", "0.66", kDiameterMessage},
        {"factor zero", "29.3", "1.785", "0", kFactorMessage},
        {"factor text", "14.2", "2", "RG", kFactorMessage},
    };
    // Both result buttons must refuse in the same order, so every case runs once per button.
    for (const char *button : {"Command1", "Command4"})
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(button) + ": " + c.what);
            rftest::resetPages();
            PageDriver d("Form3302a");
            d.type("Text1", u(c.f));
            d.type("Text2", u(c.dia));
            d.type("Text3", u(c.vf));
            expectInputMessage(c.message);
            d.press(u(button));
            // A refusal leaves every label as the opening computed it.
            expectClosedFormulaDesign(d);
        }
}

// The comma must read as a point: 300 / 14.2 = 21.13 m, and 21.13 / 4 × 0.8 = 4.23 m.
TEST_F(Form3302aTest, DecimalCommaReadsAsAPoint)
{
    PageDriver d("Form3302a");
    d.type("Text1", u("14,2"));
    d.type("Text3", u("0,8"));
    d.press("Command1");
    expectCaptions(d, {{"Label26", "21.13 m"}, {"Label4", "4.23 m"}});
}

TEST_F(Form3302aTest, ClearKeepsWavelengthAndSections)
{
    // Clear empties the sides and perimeters but leaves the wavelength and the three section
    // labels.
    PageDriver d("Form3302a");
    d.press("Command2");
    expectCaptions(d, {{"Label1", ""},
                       {"Label2", ""},
                       {"Label12", ""},
                       {"Label13", ""},
                       {"Label15", ""},
                       {"Label18", ""},
                       {"Label26", "10.24 m"},
                       {"Label4", "1.69 m"},
                       {"Label5", "1.69 m"},
                       {"Label22", "1.69 m"}});
    d.activate();   // coming back computes again
    expectClosedFormulaDesign(d);
}

TEST_F(Form3302aTest, OpensTheVerticalLoopsAndTheShapes)
{
    PageDriver d("Form3302a");
    // Command3 shows Form3302 with its own start-up boxes: 29.3 MHz and 1 mm, not this page's
    // 1.785 mm.
    d.press("Command3");
    PageDriver vertical("Form3302", false);
    EXPECT_TRUE(vertical.page().isShown());
    EXPECT_EQ(vertical.text("Text1"), u("29.3"));   // its own start-up, nothing written
    EXPECT_EQ(vertical.text("Text2"), u("1"));
    d.menu("mnuShapeItem");
    EXPECT_TRUE(rftest::PageDriver::pageNamed("Form3302c").isShown());
}

// ---- the gamma hand-off ----------------------------------------------------------------------

struct Gamma {
    // The fields follow the label order that expectGamma checks.
    const char *frequency, *diameter, *square, *triangle, *height, *trianglePerimeter, *squarePerimeter, *rod,
        *spacing, *capacitance;
};

void expectGamma(const Gamma &g)
{
    PageDriver gamma("Form3302b", false);
    // Stops the case if the gamma page is not shown, so its captions are never read from a page
    // that did not open.
    ASSERT_TRUE(gamma.page().isShown());
    expectCaptions(gamma, {{"Label8", g.frequency},
                           {"Label9", g.diameter},
                           {"Label4", g.square},
                           {"Label5", g.triangle},
                           {"Label12", g.height},
                           {"Label10", g.trianglePerimeter},
                           {"Label15", g.squarePerimeter},
                           {"Label2", g.rod},
                           {"Label1", g.spacing},
                           {"Label3", g.capacitance}});
}

// The perimeters from the sides as shown: 3 × 3.65 and 4 × 2.71, while the
// page itself shows 10.94 m and 10.83 m.
const Gamma kAfterCommand1 = {"29.30 MHZ", "1.785 mm", "2.71 m", "3.65 m", "3.16 m",
                              "10.95 m",   "10.84 m",  "51.19 cm", "7.17 cm", "61.43 pF"};

// The expected height is the triangle perimeter × √3/6. For example, 10.95 × 0.2887 = 3.16 m.
TEST_F(Form3302aTest, GammaHandOff)
{
    const struct {
        const char *what;
        // Runs on the freshly opened page before the gamma menu is chosen, setting up what gets
        // handed off.
        void (*before)(PageDriver &);
        Gamma expected;
    } cases[] = {
        {"after Command1", [](PageDriver &) {}, kAfterCommand1},
        // P = 10.45 m from the curve: sides P/4 and P/3, height (√3/6)·P.
        {"after Command4", [](PageDriver &d) { d.press("Command4"); },
         {"29.30 MHZ", "1.785 mm", "2.61 m", "3.48 m", "3.02 m", "10.44 m", "10.44 m", "51.19 cm", "7.17 cm",
          "61.43 pF"}},
        // Blank sides leave their perimeters blank; the rest is kept.
        {"after clear", [](PageDriver &d) { d.press("Command2"); },
         {"29.30 MHZ", "1.785 mm", "", "", "3.16 m", "", "", "51.19 cm", "7.17 cm", "61.43 pF"}},
        // A refused frequency is passed as read; the values of the last
        // calculation that passed stay.
        {"after a refused frequency",
         [](PageDriver &d) {
             d.type("Text1", u("0"));
             expectInputMessage(kFrequencyMessage);
             // The refused press still writes the boxes as read into the hand-off: f = 0 reaches
             // the gamma page as "0.00 MHZ". The dimensions stay those of the last calculation
             // that passed.
             d.press("Command1");
         },
         {"0.00 MHZ", "1.785 mm", "2.71 m", "3.65 m", "3.16 m", "10.95 m", "10.84 m", "51.19 cm", "7.17 cm",
          "61.43 pF"}},
        {"after a refused diameter",
         [](PageDriver &d) {
             d.type("Text1", u("14.2"));
             d.type("Text2", u("-2"));
             expectInputMessage(kDiameterMessage);
             d.press("Command4");
         },
         {"14.20 MHZ", "-2.000 mm", "2.71 m", "3.65 m", "3.16 m", "10.95 m", "10.84 m", "51.19 cm", "7.17 cm",
          "61.43 pF"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3302a");
        c.before(d);
        // The hand-off is made through the menu item alone; nothing is pressed on the gamma page.
        d.menu("mnuGamaItem");
        expectGamma(c.expected);
        // Switching back to the gamma page changes none of its texts.
        PageDriver gamma("Form3302b", false);
        const QStringList before = rftest::visibleTexts(gamma.form());
        // The page is activated twice to show that repeated activation also leaves its texts
        // unchanged.
        gamma.activate();
        gamma.activate();
        EXPECT_EQ(rftest::visibleTexts(gamma.form()), before);
    }
}

TEST_F(Form3302aTest, GammaPageOpenOrClosedBeforeTheHandOff)
{
    PageDriver d("Form3302a");
    // The first hand-off must load the gamma page itself, since no earlier case left it open.
    d.menu("mnuGamaItem");   // loads it
    expectGamma(kAfterCommand1);

    // Command4 changes the sides (2.61 m and 3.48 m), so the second hand-off can be told apart
    // from the first.
    d.press("Command4");
    d.menu("mnuGamaItem");   // open: written over
    expectGamma({"29.30 MHZ", "1.785 mm", "2.61 m", "3.48 m", "3.02 m", "10.44 m", "10.44 m", "51.19 cm", "7.17 cm",
                 "61.43 pF"});

    // The gamma page is closed and its unloading asserted, so the next hand-off must load it again
    // rather than write into an open page.
    PageDriver("Form3302b", false).close();
    ASSERT_FALSE(rftest::PageDriver::pageNamed("Form3302b").isLoaded());
    // Command1 restores the closed-formula sides. The reloaded gamma page must show
    // kAfterCommand1, not its own load-time values.
    d.press("Command1");
    d.menu("mnuGamaItem");   // closed: loaded afresh, then written
    expectGamma(kAfterCommand1);
}

} // namespace
