// The stepped-diameter monopole: the worked examples, the bound of the
// method, a negative tip, the cylinder's masks per N, the diameter order and
// the uniform case, the check order, the layout per N and the change
// handling that echoes into the drawing and blanks the tip's length.
#include "pages/monopoles/stepped_monopole.h"
#include "platform/controls.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
QString n(const char *prefix, int number) { return u(prefix) + QString::number(number); }

class Form100Test : public rftest::PageTest {};

const char *const kOrderMessage = " Οι διαμετροι των κλιμακωτων στοιχειων πρεπει να ειναι κατα φθινον "
                                  "μεγεθος (d1>d2>d3>d4>d5>d5>d6>d7>d8)";
const char *const kLengthsMessage = " Αλλαξτε το ή τα μηκη των τμηματων που δωσατε μεχρι τωρα ";

const QColor kBrightYellow(255, 255, 0), kLightYellow(255, 255, 192);
const QColor kLightGreen(128, 255, 128), kRedText(255, 15, 8), kLightRed(255, 192, 192);

void expectInputMessage(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

int fixedSection(int count) { return std::array{1, 2, 3, 3, 4, 4, 5}[count - 2]; }
int lengthBox(int section) { return 2 * section + 2; }
int diameterBox(int section) { return 2 * section + 3; }

// Diameters falling by 2 mm a section with the fixed section of `count` at
// 16 mm (the start-up D), then that count chosen: the page computes.
void chooseComputing(PageDriver &d, int count)
{
    for (int s = 1; s <= 8; ++s)
        d.type(n("Text", diameterBox(s)), QString::number(16 + 2 * (fixedSection(count) - s)));
    d.choose(n("Option", count - 1));
}

rf::TextBox &box(PageDriver &d, int number) { return dynamic_cast<rf::TextBox &>(d.control(n("Text", number))); }

// A mark in a label, to see that the page leaves it alone.
void setCaption(PageDriver &d, const char *label, const char *text)
{
    dynamic_cast<rf::Label &>(d.control(u(label))).setCaption(u(text));
}

TEST_F(Form100Test, OpensWithEightSections)
{
    PageDriver d("Form100");
    EXPECT_EQ(d.form().caption(), u("1.9.1  Μετατροπη κυλινδρικου μονοπολου σε ισοδυναμο μειουμενης διαμετρου"));
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.text("Text2"), u("244.5"));
    EXPECT_EQ(d.text("Text3"), u("16"));
    const char *diameters[] = {"28", "25", "22", "19", "16", "13", "10", "7"};
    for (int s = 1; s <= 8; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(d.text(n("Text", diameterBox(s))), u(diameters[s - 1]));
        if (s <= 7) {
            EXPECT_EQ(d.text(n("Text", lengthBox(s))), u("30"));
        }
    }
    EXPECT_TRUE(d.value("Option7"));
    EXPECT_EQ(d.caption("Label15"), u("48.55"));
    EXPECT_EQ(d.caption("Label32"), u("258.55cm"));
    EXPECT_EQ(d.caption("Label17"), u("244.50"));
    EXPECT_EQ(d.caption("Label18"), u("16.00"));
    EXPECT_EQ(d.caption("Label1"), u("30.00"));
    EXPECT_EQ(d.caption("Label16"), u("7.00"));

    // The tip's label of N = 8 green with red text, the other six light red.
    EXPECT_EQ(d.control("Label15").backColor(), kLightGreen);
    EXPECT_EQ(d.control("Label15").foreColor(), kRedText);
    for (int label = 3; label <= 13; label += 2) {
        EXPECT_EQ(d.control(n("Label", label)).backColor(), kLightRed) << label;
        EXPECT_EQ(d.control(n("Label", label)).foreColor(), QApplication::palette().color(QPalette::ButtonText));
    }
    // The fixed section 5 locked and bright yellow, the others light yellow.
    for (int s = 1; s <= 8; ++s) {
        SCOPED_TRACE(s);
        const QColor expected = s == 5 ? kBrightYellow : kLightYellow;
        EXPECT_EQ(box(d, diameterBox(s)).locked(), s == 5);
        EXPECT_EQ(d.control(n("Text", diameterBox(s))).backColor(), expected);
        EXPECT_EQ(d.control(n("Label", 2 * s)).backColor(), expected);
    }
    EXPECT_EQ(d.caption("Command1"), u("ΥΠΟΛΟΓΙΣΜΟΣ 2 ΤΜΗΜΑΤΩΝ."));
    EXPECT_EQ(d.caption("Command7"), u("ΥΠΟΛΟΓΙΣΜΟΣ 8 ΤΜΗΜΑΤΩΝ"));
}

