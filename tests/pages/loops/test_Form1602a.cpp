// Varactor-tuned receiving loop (Form1602a): the four shapes, the checks,
// the square brought back by every activation, the winding too wide for the
// triangle, and the two hand-offs.
#include "pages/baluns_filters/Form6005.h"
#include "pages/line_calculators/Form493.h"
#include "pages/loops/Form1602a.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {
// Warning title of every input refusal on this page; its trailing space is part of the match.
const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");

// Queues one refusal with that title, an OK answer and the information icon, ahead of the press
// that raises it.
void expectInputMessage(const char *text)
{
    rftest::expectMessage(kTitle, QString::fromUtf8(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}
} // namespace

TEST(Form1602a, TheFourShapesWithTheDefaults)
{
    struct Case {
        const char *option, *frame, *L, *C;
    };
    // Each option shows one shape's frame and recomputes with the default winding N = 6, α = 35, β
    // = 3 at 3.7 MHz. Option2 is the square the page opens with.
    const Case cases[] = {
        {"Option1", "Frame5", "23.55 μΗ", "78.57 pF"},
        {"Option2", "Frame6", "30.85 μΗ", "59.97 pF"},
        {"Option3", "Frame7", "55.40 μΗ", "33.40 pF"},
        {"Option4", "Frame8", "81.08 μΗ", "22.82 pF"},
    };
    rftest::resetPages();
    PageDriver d("Form1602a");
    // One page serves all four shapes, because choosing an option recomputes without a press.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        d.chooseWithMouse(c.option);
        EXPECT_EQ(d.caption("Label10"), c.L);
        EXPECT_EQ(d.caption("Label24"), c.C);
        // Exactly one shape frame is visible: the one for the chosen option.
        for (const char *frame : {"Frame5", "Frame6", "Frame7", "Frame8"})
            EXPECT_EQ(d.visible(frame), QString::fromUtf8(frame) == c.frame) << frame;
    }
}

TEST(Form1602a, FirstShowChoosesTheSquareAndFocusesTheTurns)
{
    rftest::resetPages();
    PageDriver d("Form1602a");
    EXPECT_EQ(d.text("Text1"), "6");
    EXPECT_EQ(d.text("Text2"), "35");
    EXPECT_EQ(d.text("Text3"), "3");
    EXPECT_EQ(d.text("Text4"), "3.7");
    EXPECT_TRUE(d.value("Option2"));
    EXPECT_EQ(d.caption("Label10"), "30.85 μΗ");
    EXPECT_EQ(d.caption("Label24"), "59.97 pF");
    EXPECT_TRUE(d.visible("Frame6"));
    EXPECT_FALSE(d.visible("Frame5"));
    // Each activation puts the focus in the turns box.
    d.focus("Command2");
    // The activation, not the open, moves the focus back from the clear button to Text1.
    d.activate();
    EXPECT_EQ(d.focusedControl(), "Text1");
}

TEST(Form1602a, ChecksInTheirOrder)
{
    struct Case {
        const char *what, *N, *a, *b, *f, *message, *L, *C;   // L, C nullptr: the square's as shown before
    };
    // Text1 to Text4 hold N, α, β and f. N = 1 is the smallest count accepted. With N and f both
    // bad, only the turns refusal is shown. A decimal comma in f is read as 3.7, which gives the
    // default results.
    const Case cases[] = {
        {"N = 0.5", "0.5", nullptr, nullptr, nullptr, " Δωστε Πληθος σπειρων Ν>=1 ", nullptr, nullptr},
        {"N = 1 is accepted", "1", nullptr, nullptr, nullptr, nullptr, "0.71 μΗ", "2595.92 pF"},
        {"α = 0", nullptr, "0", nullptr, nullptr, " Δωστε α>0 ", nullptr, nullptr},
        {"β empty", nullptr, nullptr, "", nullptr, " Δωστε β >0 ", nullptr, nullptr},
        {"f = -3.7", nullptr, nullptr, nullptr, "-3.7", " Δωστε f >0 ", nullptr, nullptr},
        {"N and f bad: N first", "0", nullptr, nullptr, "0", " Δωστε Πληθος σπειρων Ν>=1 ", nullptr, nullptr},
        {"a decimal comma: f = 3,7", nullptr, nullptr, nullptr, "3,7", nullptr, "30.85 μΗ", "59.97 pF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form1602a");
        const char *boxes[] = {c.N, c.a, c.b, c.f};
        for (int i = 0; i < 4; ++i)
            if (boxes[i])
                d.type(QStringLiteral("Text%1").arg(i + 1), QString::fromUtf8(boxes[i]));
        if (c.message)
            expectInputMessage(c.message);
        d.press("Command1");
        // The queued message was consumed, and a refused press leaves the square's results
        // untouched.
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(d.caption("Label10"), c.L ? c.L : "30.85 μΗ");
        EXPECT_EQ(d.caption("Label24"), c.C ? c.C : "59.97 pF");
    }
}

