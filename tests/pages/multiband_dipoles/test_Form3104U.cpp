// The general-coverage open-line dipole: the opening design, the two modes
// and what they copy, the preferred totals and their refusals (mode H
// refuses H ≥ T·vf, where the dipole would come out negative), the checks
// of the hidden box, the options chosen with the mouse and the keyboard,
// clearing and the two picture pages.
#include "pages/multiband_dipoles/Form3104U.h"
#include "platform/numbers.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using namespace dipole_cases;
using Form3104UTest = PageTest;

const char *const kFactorMessage = " Δωστε τον συντελεστη βραχυνσης της γραμμης (πχ 1) ";
const char *const kResults[] = {"Label1", "Label2", "Label3", "Label4"};
const char *const kTotals[] = {"Option8", "Option9", "Option10", "Option11"};

void expectInformation(const char *text, const char *title = kTitle)
{
    rftest::expectMessage(u(title), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

QStringList results(PageDriver &d)
{
    QStringList r;
    for (const char *name : kResults)
        r << d.caption(u(name));
    return r;
}

void expectModeL(PageDriver &d)
{
    EXPECT_TRUE(d.value("Option6"));
    EXPECT_TRUE(d.visible("Text1"));
    EXPECT_TRUE(d.visible("Label4"));
    EXPECT_FALSE(d.visible("Text3"));
    EXPECT_FALSE(d.visible("Label1"));
}

void expectModeH(PageDriver &d)
{
    EXPECT_TRUE(d.value("Option7"));
    EXPECT_TRUE(d.visible("Text3"));
    EXPECT_TRUE(d.visible("Label1"));
    EXPECT_FALSE(d.visible("Text1"));
    EXPECT_FALSE(d.visible("Label4"));
}

// Mode H on the 300 Ω line (vf 0.82) with the total of `total`, chosen with
// the keyboard (nothing computed on the way).
void lineGivenOn300Ohm(PageDriver &d, const char *total = "Option8")
{
    d.chooseWithKeyboard("Option1");
    d.chooseWithKeyboard(u(total));
    d.chooseWithKeyboard("Option7");
}

TEST_F(Form3104UTest, FirstOpening)
{
    PageDriver d("Form3104U");
    EXPECT_EQ(d.form().caption(), u("1.1.24  Κεραια γενικης καλυψεως απο 3,5ΜΗΖ εως 30ΜΗΖ"));
    EXPECT_EQ(d.text("Text1"), u("31"));
    EXPECT_EQ(d.text("Text2"), u("1"));
    EXPECT_EQ(d.text("Text3"), u("10"));
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_TRUE(d.value("Option9"));
    expectModeL(d);
    expectCaptions(d, {{"Label4", "9.50 m"}, {"Label2", "15.50 m"}, {"Label3", "15.50 m"}});
    // The air line is 1 here.
    EXPECT_EQ(d.caption("Option4"), u("Αερος σκαλα"));
    d.chooseWithKeyboard("Option3");
    d.chooseWithKeyboard("Option4");
    EXPECT_EQ(d.text("Text2"), u("1"));
}

// Switching the mode copies the last computed value into the box that
// comes up; with the mouse it computes at once.
TEST_F(Form3104UTest, ModesCopyTheLastValue)
{
    PageDriver d("Form3104U");
    d.chooseWithMouse("Option7");
    expectModeH(d);
    EXPECT_EQ(d.text("Text3"), u("9.5"));
    expectCaptions(d, {{"Label1", "31.00 m"}, {"Label2", "15.50 m"}, {"Label3", "15.50 m"}});

    d.type("Text3", "20");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1"), u("20.50 m"));
    d.chooseWithKeyboard("Option6");
    expectModeL(d);
    EXPECT_EQ(d.text("Text1"), u("20.5"));
    EXPECT_EQ(d.caption("Label4"), u("9.50 m"));   // keyboard: not computed yet
    d.press("Command1");
    EXPECT_EQ(d.caption("Label4"), u("20.00 m"));
}

// Mode L: L equal to or above the total is refused with that total's text
// and the press stops with the labels as they were.
TEST_F(Form3104UTest, DipoleNotShorterThanTheTotalIsRefused)
{
    const struct {
        const char *option, *L, *message;
    } cases[] = {
        {"Option8", "34.6", " Δωστε L<34.6 m "}, {"Option9", "40.5", " Δωστε L<40.5 m "},
        {"Option10", "54", " Δωστε L<54 m "},    {"Option11", "64.8", " Δωστε L<64.8 m "},
        {"Option9", "41", " Δωστε L<40.5 m "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.option) + " L " + c.L);
        rftest::resetPages();
        PageDriver d("Form3104U");
        d.chooseWithKeyboard(u(c.option));
        d.press("Command1");
        const QStringList before = results(d);
        d.type("Text1", u(c.L));
        expectInformation(c.message);
        d.press("Command1");
        EXPECT_EQ(results(d), before);
    }
}

// Mode H with vf 0.82 and T 34.6 m: L = T − H / vf while H < T·vf.
TEST_F(Form3104UTest, LineGivenComputesTheDipole)
{
    const struct {
        const char *H, *L, *half;
    } cases[] = {
        {"20", "10.21 m", "5.10 m"},
        {"28", "0.45 m", "0.23 m"},
        {"28,3", "0.09 m", "0.04 m"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.H);
        rftest::resetPages();
        PageDriver d("Form3104U");
        lineGivenOn300Ohm(d);
        d.type("Text3", u(c.H));
        d.press("Command1");
        expectCaptions(d, {{"Label1", c.L}, {"Label2", c.half}, {"Label3", c.half}});
        EXPECT_DOUBLE_EQ(dynamic_cast<Form3104U &>(d.page()).dipole(), 34.6 - rf::val(u(c.H)) / 0.82);
    }
}

// Mode H refuses H ≥ T·vf, titled with T·vf: with the bound of T / vf,
// H 35 would pass and give L = −8.08 m.
TEST_F(Form3104UTest, LineNotShorterThanTotalTimesVfIsRefused)
{
    const struct {
        const char *option, *H, *title, *prompt;
    } cases[] = {
        {"Option8", "35", "28.37 μετρα >H", " Δωστε H<34.6*vf "},
        {"Option8", "42.2", "28.37 μετρα >H", " Δωστε H<34.6*vf "},
        {"Option8", "28.4", "28.37 μετρα >H", " Δωστε H<34.6*vf "},
        {"Option9", "34", "33.21 μετρα >H", " Δωστε H<40.5*vf "},
        {"Option10", "45", "44.28 μετρα >H", " Δωστε H<54*vf "},
        {"Option11", "60", "53.14 μετρα >H", " Δωστε H<64.8*vf "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.option) + " H " + c.H);
        rftest::resetPages();
        PageDriver d("Form3104U");
        lineGivenOn300Ohm(d, c.option);
        d.type("Text3", "20");
        d.press("Command1");
        const QStringList before = results(d);
        d.type("Text3", u(c.H));
        expectInformation(c.prompt, c.title);
        d.press("Command1");
        EXPECT_EQ(results(d), before);
    }
}

