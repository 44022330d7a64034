// The parabola construction table by its caller contract: captions in mm
// written before show, the size classes and their bounds, the refused steps
// (nothing changes), a depth below one step (the table of another reflector
// hidden, the sketch written), a decimal comma, a smaller class after a
// larger one, the step an open page keeps, and a negative focal length.
#include "pages/reflectors/Form201.h"
#include "platform/dispatch.h"
#include "platform/numbers.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

const char *const kStepMessage = " Αυξηστε λιγο το Βημα σχεδιασης > 0 ";
const char *const kFrames[] = {"Frame2", "Frame5", "Frame6",  "Frame7", "Frame8",
                               "Frame9", "Frame10", "Frame11", "Frame12"};

class Form201Test : public rftest::PageTest {
protected:
    // A caller: F, depth, D in mm, then the f/D text, then show.
    void handOff(double depth, double D = 1000, double F = 500, const char *fd = "0.5")
    {
        auto &table = rf::pages().get<Form201>();
        table.ui().Label39->setCaption(rf::numText(F));
        table.ui().Label37->setCaption(rf::numText(depth));
        table.ui().Label38->setCaption(rf::numText(D));
        table.ui().Label40->setCaption(u(fd));
        table.show();
    }
    // The number of table frames shown: they must be the first ones.
    int framesShown(PageDriver &d)
    {
        int shown = 0;
        while (shown < 9 && d.visible(u(kFrames[shown])))
            ++shown;
        for (int k = shown; k < 9; ++k)
            EXPECT_FALSE(d.visible(u(kFrames[k]))) << kFrames[k];
        return shown;
    }
    std::vector<QString> snapshot(PageDriver &d)
    {
        std::vector<QString> all;
        for (const char *c : {"Label12", "Label13", "Label42(0)", "Label42(1)", "Label50(0)", "Label115(0)",
                              "Label33", "Label34", "Label35", "Label36"})
            all.push_back(d.caption(u(c)));
        for (const char *f : kFrames)
            all.push_back(d.visible(u(f)) ? u("shown") : u("hidden"));
        return all;
    }
};

TEST_F(Form201Test, DishDefaultsGiveTwentyRowsAndTheSketch)
{
    handOff(125);
    PageDriver d("Form201", false);
    EXPECT_EQ(d.text(u("Text1")), u("1"));
    EXPECT_EQ(d.caption(u("Label40")), u("0.5"));
    EXPECT_FALSE(d.visible(u("Label37")));
    EXPECT_EQ(framesShown(d), 2);
    const std::pair<const char *, const char *> cells[] = {
        {"Label10", "0"},        {"Label11", "0"},         {"Label12", "1.00"},      {"Label13", "14.14"},
        {"Label30", "10.00"},    {"Label31", "44.72"},     {"Label42(0)", "12.00"},  {"Label42(1)", "48.99"},
        {"Label50(0)", "20.00"}, {"Label50(1)", "63.25"},  {"Label33", "50.00 cm"},  {"Label34", "12.50 cm"},
        {"Label35", "50.00 cm"}, {"Label36", "-50.00 cm"},
    };
    for (const auto &[cell, text] : cells)
        EXPECT_EQ(d.caption(u(cell)), u(text)) << cell;
}

