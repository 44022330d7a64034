// The coaxial and two-wire line page: its start-up and activation, the two
// computations with their checks, the insulation and diameter options, the
// mirrored diameter boxes, and the feed-line hand-off of the antenna pages.
#include "pages/line_calculators/Form492.h"
#include "pages/line_calculators/Form493.h"
#include "pages/line_calculators/Form494.h"
#include "pages/line_calculators/Form497.h"
#include "tests/pages/line_calculators/line_impedance_test_support.h"


using namespace line_test;
using rftest::PageDriver;

namespace {

class Form493Test : public rftest::PageTest {};

// A control that is not an rf::TextBox makes the reference dynamic_cast throw std::bad_cast, which
// fails the test.
bool locked(PageDriver &d, const char *box) { return dynamic_cast<rf::TextBox &>(d.control(u(box))).locked(); }

TEST_F(Form493Test, FreshActivationComputesBothLinesAndSelectsTheVelocityFactors)
{
    PageDriver d("Form493");
    EXPECT_EQ(d.form().caption(), u("2.11  Yπολογισμος της κυματικης αντιστασης γραμμων μεταφορας Ζο"));
    // Coaxial Zo is 60·ln(3.6)·vf, that is 76.86 × 0.66 ≈ 50.72 Ω.
    EXPECT_EQ(cap(d, "Label1"), "50.72 Ω");
    EXPECT_EQ(cap(d, "Label8"), "3.60");
    // The air cut-off of 37.27 GHz (see below) is scaled by vf: 37.27 × 0.66 ≈ 24.60.
    EXPECT_EQ(cap(d, "Label9"), "24.60 GHZ");
    // The derived permittivity is 1 / 0.66² ≈ 2.296; the two-wire vf of 1 gives 1.000 in Text9.
    EXPECT_EQ(txt(d, "Text8"), "2.296");
    // With equal wires, Zo is 120·acosh(S/d). Here S/d is 74.35, so the result is 120·acosh(74.35)
    // ≈ 600.22 Ω.
    EXPECT_EQ(cap(d, "Label4"), "600.22 Ω");
    EXPECT_EQ(cap(d, "Label10"), "74.35");
    EXPECT_EQ(txt(d, "Text9"), "1.000");
    EXPECT_EQ(txt(d, "Text6"), txt(d, "Text5"));
    for (const char *o : {"Option1", "Option3", "Option5"})
        EXPECT_TRUE(d.value(u(o))) << o;
    for (const char *o : {"Option2", "Option4", "Option6"})
        EXPECT_FALSE(d.value(u(o))) << o;
    // Under Option1 and Option3 the velocity factors are the inputs, so the permittivity boxes are
    // locked and only display derived values.
    EXPECT_TRUE(locked(d, "Text8"));
    EXPECT_TRUE(locked(d, "Text9"));
    EXPECT_FALSE(locked(d, "Text3"));
    EXPECT_FALSE(locked(d, "Text7"));
    EXPECT_TRUE(d.visible("Frame13"));
    // The hand-off labels stay hidden unless another page calls this one.
    for (const char *hidden : {"Label5", "Label6", "Frame10"})
        EXPECT_FALSE(d.visible(u(hidden))) << hidden;
    EXPECT_EQ(focusOn(d), "Text1");
}

// The checks that stop a half leave its results as they were.
TEST_F(Form493Test, DiameterAndSpacingChecksStopTheirHalf)
{
    // Each row is a box, a refused value, the button whose half it stops, and the message.
    const struct {
        const char *box, *value, *button, *message;
    } cases[] = {
        {"Text1", "3.6", "Command1", " Δωστε d2>d1 > 0 "},   // d1 = d2
        {"Text1", "5", "Command1", " Δωστε d2>d1 > 0 "},
        {"Text1", "0", "Command1", " Δωστε d1 > 0 "},
        {"Text2", "", "Command1", " Δωστε d2 > 0 "},
        {"Text4", "1.91", "Command3", " Δωστε s>(d1/2 +d2/2) > 0 "},   // the conductors touch
        {"Text4", "1", "Command3", " Δωστε s>(d1/2 +d2/2) > 0 "},
        {"Text5", "-1", "Command3", " Δωστε d1 > 0 "},   // Text5 is named d1 in its message
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + "=" + c.value);
        rftest::resetPages();
        PageDriver d("Form493");
        if (std::string(c.box) == "Text5")
            d.choose("Option6");   // no mirroring into Text6
        d.type(u(c.box), u(c.value));
        // The expected message is set up before the press that raises it.
        expectInputMessage(c.message);
        d.press(u(c.button));
        EXPECT_EQ(cap(d, "Label1"), "50.72 Ω");
        EXPECT_EQ(cap(d, "Label8"), "3.60");
        EXPECT_EQ(cap(d, "Label4"), "600.22 Ω");
        EXPECT_EQ(cap(d, "Label10"), "74.35");
    }
}