// Both length boxes are checked in both modes, the hidden one too.
TEST_F(Form3104UTest, HiddenBoxIsCheckedToo)
{
    const struct {
        const char *what, *box, *value, *mode, *message;
    } cases[] = {
        {"hidden L in mode H", "Text1", "0", "Option7", " Δωστε L>0 "},
        {"hidden H in mode L", "Text3", "-1", "Option6", " Δωστε H>0 "},
        {"shown L empty", "Text1", "", "Option6", " Δωστε L>0 "},
        {"shown H letters", "Text3", "abc", "Option7", " Δωστε H>0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3104U");
        d.chooseWithKeyboard(u(c.mode));
        d.type(u(c.box), u(c.value));
        const QStringList before = results(d);
        expectInformation(c.message);
        d.press("Command1");
        EXPECT_EQ(results(d), before);
    }
}

TEST_F(Form3104UTest, VelocityFactorChecks)
{
    for (const char *vf : {"0", "1.01", "", "-1"}) {
        SCOPED_TRACE(vf);
        rftest::resetPages();
        PageDriver d("Form3104U");
        d.type("Text2", u(vf));
        expectInformation(kFactorMessage);
        d.press("Command1");
        expectCaptions(d, {{"Label4", "9.50 m"}, {"Label2", "15.50 m"}});
        expectInformation(kFactorMessage);   // each activation presses again
        d.activate();
    }
}

