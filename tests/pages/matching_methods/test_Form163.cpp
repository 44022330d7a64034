// The beta-match page: worked examples, the shared Freq (set at start-up,
// written before the checks), the checks in order, clearing.
#include "lib/module1.h"
#include "tests/pages/matching_methods/matching_test_support.h"

using namespace matching_test;
using rftest::PageDriver;

namespace {

struct Shown {
    const char *L, *collar, *half, *Zs;
};

// Label3 and Label4 are both expected to show the same half length.
void expectShown(PageDriver &d, const Shown &s)
{
    EXPECT_EQ(cap(d, "Label2"), s.L);
    EXPECT_EQ(cap(d, "Label1"), s.collar);
    EXPECT_EQ(cap(d, "Label3"), s.half);
    EXPECT_EQ(cap(d, "Label4"), s.half);
    EXPECT_EQ(cap(d, "Label6"), s.Zs);
}

// Unlike the other results, the element length is shown with no space before its unit.
const Shown kAtOpening = {"10.145m", "0.380 m", "5.073 m", "359.19 Ω"};

class Form163Test : public PageTest {};

TEST_F(Form163Test, WorkedExamples)
{
    // Each case lists the boxes typed over the start-up values. An empty list still presses
    // Command1, so the start-up design must come out unchanged.
    const struct {
        const char *what;
        std::vector<std::pair<const char *, const char *>> typed;
        Shown shown;
    } cases[] = {
        {"start-up", {}, kAtOpening},
        // Only the collar moves with Rk.
        {"Rk 35", {{"Text5", "35"}}, {"10.145m", "0.704 m", "5.073 m", "359.19 Ω"}},
        {"144.3 MHz", {{"Text1", "144.3"}}, {"0.907m", "0.037 m", "0.453 m", "359.19 Ω"}},
        // The tubes change Zs and the collar only; the element its lengths only.
        {"tubes 150 mm apart", {{"Text3", "150"}}, {"10.145m", "0.335 m", "5.073 m", "408.01 Ω"}},
        {"element 40 mm", {{"Text4", "40"}}, {"10.053m", "0.380 m", "5.026 m", "359.19 Ω"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        // Zeroing Freq before the page opens means the check after the press cannot pass on a
        // value left over from an earlier case.
        Freq = 0;
        PageDriver d("Form163");
        EXPECT_EQ(d.text("Text1").toStdString(), "14.2");
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        d.press("Command1");
        expectShown(d, c.shown);
        EXPECT_DOUBLE_EQ(Freq, rf::val(d.text("Text1")));
    }
}

// Freq takes the typed frequency before the checks, also a refused one.
TEST_F(Form163Test, ChecksInOrder)
{
    // Each case breaks one input, and the checks run in order, so only the first failing check's
    // message shows. The first case empties f and zeroes the tube diameter, and only the frequency
    // message appears. Rk is refused at 50 as well as at 0.
    const struct {
        std::vector<std::pair<const char *, const char *>> typed;
        const char *message;
    } cases[] = {
        {{{"Text1", ""}, {"Text2", "0"}}, " Δωστε συχνοτητα f > 0 "},
        {{{"Text2", "0"}}, " Δωστε διαμετρο σωληνα  > 0 "},
        {{{"Text3", "10"}}, " Δωστε αποσταση μεταξυ σωληνων>διαμετρο σωληνα > 0 "},
        {{{"Text4", "-30"}}, " Δωστε διαμετρο αγωγου κεραιας > 0 "},
        {{{"Text6", "0"}}, " Δωστε την κυματικη αντισταση της γραμμης πχ 50Ω ή 75Ω κλπ "},
        {{{"Text5", "50"}}, " Δωστε το πραγματικο μερος της αντισταση εισοδου της κεραιας  μεταξυ 0 < Rk < Zo (50 ή 75Ω) "},
        {{{"Text5", "0"}}, " Δωστε το πραγματικο μερος της αντισταση εισοδου της κεραιας  μεταξυ 0 < Rk < Zo (50 ή 75Ω) "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        rftest::resetPages();
        PageDriver d("Form163");
        // 21 differs from the start-up 14.2, so the Freq check shows that the typed value was
        // written, even when the press is refused.
        d.type("Text1", "21");
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        expectInputMessage(c.message);
        d.press("Command1");
        expectShown(d, kAtOpening);
        EXPECT_DOUBLE_EQ(Freq, rf::val(d.text("Text1")));   // 0 for the empty box
    }
}

TEST_F(Form163Test, ClearAndStartUp)
{
    // Opening the page overwrites this 7 with the start-up frequency 14.2.
    Freq = 7;
    PageDriver d("Form163");
    EXPECT_DOUBLE_EQ(Freq, 14.2);
    // With the focus first in Text3, the move to Text1 after clearing can be seen.
    d.focus("Text3");
    d.press("Command2");
    expectShown(d, {"", "", "", ""});
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
    EXPECT_FALSE(d.visible("Label9"));
    EXPECT_EQ(cap(d, "Label5"), "Κολαρο βραχυκυκλωματος");
    EXPECT_EQ(d.form().findMenuItem("mnuHelpItem")->items()[1]->name.toStdString(), "mnuTipotaItem");
    // Clearing left the input boxes as they were, so activation brings back the start-up results.
    d.activate();
    expectShown(d, kAtOpening);
}

} // namespace
