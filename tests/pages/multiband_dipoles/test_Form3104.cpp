// The G5RV page: the opening design, the band list and its edges, the
// out-of-band warning, the checks, the line types chosen with the mouse and
// with the keyboard, clearing, the balun hand-off and the pages it opens.
#include "pages/multiband_dipoles/Form3104.h"
#include "platform/numbers.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using namespace dipole_cases;
using Form3104Test = PageTest;

const char *const kBands160 = " δουλευει στα : 160/80/40/30/20/17/15/12/10 μετρα";
const char *const kBands80 = " δουλευει στα : 80/40/30/20/17/15/12/10 μετρα";
const char *const kBands40 = " δουλευει στα : 40/30/20/17/15/12/10 μετρα";
const char *const kBands40No20 = " δουλευει στα : 40/30/17/15/12/10 μετρα";
const char *const kBands30 = " δουλευει στα : 30/17/15/12/10 μετρα";
const char *const kOutOfBand =
    " Η συχνοτητα σχεδιασμου που δωσατε δεν ανοικει σε ερασιτεχνικη περιοχη ,Παρακαλω αλλαξτε την ";
const char *const kFactorMessage = " Δωστε τον συντελεστη βραχυνσης του καλωδιου (πχ 0.66) ";
const char *const kResults[] = {"Label1", "Label2", "Label3", "Label4", "Label11", "Label14", "Label16"};

void expectMessageOnce(const char *text) { rftest::expectMessage(u(kTitle), u(text), rf::MsgResult::OK, rf::MsgIcon::Information); }

void expectFocusInText1(PageDriver &d)
{
    EXPECT_EQ(d.form().focusWidget(), dynamic_cast<rf::TextBox &>(d.control("Text1")).lineEdit());
}

void expectOpeningResults(PageDriver &d)
{
    expectCaptions(d, {{"Label1", "31.07 m"},
                       {"Label2", "15.54 m"},
                       {"Label3", "15.54 m"},
                       {"Label4", "10.00 m"},
                       {"Label11", "21.20 m"},
                       {"Label14", "10.60 m"},
                       {"Label16", "14.15MHZ"},
                       {"Label8", kBands80}});
}

TEST_F(Form3104Test, FirstOpening)
{
    PageDriver d("Form3104");
    EXPECT_EQ(d.form().caption(), u("1.1.9   Πολυζωνικη κεραια του  G5RV  "));
    EXPECT_EQ(d.text("Text1"), u("14.15"));
    EXPECT_EQ(d.text("Text2"), u("0.943"));
    EXPECT_TRUE(d.value("Option3"));
    expectOpeningResults(d);
    expectFocusInText1(d);
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), u("Εκτυπωση"));
    EXPECT_EQ(d.form().findMenuItem("mnuExitItem")->caption(), u("Εξοδος"));
    EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem")->caption(), u("Ολιγη θεωρια"));
    EXPECT_EQ(d.form().findMenuItem("mnuAboutItem")->caption(), u("Περι του προγραμματος"));
}

// Each row of the band table holds both its ends; the first row holding f
// gives the list.
TEST_F(Form3104Test, BandListWithItsEdges)
{
    const struct {
        const char *f, *bands;
    } cases[] = {
        {"1.8", kBands160},  {"2", kBands160},       {"3.5", kBands160},   {"3.8", kBands160},
        {"7", kBands160},    {"7.2", kBands160},     {"10", kBands80},     {"10.15", kBands80},
        {"14", kBands80},    {"14.4", kBands80},     {"18", kBands40},     {"18.2", kBands40},
        {"21", kBands40No20}, {"21.45", kBands40No20}, {"24.8", kBands40No20}, {"24.9", kBands40No20},
        {"25", kBands40No20}, {"28", kBands30},      {"29.7", kBands30},   {"28,5", kBands30},
    };
    PageDriver d("Form3104");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        d.type("Text1", u(c.f));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label8"), u(c.bands));
    }
}

// Out of the bands: the warning, then the lengths for f; the band list of
// the last in-band press stays.
TEST_F(Form3104Test, OutOfBandWarnsAndKeepsTheBandList)
{
    for (const char *f : {"2.01", "1.79", "14.41", "29.71", "5"}) {
        SCOPED_TRACE(f);
        rftest::resetPages();
        PageDriver d("Form3104");
        d.type("Text1", "18.1");
        d.press("Command1");
        d.type("Text1", u(f));
        expectMessageOnce(kOutOfBand);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label8"), u(kBands40));
        EXPECT_EQ(d.caption("Label16"), rf::fmt(rf::val(u(f)), u("##0.00MHZ")));
    }
    PageDriver d("Form3104", false);
    expectCaptions(d, {{"Label1", "87.93 m"}, {"Label4", "28.29 m"}, {"Label11", "60.00 m"}, {"Label14", "30.00 m"}});
}

// A refused input writes nothing: the opening results stay.
TEST_F(Form3104Test, RefusedInputsWriteNothing)
{
    const struct {
        const char *f, *vf, *message;
    } cases[] = {
        {"0", "0.943", kFrequencyMessage},  {"", "0.943", kFrequencyMessage},
        {"abc", "0.943", kFrequencyMessage}, {"-14", "0.943", kFrequencyMessage},
        {"5", "1.01", kFactorMessage},       {"5", "", kFactorMessage},
        {"5", "0", kFactorMessage},          {"5", "-0.9", kFactorMessage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.vf);
        rftest::resetPages();
        PageDriver d("Form3104");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.vf));
        expectMessageOnce(c.message);
        d.press("Command1");
        expectOpeningResults(d);
        EXPECT_EQ(d.text("Text1"), u(c.f));
        EXPECT_EQ(d.text("Text2"), u(c.vf));
    }
}

