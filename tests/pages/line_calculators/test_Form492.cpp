// The quarter-wave and two-section matching page: both sections' worked
// examples and checks, their independence, and the three labels that hand
// the impedance to build to the line-impedance page.
#include "pages/line_calculators/Form492.h"
#include "tests/pages/line_calculators/line_impedance_test_support.h"

using namespace line_test;
using rftest::PageDriver;

namespace {

class Form492Test : public rftest::PageTest {};

void expectSection1Defaults(PageDriver &d)
{
    EXPECT_EQ(cap(d, "Label2"), "0.342 m");
    EXPECT_EQ(cap(d, "Label10"), "75.00 Ω");
    EXPECT_EQ(cap(d, "Label1"), "1.50 /1");
    EXPECT_EQ(cap(d, "Label3"), "1/1");
}

void expectSection2Defaults(PageDriver &d)
{
    EXPECT_EQ(cap(d, "Label13"), "0.111 m");
    EXPECT_EQ(cap(d, "Label14"), "0.111 m");
    EXPECT_EQ(cap(d, "Label18"), "75.00 Ω");
    EXPECT_EQ(cap(d, "Label19"), "50.00 Ω");
    EXPECT_EQ(cap(d, "Label20"), "50.00 Ω");
}

TEST_F(Form492Test, Defaults)
{
    PageDriver d("Form492");
    EXPECT_EQ(txt(d, "Text1"), "144.725");
    EXPECT_EQ(txt(d, "Text4"), "112.5");
    expectSection1Defaults(d);
    expectSection2Defaults(d);
    EXPECT_EQ(focusOn(d), "Text1");
    const auto &bar = d.form().menus();
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0]->caption(), u("Αρχειο"));
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem"), nullptr);
    EXPECT_EQ(d.form().findMenuItem("mnuExitItem"), nullptr);
}

TEST_F(Form492Test, WorkedExamples)
{
    PageDriver d("Form492");
    // Rk equal to Zo: the section is a line of Zo and nothing is mismatched.
    d.type("Text4", "50");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label10"), "50.00 Ω");
    EXPECT_EQ(cap(d, "Label1"), "1.00 /1");
    // Rk below Zo: the SWR on the section is √(Zo/Rk).
    d.type("Text4", "12.5");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label10"), "25.00 Ω");
    EXPECT_EQ(cap(d, "Label1"), "2.00 /1");

    // Rk equal to Rtx: 30° per section, a twelfth of a wavelength.
    d.type("Text6", "50");
    d.press("Command3");
    EXPECT_EQ(cap(d, "Label13"), "0.114 m");
    EXPECT_EQ(cap(d, "Label14"), "0.114 m");
    // Exchanged Rk and Rtx give the same lengths (each at its own velocity
    // factor); Z1 and Z2 exchange.
    d.type("Text9", "0.8");
    const struct {
        const char *rk, *rtx, *z1, *z2;
    } exchanged[] = {{"300", "50", "300.00 Ω", "50.00 Ω"}, {"50", "300", "50.00 Ω", "300.00 Ω"}};
    for (const auto &c : exchanged) {
        SCOPED_TRACE(c.rk);
        d.type("Text6", u(c.rk));
        d.type("Text5", u(c.rtx));
        d.press("Command3");
        EXPECT_EQ(cap(d, "Label13"), "0.078 m");
        EXPECT_EQ(cap(d, "Label14"), "0.094 m");
        EXPECT_EQ(cap(d, "Label18"), c.z1);
        EXPECT_EQ(cap(d, "Label19"), c.z2);
        EXPECT_EQ(cap(d, "Label20"), c.z2);
    }
}