TEST_F(Form100Test, MethodSettlesInThreePassesAtStartUp)
{
    const std::array<double, 9> L{0, 30, 30, 30, 30, 30, 30, 30, 0};
    const std::array<double, 9> dia{0, 28, 25, 22, 19, 16, 13, 10, 7};
    const stepped::LastSection r = stepped::SolveLastSection(29.3, 244.5, 16, 8, L, dia);
    EXPECT_TRUE(r.converged);
    EXPECT_EQ(r.passes, 3);
    EXPECT_NEAR(r.inches * 2.54, 48.545, 0.001);
}

TEST_F(Form100Test, MethodStopsWhenItDoesNotSettle)
{
    // L1 = 3000 cm is far beyond the equivalent monopole: the correction
    // never falls below its limit.
    const std::array<double, 9> L{0, 3000, 0, 0, 0, 0, 0, 0, 0};
    const std::array<double, 9> dia{0, 16, 7, 0, 0, 0, 0, 0, 0};
    const stepped::LastSection r = stepped::SolveLastSection(29.3, 244.5, 16, 2, L, dia);
    EXPECT_FALSE(r.converged);
    EXPECT_EQ(r.passes, stepped::kMaxPasses);
    EXPECT_FALSE(r.usable());
}

TEST_F(Form100Test, TwoSectionWorkedExamples)
{
    const struct {
        const char *L1, *drawn, *tip, *total;
        bool refused;
    } cases[] = {
        {"30", "30.00", "220.73", "250.73cm", false},
        {"247.2", "247.20", ".46", "247.66cm", false},
        // Refused: the write of d1 at the press has already blanked the tip.
        {"300", "300.00", "", "", true},      // a negative tip: no total
        {"3000", "3000.00", "", "", true},    // the method never settles
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.L1);
        PageDriver d("Form100");
        expectInputMessage(kOrderMessage);   // d1 becomes 16 while d2 is 25
        d.choose("Option1");
        d.type("Text7", "7");
        d.type("Text4", u(c.L1));
        setCaption(d, "Label3", "kept");
        if (c.refused)
            expectInputMessage(kLengthsMessage);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label3"), u(c.tip));
        EXPECT_EQ(d.caption("Label32"), u(c.total));
        EXPECT_EQ(d.caption("Label4"), u("7.00"));
        EXPECT_EQ(d.caption("Label1"), u(c.drawn));
        d.close();
    }
}

TEST_F(Form100Test, CylinderMasksFollowN)
{
    const struct {
        int count;
        const char *length, *diameter;
    } cases[] = {
        {2, "244.50", "16.00"},   {3, "244.50", "16.00"}, {4, "244.50", "16.0 mm"},     {5, "244.50", "16.00"},
        {6, "244.50", "16.00"},   {7, "244.5 cm", "16.0 mm"}, {8, "244.50", "16.00"},
    };
    PageDriver d("Form100");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        chooseComputing(d, c.count);
        EXPECT_EQ(d.caption("Label17"), u(c.length));
        EXPECT_EQ(d.caption("Label18"), u(c.diameter));
        EXPECT_NE(d.caption(n("Label", 2 * c.count - 1)), QString());
        EXPECT_EQ(d.control(n("Label", 2 * c.count - 1)).backColor(), kLightGreen);
    }
}