TEST_F(Form3104Test, VelocityFactorOneIsAccepted)
{
    PageDriver d("Form3104");
    d.type("Text2", "1");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label4"), u("10.60 m"));
    EXPECT_EQ(dynamic_cast<Form3104 &>(d.page()).velocityFactor(), 1.0);
}

// The line types: chosen with the mouse they recompute at once, with the
// keyboard they only write their factor.
TEST_F(Form3104Test, LineTypesWithMouseAndKeyboard)
{
    const struct {
        const char *option, *factor, *line;
    } cases[] = {
        {"Option1", "0.82", "8.69 m"},
        {"Option2", "0.9", "9.54 m"},
        {"Option4", "0.977", "10.36 m"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        rftest::resetPages();
        PageDriver d("Form3104");
        d.chooseWithKeyboard(u(c.option));
        EXPECT_EQ(d.text("Text2"), u(c.factor));
        EXPECT_EQ(d.caption("Label4"), u("10.00 m"));
        d.chooseWithMouse("Option3");
        EXPECT_EQ(d.text("Text2"), u("0.943"));
        EXPECT_EQ(d.caption("Label4"), u("10.00 m"));
        d.chooseWithMouse(u(c.option));
        EXPECT_EQ(d.text("Text2"), u(c.factor));
        EXPECT_EQ(d.caption("Label4"), u(c.line));
    }
}

// "Αλλη" empties the factor and computes nothing, with the mouse too; the
// next press asks for the factor.
TEST_F(Form3104Test, OtherLineEmptiesTheFactor)
{
    PageDriver d("Form3104");
    d.chooseWithMouse("Option5");
    EXPECT_EQ(d.text("Text2"), QString());
    expectOpeningResults(d);
    expectMessageOnce(kFactorMessage);
    d.press("Command1");
    expectOpeningResults(d);
}

TEST_F(Form3104Test, ClearKeepsTheBandsAndTheBoxes)
{
    PageDriver d("Form3104");
    d.type("Text1", "7.05");
    d.press("Command2");
    for (const char *name : kResults)
        EXPECT_EQ(d.caption(u(name)), QString()) << name;
    EXPECT_EQ(d.caption("Label8"), u(kBands80));
    EXPECT_EQ(d.text("Text1"), u("7.05"));
    EXPECT_EQ(d.text("Text2"), u("0.943"));
    d.activate();   // coming back computes again
    EXPECT_EQ(d.caption("Label8"), u(kBands160));
    EXPECT_EQ(d.caption("Label16"), u("7.05MHZ"));
}

// Each activation runs the press again, a refused input's message too.
TEST_F(Form3104Test, ActivationRepeatsTheMessage)
{
    PageDriver d("Form3104");
    d.type("Text1", "5");
    expectMessageOnce(kOutOfBand);
    d.press("Command1");
    expectMessageOnce(kOutOfBand);
    d.activate();
    expectFocusInText1(d);
}

// The menu, the frame and its label all hand 3.5 MHz and a 15 cm pipe to
// the current-balun page, whatever the design frequency.
TEST_F(Form3104Test, BalunHandOffIsFixed)
{
    for (const char *trigger : {"menu", "Frame4", "Label15"}) {
        for (const char *f : {"14.15", "7.05", "28.5"}) {
            SCOPED_TRACE(std::string(trigger) + " at " + f);
            rftest::resetPages();
            PageDriver d("Form3104");
            d.type("Text1", u(f));
            d.press("Command1");
            if (QLatin1String(trigger) == QLatin1String("menu"))
                d.menu("mnuCurrentBalUnItem");
            else
                d.click(u(trigger));
            expectBalunHandOff("3.5");
        }
    }
    PageDriver d("Form3104");
    EXPECT_EQ(d.form().findMenuItem("mnuCurrentBalUnItem")->caption(), u("Υπολογισμος BalUn"));
    EXPECT_EQ(dynamic_cast<QWidget &>(d.control("Frame4")).cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Form3104Test, OpensTheLineImpedancePage)
{
    PageDriver d("Form3104");
    EXPECT_EQ(d.caption("Command3"), u("Υπολογισμός"));
    d.press("Command3");
    EXPECT_TRUE(PageDriver::pageNamed("Form493").isShown());
}

// The two antenna pages open each other; an open G5RV page keeps what the
// user typed, a closed one opens with its start-up values.
TEST_F(Form3104Test, OpensAndIsOpenedByTheZs6bkwPage)
{
    PageDriver d("Form3104");
    d.type("Text1", "7.05");
    d.chooseWithKeyboard("Option1");
    d.press("Command4");
    PageDriver bkw("Form23", false);
    ASSERT_TRUE(bkw.page().isShown());
    bkw.press("Command1");
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(d.text("Text1"), u("7.05"));
    EXPECT_EQ(d.text("Text2"), u("0.82"));
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.caption("Label16"), u("7.05MHZ"));   // its activation computed

    d.close();
    bkw.press("Command1");
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.text("Text1"), u("14.15"));
    EXPECT_EQ(d.text("Text2"), u("0.943"));
    EXPECT_TRUE(d.value("Option3"));
    expectOpeningResults(d);
}

TEST_F(Form3104Test, OpensFromTheChapterIndex)
{
    chooseOnChapterIndex("Form3104");
    PageDriver d("Form3104", false);
    ASSERT_TRUE(d.page().isShown());
    expectOpeningResults(d);
}

} // namespace