// "Αλλη" empties the factor, with the mouse too, and computes nothing.
TEST_F(Form3104UTest, OtherLineEmptiesTheFactor)
{
    PageDriver d("Form3104U");
    d.chooseWithMouse("Option5");
    EXPECT_EQ(d.text("Text2"), QString());
    EXPECT_EQ(d.caption("Label4"), u("9.50 m"));
    expectInformation(kFactorMessage);
    d.press("Command1");
    EXPECT_EQ(d.caption("Label4"), u("9.50 m"));
}

// A mouse choice of a line type, a mode or a total recomputes; the keyboard
// only runs the option's click.
TEST_F(Form3104UTest, MouseChoicesRecompute)
{
    // `back` is the option of the opening design in the same group.
    const struct {
        const char *option, *back, *line;
    } cases[] = {
        {"Option1", "Option4", "7.79 m"},  {"Option2", "Option4", "8.55 m"},  {"Option3", "Option4", "8.96 m"},
        {"Option8", "Option9", "3.60 m"},  {"Option10", "Option9", "23.00 m"}, {"Option11", "Option9", "33.80 m"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        rftest::resetPages();
        PageDriver d("Form3104U");
        d.chooseWithKeyboard(u(c.option));
        EXPECT_EQ(d.caption("Label4"), u("9.50 m"));
        d.press("Command2");
        d.chooseWithMouse(u(c.back));
        EXPECT_EQ(d.caption("Label4"), u("9.50 m"));
        d.chooseWithMouse(u(c.option));
        EXPECT_EQ(d.caption("Label4"), u(c.line));
    }
    // Back to mode L with the mouse.
    rftest::resetPages();
    PageDriver d("Form3104U");
    d.chooseWithKeyboard("Option7");
    d.chooseWithMouse("Option6");
    EXPECT_EQ(d.caption("Label4"), u("9.50 m"));
}

TEST_F(Form3104UTest, ClearAndActivation)
{
    PageDriver d("Form3104U");
    d.chooseWithKeyboard("Option7");
    d.press("Command1");
    d.press("Command2");
    for (const char *name : kResults)
        EXPECT_EQ(d.caption(u(name)), QString()) << name;
    EXPECT_EQ(d.text("Text3"), u("9.5"));
    EXPECT_TRUE(d.value("Option7"));
    d.type("Text3", "10");
    d.activate();   // activation presses the results button
    EXPECT_EQ(d.caption("Label1"), u("30.50 m"));
}

TEST_F(Form3104UTest, PicturePagesOpenFromTheFrameAndTheMenus)
{
    const struct {
        const char *what, *page;
    } cases[] = {
        {"Frame5", "Form3104T"}, {"mnuTunerItem", "Form3104T"}, {"mnuRadiationItem", "Form3104VDiagramma"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3104U");
        if (std::string(c.what) == "Frame5")
            d.click("Frame5");
        else
            d.menu(u(c.what));
        EXPECT_TRUE(PageDriver::pageNamed(u(c.page)).isShown());
    }
    PageDriver d("Form3104U");
    EXPECT_EQ(d.form().findMenuItem("mnuTunerItem")->caption(), u("TUNER"));
    EXPECT_EQ(d.form().findMenuItem("mnuRadiationItem")->caption(), u("Ακτινοβολια κεραιας"));
    EXPECT_EQ(d.form().findMenuItem("mnuAboutItem"), nullptr);
    EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem"), nullptr);
    EXPECT_EQ(dynamic_cast<QWidget &>(d.control("Frame5")).cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Form3104UTest, OpensFromTheChapterIndex)
{
    chooseOnChapterIndex("Form3104U");
    PageDriver d("Form3104U", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.caption("Label4"), u("9.50 m"));
}

} // namespace