TEST_F(Form100Test, DiameterOrder)
{
    PageDriver d("Form100");
    // N = 2 right after start-up: d1 is fixed to 16 while d2 is 25.
    expectInputMessage(kOrderMessage);
    d.choose("Option1");
    EXPECT_EQ(d.text("Text5"), u("16"));
    EXPECT_TRUE(box(d, 5).locked());
    EXPECT_FALSE(box(d, 13).locked());
    EXPECT_EQ(d.control("Text5").backColor(), kBrightYellow);
    EXPECT_EQ(d.control("Label2").backColor(), kBrightYellow);
    EXPECT_EQ(d.control("Text13").backColor(), kLightYellow);
    EXPECT_EQ(d.caption("Label3"), QString());
    EXPECT_EQ(d.caption("Label32"), u("258.55cm"));
    // Back to N = 8: d1 keeps 16, still below d2.
    expectInputMessage(kOrderMessage);
    d.choose("Option7");
    EXPECT_EQ(d.text("Text5"), u("16"));
    EXPECT_EQ(d.caption("Label32"), u("258.55cm"));

    // N = 3: the fixed d2 is 16; d1 = d2 is refused, d1 > d2 = d3 computed.
    d.type("Text9", "10");
    d.type("Text5", "16");
    expectInputMessage(kOrderMessage);
    d.choose("Option2");
    EXPECT_EQ(d.caption("Label5"), QString());
    d.type("Text5", "20");
    d.type("Text9", "16");
    d.press("Command2");
    EXPECT_NE(d.caption("Label5"), QString());
    EXPECT_EQ(d.caption("Label2"), u("20.00"));
}

TEST_F(Form100Test, UniformDiametersShowTheCylinder)
{
    PageDriver d("Form100");
    for (int s = 1; s <= 8; ++s)
        d.type(n("Text", diameterBox(s)), "16");
    d.choose("Option3");
    EXPECT_EQ(d.caption("Label32"), u("244.50cm"));
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(d.caption(n("Label", 2 * s - 1)), u("TERVAK")) << s;
        if (s <= 7) {
            EXPECT_FALSE(d.visible(n("Text", lengthBox(s)))) << s;
        }
    }
    // A later computation shows the length boxes again.
    d.type("Text5", "20");
    d.choose("Option2");   // N = 3, fixed d2 = 16, d3 = 16
    for (int s = 1; s <= 2; ++s)
        EXPECT_TRUE(d.visible(n("Text", lengthBox(s)))) << s;
    EXPECT_EQ(d.caption("Label1"), u("30.00"));
    EXPECT_NE(d.caption("Label5"), QString());
    EXPECT_NE(d.caption("Label32"), u("244.50cm"));
}