TEST(Form1602a, AWindingTooWideForTheTriangleIsRefused)
{
    rftest::resetPages();
    PageDriver d("Form1602a");
    d.chooseWithMouse("Option1");
    ASSERT_EQ(d.caption("Label10"), "23.55 μΗ");
    // N = 6, α = 35, β = 150: the bracket is −0.135 and L would be −1.02 μΗ.
    d.type("Text3", "150");
    expectInputMessage(" Δωστε μικροτερο β ");
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().expected.empty());
    // The refused press keeps the triangle's last results.
    EXPECT_EQ(d.caption("Label10"), "23.55 μΗ");
    EXPECT_EQ(d.caption("Label24"), "78.57 pF");
    // The square keeps a positive bracket for the same winding.
    d.chooseWithMouse("Option2");
    // For the square, the same winding gives an inductance that is not negative.
    EXPECT_FALSE(d.caption("Label10").startsWith('-'));
}

TEST(Form1602a, ComingBackFromAnotherPageBringsTheSquareBack)
{
    rftest::resetPages();
    PageDriver d("Form1602a");
    d.chooseWithMouse("Option4");
    ASSERT_EQ(d.caption("Label10"), "81.08 μΗ");
    // Opening another page takes the activation away. Activating Form1602a again selects the
    // square and recomputes it, dropping the Option4 choice.
    PageDriver other("Form1601");
    d.activate();
    EXPECT_TRUE(d.value("Option2"));
    EXPECT_FALSE(d.value("Option4"));
    EXPECT_TRUE(d.visible("Frame6"));
    EXPECT_FALSE(d.visible("Frame8"));
    EXPECT_EQ(d.caption("Label10"), "30.85 μΗ");
    EXPECT_EQ(d.caption("Label24"), "59.97 pF");
}

TEST(Form1602a, ClearEmptiesBothResults)
{
    rftest::resetPages();
    PageDriver d("Form1602a");
    // Clear blanks L and C but keeps the inputs.
    d.press("Command2");
    EXPECT_EQ(d.caption("Label10"), "");
    EXPECT_EQ(d.caption("Label24"), "");
    EXPECT_EQ(d.text("Text1"), "6");
}

TEST(Form1602a, TheVaractorLabelHandsTheBalunPageTheLastFrequencyRead)
{
    rftest::resetPages();
    PageDriver d("Form1602a");
    d.type("Text1", "0");
    d.type("Text4", "7.05");
    expectInputMessage(" Δωστε Πληθος σπειρων Ν>=1 ");
    // The press refuses N = 0 but has already read f = 7.05, and that is the value the hand-off
    // carries.
    d.press("Command1");
    d.type("Text4", "9");   // typed, not read by a press
    // Clicking the varactor label shows Form6005 and fills its boxes; the 9 typed after the press
    // is not used.
    d.click("Label9");
    PageDriver balun("Form6005", false);
    EXPECT_TRUE(balun.page().isShown());
    EXPECT_EQ(balun.text("Text1"), "7.05");
    EXPECT_EQ(balun.text("Text2"), "15");
}

TEST(Form1602a, TheTurnsCaptionOpensTheLineImpedancePageForAnOpenLine)
{
    rftest::resetPages();
    PageDriver d("Form1602a");
    // Clicking the turns caption shows Form493 with its Text5, Text6 and Text4 set as checked
    // below.
    d.click("Label11");
    PageDriver line("Form493", false);
    EXPECT_TRUE(line.page().isShown());
    EXPECT_EQ(line.text("Text5"), "1.5");
    EXPECT_EQ(line.text("Text6"), "1.5");
    EXPECT_EQ(line.text("Text4"), "120");
}