TEST_F(Form493Test, VelocityFactorOneIsAir)
{
    PageDriver d("Form493");
    d.type("Text3", "1");
    d.press("Command1");
    EXPECT_EQ(txt(d, "Text8"), "1.000");
    // The air cut-off is 171.45 / (1 + 3.6) ≈ 37.27 GHz.
    EXPECT_EQ(cap(d, "Label9"), "37.27 GHZ");   // 171.45 / (1 + 3.6)
    EXPECT_EQ(cap(d, "Label1"), "76.86 Ω");
    // The permittivity way round gives the velocity factor back.
    d.choose("Option2");
    EXPECT_TRUE(locked(d, "Text3"));
    EXPECT_FALSE(locked(d, "Text8"));
    d.type("Text8", "2.25");
    d.press("Command1");
    // Entering εr 2.25 gives vf = 1/√2.25 ≈ 0.667, so Zo becomes 76.86 / 1.5 ≈ 51.24 Ω.
    EXPECT_EQ(txt(d, "Text3"), "0.667");
    EXPECT_EQ(cap(d, "Label1"), "51.24 Ω");
}

// A refused velocity factor or permittivity ends that half's computation:
// its Zo, ratio, cut-off and the other insulation box stay. Computing on
// would show 92.23 Ω for vf 1.2 and 0.00 Ω for an empty box as results.
TEST_F(Form493Test, RefusedInsulationLeavesThatHalfAsItWas)
{
    const char *const coaxVf = " Δωστε vf μονωτικου coaxial  >0 και <1 ";
    const char *const wireVf = " Δωστε vf μονωτικου  >0 και <=1 ";
    const char *const er = " Δωστε την διηλεκτρικη σταθερα μονωτικου coacial εr >= 1 ";
    // The coaxial vf must be strictly below 1, while the two-wire vf may equal 1. Either
    // permittivity must be at least 1.
    const struct {
        const char *option, *box, *value, *message;
    } cases[] = {
        {"Option1", "Text3", "1.2", coaxVf}, {"Option1", "Text3", "", coaxVf},
        {"Option1", "Text3", "0", coaxVf},   {"Option1", "Text3", "-0.66", coaxVf},
        {"Option2", "Text8", "0.5", er},     {"Option2", "Text8", "", er},
        {"Option3", "Text7", "1.2", wireVf}, {"Option3", "Text7", "", wireVf},
        {"Option4", "Text9", "0.9", er},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + "=" + c.value);
        rftest::resetPages();
        PageDriver d("Form493");
        d.choose(u(c.option));
        // The paired boxes are captured after the option is chosen. A computing half writes its
        // derived box, so only an untouched box will still match.
        const std::string text3 = txt(d, "Text3"), text8 = txt(d, "Text8");
        const std::string text7 = txt(d, "Text7"), text9 = txt(d, "Text9");
        d.type(u(c.box), u(c.value));
        // The typed box decides which half's button is pressed.
        const bool coax = std::string(c.box) == "Text3" || std::string(c.box) == "Text8";
        expectInputMessage(c.message);
        d.press(coax ? "Command1" : "Command3");
        EXPECT_EQ(cap(d, "Label1"), "50.72 Ω");
        EXPECT_EQ(cap(d, "Label8"), "3.60");
        EXPECT_EQ(cap(d, "Label9"), "24.60 GHZ");
        EXPECT_EQ(cap(d, "Label4"), "600.22 Ω");
        EXPECT_EQ(cap(d, "Label10"), "74.35");
        // The box paired with the refused one must keep its earlier text, showing that nothing was
        // derived from the bad value.
        if (coax)
            EXPECT_EQ(txt(d, c.box == std::string("Text3") ? "Text8" : "Text3"),
                      c.box == std::string("Text3") ? text8 : text3);
        else
            EXPECT_EQ(txt(d, c.box == std::string("Text7") ? "Text9" : "Text7"),
                      c.box == std::string("Text7") ? text9 : text7);
    }
}

