// The tapered two-wire line: spacings from the exact two-wire relation (the
// conductors never overlap), the length, the checks in their order, the
// clear button, the keyboard order and the menu.
#include "pages/line_calculators/Form496.h"
#include "tests/pages/line_calculators/line_impedance_test_support.h"

using namespace line_test;
using rftest::PageDriver;

namespace {

class Form496Test : public rftest::PageTest {};

// With 276·log10(2a/d) the page would show a1 3.8 mm for two 5 mm
// conductors: centres closer than one diameter. The exact spacing is
// d·cosh(Z/120).
TEST_F(Form496Test, OpensFromTheIndexWithExactSpacings)
{
    openFromChapter2(14);   // 2.15
    PageDriver d("Form496", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("2.15   Ευρυζωνη προσαρμογη αντιστασεων με γραμμη μεταβλητης κυματικης  "
                                    "αντιστασης ,διηλεκτρικο αερας"));
    EXPECT_EQ(txt(d, "Text1"), "430");
    EXPECT_EQ(txt(d, "Text2"), "50");
    EXPECT_EQ(txt(d, "Text3"), "120");
    EXPECT_EQ(txt(d, "Text4"), "5");
    EXPECT_EQ(cap(d, "Label3"), "5.4 mm");
    EXPECT_EQ(cap(d, "Label4"), "7.7 mm");
    EXPECT_EQ(cap(d, "Label5"), "697.7 mm");
    EXPECT_EQ(cap(d, "Label6"), "Προσοχη R1<R2");
    EXPECT_EQ(focusOn(d), "Text1");
}

TEST_F(Form496Test, DiameterScalesTheSpacingsAndFrequencyTheLength)
{
    PageDriver d("Form496");
    d.type("Text4", "10");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label3"), "10.9 mm");
    EXPECT_EQ(cap(d, "Label4"), "15.4 mm");
    EXPECT_EQ(cap(d, "Label5"), "697.7 mm");
    d.type("Text1", "300");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label5"), "1000.0 mm");
    // A low impedance still keeps the centres more than a diameter apart.
    d.type("Text2", "10");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label3"), "10.0 mm");
}

TEST_F(Form496Test, ChecksInTheirOrderKeepTheResults)
{
    const struct {
        std::vector<std::pair<const char *, const char *>> inputs;
        const char *message;
    } cases[] = {
        {{{"Text1", ""}, {"Text2", "0"}}, " Δωστε συχνοτητα f > 0 "},
        {{{"Text2", "-50"}}, " Δωστε R1 > 0 "},
        // R2 is checked before d, and R1 < R2 last.
        {{{"Text3", "0"}, {"Text4", "0"}}, " Δωστε R2>0 και R1 < R2  "},
        {{{"Text4", ""}, {"Text3", "50"}}, "Δωστε d>0  "},
        {{{"Text3", "50"}}, " Δωστε  R1 < R2  "},
        {{{"Text2", "150"}}, " Δωστε  R1 < R2  "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        rftest::resetPages();
        PageDriver d("Form496");
        for (const auto &[box, value] : c.inputs)
            d.type(u(box), u(value));
        expectInputMessage(c.message);
        d.press("Command1");
        EXPECT_EQ(cap(d, "Label3"), "5.4 mm");
        EXPECT_EQ(cap(d, "Label4"), "7.7 mm");
        EXPECT_EQ(cap(d, "Label5"), "697.7 mm");
    }
}

TEST_F(Form496Test, ClearBlanksTheResultsOnly)
{
    PageDriver d("Form496");
    d.focus("Text3");
    d.press("Command2");
    for (const char *label : {"Label3", "Label4", "Label5"})
        EXPECT_EQ(cap(d, label), "") << label;
    EXPECT_EQ(txt(d, "Text3"), "120");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text3");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label3"), "5.4 mm");
    EXPECT_EQ(cap(d, "Label5"), "697.7 mm");
}

TEST_F(Form496Test, TabOrderEnterAndMenu)
{
    PageDriver d("Form496");
    const std::vector<std::string> order = {"Text1", "Text2", "Text3", "Text4", "Command1", "Command2"};
    d.focus("Text1");
    for (size_t i = 1; i < order.size(); ++i) {
        d.tab();
        EXPECT_EQ(d.focusedControl().toStdString(), order[i]) << "after " << order[i - 1];
    }
    d.focus("Text3");
    d.key("Text3", 13);
    EXPECT_EQ(d.focusedControl().toStdString(), "Text4");
    const auto &bar = d.form().menus();
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0]->caption(), u("Αρχειο"));
    ASSERT_NE(d.form().findMenuItem(u("mnuPrintItem")), nullptr);
    d.menu("mnuExitItem");
    EXPECT_FALSE(d.page().isLoaded());
}

} // namespace
