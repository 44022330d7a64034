// The SWR and reflected-power page: both branches, the checks with their
// wording, the layout that follows the last successful computation, the
// clear button, and its two index entries.
#include "pages/line_calculators/Form481.h"
#include "tests/pages/line_calculators/line_measure_test_support.h"

using namespace line_test;
using namespace measure_test;
using rftest::PageDriver;

namespace {

class Form481Test : public rftest::PageTest {};

// Which of each box / result pair is on the screen: "A" after the SWR was
// given (SWR box, reflected-power label), "B" after the reflected power.
std::string layout(PageDriver &d)
{
    const bool a = d.visible("Text2") && !d.visible("Label3") && !d.visible("Text3") && d.visible("Label2");
    const bool b = !d.visible("Text2") && d.visible("Label3") && d.visible("Text3") && !d.visible("Label2");
    return a ? "A" : b ? "B" : "mixed";
}

TEST_F(Form481Test, LoadComputesTheReflectedPowerCase)
{
    PageDriver d("Form481");
    EXPECT_EQ(d.form().caption(), u("2.17   Σχεση στασιμων SWR  και (ανακλωμενης / οδευουσα)  ισχυ"));
    EXPECT_EQ(txt(d, "Text1"), "100");
    EXPECT_EQ(txt(d, "Text2"), "3");
    EXPECT_EQ(txt(d, "Text3"), "4");
    EXPECT_FALSE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option2"));
    EXPECT_EQ(cap(d, "Label3"), "1.50/1");
    EXPECT_EQ(cap(d, "Label1"), "4.00 % ");
    EXPECT_EQ(layout(d), "B");
    expectFileMenu(d);
}

TEST_F(Form481Test, ChoosingTheSwrComputesAtOnce)
{
    PageDriver d("Form481");
    d.choose("Option1");
    EXPECT_EQ(cap(d, "Label1"), "25.00 % ");
    EXPECT_EQ(cap(d, "Label2"), "25.00 W ");
    EXPECT_EQ(layout(d), "A");
    // The computation writes no box.
    EXPECT_EQ(txt(d, "Text3"), "4");
    d.choose("Option2");
    EXPECT_EQ(cap(d, "Label3"), "1.50/1");
    EXPECT_EQ(layout(d), "B");
}

// A matched line is accepted although the messages read "SWR>1" and "Pα >0".
TEST_F(Form481Test, MatchedLineIsAccepted)
{
    PageDriver d("Form481");
    d.type("Text2", "1");
    d.choose("Option1");
    EXPECT_EQ(cap(d, "Label1"), "0.00 % ");
    EXPECT_EQ(cap(d, "Label2"), "0.00 W ");
    d.type("Text3", "0");
    d.choose("Option2");
    EXPECT_EQ(cap(d, "Label3"), "1.00/1");
    EXPECT_EQ(cap(d, "Label1"), "0.00 % ");
}

TEST_F(Form481Test, CommaReadsAsDecimalPoint)
{
    PageDriver d("Form481");
    d.type("Text2", "2,5");
    d.choose("Option1");
    EXPECT_EQ(cap(d, "Label1"), "18.37 % ");
    EXPECT_EQ(cap(d, "Label2"), "18.37 W ");
}

// Each refusal shows its message and leaves results and layout as the last
// successful computation left them, whichever option is now selected.
TEST_F(Form481Test, RefusalsChangeNothing)
{
    const struct {
        const char *option, *box, *value, *message;
    } cases[] = {
        {"Option2", "Text3", "100", " Δωστε ανακλωμενη ισχυ πομπου Pα >0 και < απο την Ρ οδευουσα"},
        {"Option2", "Text3", "150", " Δωστε ανακλωμενη ισχυ πομπου Pα >0 και < απο την Ρ οδευουσα"},
        {"Option2", "Text3", "-1", " Δωστε ανακλωμενη ισχυ πομπου Pα >0 και < απο την Ρ οδευουσα"},
        {"Option2", "Text1", "0", " Δωστε ισχυ πομπου P>0 "},
        {"Option2", "Text1", "", " Δωστε ισχυ πομπου P>0 "},
        {"Option1", "Text1", "0", " Δωστε ισχυ πομπου P>0 "},
        {"Option1", "Text2", "0.99", " Δωστε λογο στασιμων SWR>1 "},
        {"Option1", "Text2", "", " Δωστε λογο στασιμων SWR>1 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        SCOPED_TRACE(c.value);
        rftest::resetPages();
        PageDriver d("Form481");
        d.type(u(c.box), u(c.value));
        expectInputMessage(c.message);
        if (d.value(u(c.option)))
            d.press("Command1");
        else
            d.choose(u(c.option));
        EXPECT_EQ(layout(d), "B");
        EXPECT_EQ(cap(d, "Label3"), "1.50/1");
        EXPECT_EQ(cap(d, "Label1"), "4.00 % ");
        EXPECT_EQ(cap(d, "Label2"), "");
    }
}

TEST_F(Form481Test, ClearKeepsTheLayoutAndActivationRecomputes)
{
    PageDriver d("Form481");
    d.choose("Option1");
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3"})
        EXPECT_EQ(cap(d, l), "") << l;
    EXPECT_EQ(layout(d), "A");
    EXPECT_TRUE(d.value("Option1"));
    d.activate();
    EXPECT_EQ(cap(d, "Label1"), "25.00 % ");
    EXPECT_EQ(cap(d, "Label2"), "25.00 W ");
}

TEST_F(Form481Test, OpensFromTheLineAndTheMeasurementChapters)
{
    openFromIndex("Form10010", 16);
    EXPECT_TRUE(shown("Form481"));
    rftest::resetPages();
    openFromIndex("Form10020", 9);
    EXPECT_TRUE(shown("Form481"));
    PageDriver d("Form481", false);
    EXPECT_EQ(cap(d, "Label1"), "4.00 % ");
}

} // namespace