TEST_F(Form493Test, EqualDiametersMirrorTheBoxesDifferentOnesDoNot)
{
    PageDriver d("Form493");
    d.type("Text5", "2");
    EXPECT_EQ(txt(d, "Text6"), "2");
    d.type("Text6", "3");
    EXPECT_EQ(txt(d, "Text5"), "3");

    d.choose("Option6");
    // Option6 hides Frame13 and stops the mirroring, so Text6 keeps 3 when Text5 changes.
    EXPECT_FALSE(d.visible("Frame13"));
    d.type("Text5", "1");
    EXPECT_EQ(txt(d, "Text6"), "3");
    d.type("Text4", "10");
    d.press("Command3");
    // For unequal wires: (4·10² − 1² − 3²) / (2·1·3) = 65, and 60·acosh(65) ≈ 292.05 Ω.
    EXPECT_EQ(cap(d, "Label4"), "292.05 Ω");   // 1 mm and 3 mm, 10 mm apart
    EXPECT_EQ(cap(d, "Label10"), "10.00");     // S over the value of Text5

    // Back to equal diameters: Text5 is copied into Text6 and computed.
    d.choose("Option5");
    EXPECT_TRUE(d.visible("Frame13"));
    EXPECT_EQ(txt(d, "Text6"), "1");
    // The ratio stays 10.00 because Text4 (10) and Text5 (1) are unchanged.
    EXPECT_EQ(cap(d, "Label10"), "10.00");
}

// Kept as the page has always done: every activation returns both halves
// to the velocity factor and the diameters to equal.
TEST_F(Form493Test, ActivationResetsTheOptionChoices)
{
    PageDriver d("Form493");
    d.choose("Option2");
    d.choose("Option4");
    d.choose("Option6");
    // Activation re-selects Option1, Option3 and Option5 after the user had chosen the other
    // three.
    d.activate();
    for (const char *o : {"Option1", "Option3", "Option5"})
        EXPECT_TRUE(d.value(u(o))) << o;
    EXPECT_TRUE(locked(d, "Text8"));
    EXPECT_TRUE(locked(d, "Text9"));
    EXPECT_TRUE(d.visible("Frame13"));
}

TEST_F(Form493Test, ClearButtonsBlankOnlyTheirResults)
{
    PageDriver d("Form493");
    // Command2 clears only the coaxial results. The two-wire Zo and the inputs stay, and focus
    // returns to Text1.
    d.press("Command2");
    for (const char *l : {"Label1", "Label7", "Label8", "Label9"})
        EXPECT_EQ(cap(d, l), "") << l;
    EXPECT_EQ(cap(d, "Label4"), "600.22 Ω");
    EXPECT_EQ(txt(d, "Text1"), "1");
    EXPECT_EQ(focusOn(d), "Text1");
    // Command4 blanks the two-wire results and moves focus to Text6; Text4 keeps its value.
    d.press("Command4");
    EXPECT_EQ(cap(d, "Label4"), "");
    EXPECT_EQ(cap(d, "Label10"), "");
    EXPECT_EQ(txt(d, "Text4"), "142");
    EXPECT_EQ(focusOn(d), "Text6");
}

// The antenna pages' open-wire feed line: 1.5 mm wires 120 mm apart.
TEST_F(Form493Test, FeedLineHandOffOntoAClosedPage)
{
    // The hand-off is a static call made with no driver, so the page is closed when it arrives.
    Form493::openFeedLine();
    PageDriver d("Form493", false);
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(txt(d, "Text5"), "1.5");
    EXPECT_EQ(txt(d, "Text6"), "1.5");
    EXPECT_EQ(txt(d, "Text4"), "120");
    EXPECT_EQ(cap(d, "Label4"), "609.02 Ω");
    // The ratio is 120 mm / 1.5 mm = 80, and 120·acosh(80) ≈ 609.02 Ω.
    EXPECT_EQ(cap(d, "Label10"), "80.00");
    EXPECT_EQ(cap(d, "Label1"), "50.72 Ω");   // the coaxial half is untouched
}