// A refused press shows its message and changes nothing, in its own
// section or in the other.
TEST_F(Form492Test, OneSectionFailingLeavesBoth)
{
    const struct {
        const char *box, *value, *button, *message;
    } cases[] = {
        {"Text1", "0", "Command1", " Δωστε συχνοτητα f > 0 "},
        {"Text4", "-1", "Command1", " Δωστε την αντισταση της κεραιας Rk > 0 "},
        {"Text2", "", "Command1", " Δωστε την κυματικη αντισταση της γραμμης Ζο > 0 "},
        {"Text3", "0", "Command1", " Δωστε τον συντελεστη βραχυνσης vf > 0 "},
        {"Text7", "", "Command3", " Δωστε συχνοτητα f > 0 "},
        {"Text6", "0", "Command3", " Δωστε την αντισταση της κεραιας Rk > 0 "},
        {"Text5", "-50", "Command3", " Δωστε αντισταση Rπομπου > 0 "},
        {"Text8", "0", "Command3", " Δωστε τον συντελεστη βραχυνσης vf > 0 "},
        {"Text9", "x", "Command3", " Δωστε τον συντελεστη βραχυνσης vf > 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        rftest::resetPages();
        PageDriver d("Form492");
        d.type(u(c.box), u(c.value));
        expectInputMessage(c.message);
        d.press(u(c.button));
        expectSection1Defaults(d);
        expectSection2Defaults(d);
    }
}

TEST_F(Form492Test, ClearButtons)
{
    PageDriver d("Form492");
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label10", "Label3"})
        EXPECT_EQ(cap(d, l), "") << l;
    expectSection2Defaults(d);
    d.press("Command4");
    for (const char *l : {"Label13", "Label14", "Label18", "Label19"})
        EXPECT_EQ(cap(d, l), "") << l;
    EXPECT_EQ(cap(d, "Label20"), "50.00 Ω");   // the transmitter's line stays
}

TEST_F(Form492Test, LabelsHandTheImpedanceToBuildToTheLinePage)
{
    const QString hint = u("Πατειστε εδω για να καλεσετε την εφαρμογη υπολογισμου των κυματικων  αντιστασεων μιας "
                           "γραμμης (εφαρμογη 5.9)");
    const char *const promptQuarter = "Καλεσατε για να υπολογισετε κυματικη αντισταση γραμμης Ζο(Ω) =";
    const char *const promptSection = "Καλεσατε για να υπολογισετε κυματικη αντισταση γραμμης Ζο(Ω)=";
    const struct {
        const char *label, *prompt, *value;
    } cases[] = {
        {"Label10", promptQuarter, "75.00 Ω"},
        {"Label18", promptSection, "75"},
        {"Label19", promptSection, "50"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        rftest::resetPages();
        PageDriver d("Form492");
        EXPECT_EQ(d.control(u(c.label)).widget()->toolTip(), hint);
        EXPECT_EQ(d.control(u(c.label)).widget()->cursor().shape(), Qt::PointingHandCursor);
        d.click(u(c.label));
        PageDriver line("Form493", false);
        EXPECT_TRUE(line.page().isShown());
        EXPECT_TRUE(line.visible("Label5"));
        EXPECT_TRUE(line.visible("Label6"));
        EXPECT_EQ(cap(line, "Label5"), c.prompt);
        EXPECT_EQ(cap(line, "Label6"), c.value);
        // The labels stay through the line page's own work.
        line.press("Command1");
        line.press("Command2");
        line.activate();
        EXPECT_TRUE(line.visible("Label5"));
        EXPECT_EQ(cap(line, "Label6"), c.value);
    }
}

// The values handed on are those of the last press, not the boxes: a new
// Rk typed without pressing is not handed on, and (kept as the page has
// always done) an Rk that a press read before refusing a later input is.
TEST_F(Form492Test, HandOffUsesTheValuesOfTheLastPress)
{
    PageDriver d("Form492");
    d.type("Text6", "100");
    d.click("Label18");
    PageDriver line("Form493", false);
    EXPECT_EQ(cap(line, "Label6"), "75");

    d.type("Text8", "0");
    expectInputMessage(" Δωστε τον συντελεστη βραχυνσης vf > 0 ");
    d.press("Command3");
    EXPECT_EQ(cap(d, "Label18"), "75.00 Ω");
    // Clicking the label brings the page back to the front: its activation
    // presses both results buttons again, with the same refusal.
    expectInputMessage(" Δωστε τον συντελεστη βραχυνσης vf > 0 ");
    d.click("Label18");
    EXPECT_EQ(cap(line, "Label6"), "100");

    // Zmatch is handed on only from a press that computed it.
    d.type("Text4", "200");
    d.type("Text1", "0");
    expectInputMessage(" Δωστε συχνοτητα f > 0 ");
    d.press("Command1");
    expectInputMessage(" Δωστε συχνοτητα f > 0 ");
    expectInputMessage(" Δωστε τον συντελεστη βραχυνσης vf > 0 ");
    d.click("Label10");
    EXPECT_EQ(cap(line, "Label6"), "75.00 Ω");
}

} // namespace