TEST_F(Form100Test, ChecksInOrderReportOnlyTheFirst)
{
    // Each row empties its box and every box checked after it; the row's
    // message is the only one. Box 13 (d5) is fixed with N = 8, so its row
    // uses N = 7.
    const struct {
        int count, box;
        const char *message;
    } cases[] = {
        {8, 1, " Δωστε συχνοτητα σε (MHZ)    f >0 "},
        {8, 2, " Δωστε μηκος κυλινδρικου στοιχειου σε (cm) >0 "},
        {8, 3, " Δωστε διαμετρο κυλινδρικου στοιχειου σε (mm) >0 "},
        {8, 4, " Δωστε μηκος 1ου στοιχειου σε (cm) >0 "},
        {8, 5, " Δωστε διαμετρο 1ου στοιχειου σε (mm) >0 "},
        {8, 6, " Δωστε μηκος 2ου στοιχειου σε (cm) >0 "},
        {8, 7, " Δωστε διαμετρο 2ου στοιχειου σε (mm) >0 "},
        {8, 8, " Δωστε μηκος 3ου στοιχειου σε (cm) >0 "},
        {8, 9, " Δωστε διαμετρο 3ου στοιχειου σε (mm) >0 "},
        {8, 10, " Δωστε μηκος 4ου στοιχειου σε (cm) >0 "},
        {8, 11, " Δωστε διαμετρο 4ου στοιχειου σε (mm) >0 "},
        {8, 12, " Δωστε μηκος 5ου στοιχειου σε (cm) >0 "},
        {7, 13, " Δωστε διαμετρο 5ου στοιχειου σε (mm) >0 "},
        {8, 14, " Δωστε μηκος 6ου στοιχειου σε (cm) >0 "},
        {8, 15, " Δωστε διαμετρο 6ου στοιχειου σε (mm) >0 "},
        {8, 16, " Δωστε μηκος 7ου στοιχειου σε (cm) >0 "},
        {8, 17, " Δωστε διαμετρο 7ου στοιχειου σε (mm) >0 "},
        {8, 19, " Δωστε διαμετρο 8ου στοιχειου σε (mm) >0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        PageDriver d("Form100");
        if (c.count != 8)
            d.choose(n("Option", c.count - 1));   // N = 7 computes with the start-up values
        const QString total = d.caption("Label32");
        for (int b = c.box; b <= 19; ++b)
            if (b != 18 && b != 2 * fixedSection(c.count) + 3)
                d.type(n("Text", b), QString());
        expectInputMessage(c.message);
        d.press(n("Command", c.count - 1));
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(d.caption("Label32"), total);
        d.close();
    }
}

TEST_F(Form100Test, LayoutFollowsN)
{
    PageDriver d("Form100");
    for (int count : {2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(count);
        chooseComputing(d, count);
        for (int s = 1; s <= 8; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(d.visible(n("Shape", s)), s <= count);
            EXPECT_EQ(d.visible(n("Label", 2 * s - 1)), s <= count);
            EXPECT_EQ(d.visible(n("Label", 2 * s)), s <= count);
            EXPECT_EQ(d.visible(n("Text", diameterBox(s))), s <= count);
            EXPECT_EQ(d.visible(n("Label", 32 + s)), s <= count);
            if (s <= 7) {
                EXPECT_EQ(d.visible(n("Text", lengthBox(s))), s < count);
                EXPECT_EQ(d.visible(n("Label", 22 + s)), s < count);
            }
        }
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(d.visible(n("Command", k)), k == count - 1) << k;
        for (const char *always : {"Text1", "Text2", "Text3", "Label17", "Label18", "Label32"})
            EXPECT_TRUE(d.visible(u(always))) << always;
    }
}

// The results handler writes D into the fixed section's box, and that box's
// change handling runs on every such write, also when the box already shows
// D: the drawing echoes it as typed and the tip of the chosen N is blanked,
// whatever the checks then decide.
TEST_F(Form100Test, WritingTheFixedBoxAlwaysRunsItsChangeHandling)
{
    {
        PageDriver d("Form100");
        ASSERT_EQ(d.text("Text13"), u("16"));      // d5, fixed for N = 8, already D
        ASSERT_EQ(d.caption("Label10"), u("16.00"));
        d.type("Text1", QString());
        expectInputMessage(" Δωστε συχνοτητα σε (MHZ)    f >0 ");
        d.press("Command7");
        EXPECT_EQ(d.caption("Label10"), u("16"));
        d.close();
    }
    PageDriver d("Form100");
    ASSERT_EQ(d.caption("Label15"), u("48.55"));
    expectInputMessage(kOrderMessage);   // N = 2: d1 becomes 16 below d2 = 25
    d.choose("Option1");
    expectInputMessage(kOrderMessage);   // N = 8: d5 is written with the 16 it holds
    d.choose("Option7");
    EXPECT_EQ(d.caption("Label10"), u("16"));
    EXPECT_EQ(d.caption("Label15"), QString());
}

TEST_F(Form100Test, ChangesEchoAndBlankTheTip)
{
    PageDriver d("Form100");
    d.choose("Option6");   // N = 7 computes with the start-up values
    ASSERT_NE(d.caption("Label13"), QString());
    d.type("Text16", "31");   // L7: not used by N = 7
    EXPECT_NE(d.caption("Label13"), QString());
    EXPECT_EQ(d.caption("Label13"), u("31"));   // its echo, the drawing label of L7
    d.press("Command6");
    d.type("Text17", "9");    // d7 blanks the tip of N = 7
    EXPECT_EQ(d.caption("Label13"), QString());
    EXPECT_EQ(d.caption("Label14"), u("9"));

    d.type("Text17", "10");
    d.choose("Option7");
    ASSERT_NE(d.caption("Label15"), QString());
    d.type("Text17", "9");    // d7 blanks the tip of N = 8
    EXPECT_EQ(d.caption("Label15"), QString());
    d.press("Command7");
    d.type("Text16", "29,5"); // L7 too, its echo with a point
    EXPECT_EQ(d.caption("Label15"), QString());
    EXPECT_EQ(d.caption("Label13"), u("29.5"));
    d.press("Command7");
    d.type("Text1", "30");    // f blanks, without an echo
    EXPECT_EQ(d.caption("Label15"), QString());

    const struct {
        int box;
        const char *label, *text, *echo;
    } echoes[] = {{2, "Label17", "250", "250"}, {3, "Label18", "0016", "16"}, {4, "Label1", "12.50", "12.5"},
                  {19, "Label16", "6", "6"},    {9, "Label6", "abc", "0"}};
    for (const auto &e : echoes) {
        d.type(n("Text", e.box), u(e.text));
        EXPECT_EQ(d.caption(u(e.label)), u(e.echo)) << e.box;
    }
}

} // namespace