TEST_F(Form493Test, FeedLineHandOffOntoAnOpenPageWithDifferentDiameters)
{
    PageDriver d("Form493");
    // Starting from unequal diameters shows that the hand-off re-selects equal diameters, shows
    // Frame13 and overwrites Text6.
    d.choose("Option6");
    d.type("Text6", "4");
    Form493::openFeedLine();
    EXPECT_TRUE(d.value("Option5"));
    EXPECT_TRUE(d.visible("Frame13"));
    EXPECT_EQ(txt(d, "Text6"), "1.5");
    EXPECT_EQ(cap(d, "Label4"), "609.02 Ω");
    EXPECT_EQ(cap(d, "Label10"), "80.00");
}

TEST_F(Form493Test, TabOrderMenusAndHints)
{
    PageDriver d("Form493");
    // Tabbing starts from Text8 and each step is compared in turn, so one misplaced control fails
    // every step after it.
    const std::vector<std::string> order = {"Text8", "Text1", "Text2",    "Text3", "Command1", "Text6",    "Text5",
                                            "Text4", "Text7", "Command3", "Text9", "Command2", "Command4"};
    d.focus("Text8");
    for (size_t i = 1; i < order.size(); ++i) {
        d.tab();
        EXPECT_EQ(d.focusedControl().toStdString(), order[i]) << "after " << order[i - 1];
    }
    // Enter moves on in Text1 to Text6 only.
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
        EXPECT_TRUE(dynamic_cast<rf::TextBox &>(d.control(u(box))).enterMovesFocus) << box;
    for (const char *box : {"Text7", "Text8", "Text9"})
        EXPECT_FALSE(dynamic_cast<rf::TextBox &>(d.control(u(box))).enterMovesFocus) << box;

    const auto &bar = d.form().menus();
    // The page has exactly two menus, and the two Help items open the theory page (Form10) and the
    // about page (Form9).
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0]->caption(), u("Αρχειο"));
    EXPECT_EQ(bar[1]->caption(), u("Βοηθεια"));
    EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem")->caption(), u("Ολιγη Θεωρια"));
    EXPECT_EQ(d.form().findMenuItem("mnuAboutItem")->caption(), u("Περι του προγραμματος"));
    d.menu("mnuTheoryItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form10").isShown());
    d.menu("mnuAboutItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form9").isShown());

    // The tooltip texts are compared exactly, spacing included.
    EXPECT_EQ(d.control("Text3").widget()->toolTip(),
              u("Συντ.βραχ.( αερα=1 , Rg58=0.66=RG213 , RG8=0.85 , RG11=0.78 κλπ )"));
    EXPECT_EQ(d.control("Text7").widget()->toolTip(), u("Αν κατασκευασετε σκαλα δωστε Συντελεστη βραχυνσης =0.977"));
    EXPECT_TRUE(d.control("Text6").widget()->toolTip().startsWith(u("Στις περισσοτερες")));
    EXPECT_TRUE(d.control("Text5").widget()->toolTip().startsWith(u("Στις περισσοτερες")));
}

// Entry 2.11 of the chapter-2 index opens this page; so do 2.9, 2.13 and
// 2.16 their pages.
TEST_F(Form493Test, ChapterTwoIndexOpensTheLineImpedancePages)
{
    const struct {
        int entry;
        const char *page;
        // Captureless lambdas convert to this function pointer, so each row carries a check for
        // its own concrete page class.
        bool (*isThePage)(rf::Page &);
    } cases[] = {
        {8, "Form492", [](rf::Page &p) { return dynamic_cast<Form492 *>(&p) != nullptr; }},
        {10, "Form493", [](rf::Page &p) { return dynamic_cast<Form493 *>(&p) != nullptr; }},
        {12, "Form494", [](rf::Page &p) { return dynamic_cast<Form494 *>(&p) != nullptr; }},
        {15, "Form497", [](rf::Page &p) { return dynamic_cast<Form497 *>(&p) != nullptr; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        // The page must already exist after the reset, so the index opens it rather than building
        // it.
        ASSERT_TRUE(rf::pages().isBuilt(u(c.page)));
        openFromChapter2(c.entry);
        rf::Page &p = PageDriver::pageNamed(u(c.page));
        EXPECT_TRUE(p.isShown());
        EXPECT_TRUE(c.isThePage(p));
    }
}

} // namespace