// n = Int(depth / (10·step)) picks the class; rows beyond n are filled too.
TEST_F(Form201Test, SizeClassesFollowTheWholeSteps)
{
    const struct {
        double depth;
        const char *step;
        int frames;
        const char *lastCell, *lastX;
    } cases[] = {
        {100, "1", 1, "Label30", "10.00"},        {101, "1", 1, "Label30", "10.00"},
        {110, "1", 2, "Label50(0)", "20.00"},      {300, "1", 3, "Label60(0)", "30.00"},
        {310, "1", 4, "Label68(0)", "38.00"},      {540, "1", 6, "Label85(0)", "54.00"},
        {640, "1", 7, "Label96(0)", "64.00"},      {650, "1", 8, "Label105(0)", "74.00"},
        {840, "1", 9, "Label115(0)", "84.00"},     {850, "1.02", 9, "Label115(0)", "85.68"},
        {125, "1,5", 1, "Label12", "1.50"},        {10, "1", 1, "Label30", "10.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << " / " << c.step);
        rftest::resetPages();
        PageDriver d("Form201", false);
        d.type(u("Text1"), u(c.step));
        handOff(c.depth);
        EXPECT_EQ(framesShown(d), c.frames);
        EXPECT_EQ(d.caption(u(c.lastCell)), u(c.lastX));
    }
}

TEST_F(Form201Test, RefusedStepsChangeNothing)
{
    handOff(125);
    PageDriver d("Form201", false);
    const auto before = snapshot(d);
    const struct {
        double depth;
        const char *step;
    } cases[] = {{125, "0.1"}, {850, "1"}, {1000, "0.001"}, {125, "0"}, {125, "-1"}, {125, ""}, {125, "abc"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << " / " << c.step);
        d.type(u("Text1"), u(c.step));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(kStepMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
        handOff(c.depth, 3000, 900);
        EXPECT_EQ(snapshot(d), before);
    }
    // The button refused too, and gives the focus back to the step.
    d.focus(u("Command1"));
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(kStepMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press(u("Command1"));
    EXPECT_EQ(snapshot(d), before);
    EXPECT_EQ(d.focusedControl(), u("Text1"));
}

// Fewer than one step in the depth: no point of the new reflector lies in
// the table, so the previous reflector's rows are not left on view.
TEST_F(Form201Test, DepthBelowOneStepHidesTheTableAndWritesTheSketch)
{
    handOff(125);
    PageDriver d("Form201", false);
    ASSERT_EQ(framesShown(d), 2);
    for (double depth : {5.0, 0.0, -40.0}) {
        SCOPED_TRACE(depth);
        handOff(depth, 200, 60);
        EXPECT_EQ(framesShown(d), 0);
        EXPECT_EQ(d.caption(u("Label33")), u("6.00 cm"));
        EXPECT_EQ(d.caption(u("Label34")), rf::fmt(depth / 10, u("####0.00 cm")));
        EXPECT_EQ(d.caption(u("Label35")), u("10.00 cm"));
        EXPECT_EQ(d.caption(u("Label36")), u("-10.00 cm"));
    }
}

TEST_F(Form201Test, SmallerClassAfterALargerKeepsHiddenCells)
{
    handOff(840);
    PageDriver d("Form201", false);
    ASSERT_EQ(framesShown(d), 9);
    handOff(60, 600, 100);
    EXPECT_EQ(framesShown(d), 1);
    EXPECT_EQ(d.caption(u("Label13")), u("6.32"));
    EXPECT_EQ(d.caption(u("Label115(0)")), u("84.00"));
}

// A page already open keeps the step typed into it; a new load starts at 1.
TEST_F(Form201Test, OpenPageKeepsTheTypedStep)
{
    handOff(125);
    PageDriver d("Form201", false);
    d.type(u("Text1"), u("2"));
    handOff(250);
    EXPECT_EQ(d.text(u("Text1")), u("2"));
    EXPECT_EQ(d.caption(u("Label12")), u("2.00"));
    EXPECT_EQ(framesShown(d), 2);
    // Coming back from another page recomputes from the box's current text.
    d.type(u("Text1"), u("5"));
    d.activate();
    EXPECT_EQ(d.caption(u("Label12")), u("5.00"));
    EXPECT_EQ(framesShown(d), 1);
    d.close();
    handOff(125);
    EXPECT_EQ(d.text(u("Text1")), u("1"));
}

TEST_F(Form201Test, NegativeFocalLengthIsTheGeneralFault)
{
    rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
    handOff(125, 1000, -500);
    PageDriver d("Form201", false);
    EXPECT_EQ(d.caption(u("Label12")), u("-"));
}

} // namespace
