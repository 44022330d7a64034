// Chapter 4.3: the chooser and the three solver pages — their examples, the
// printed text, singular systems, the zero unknown, clearing, activation,
// tooltips, tab order and the calculator icon.
#include "pages/maths/Form4003x2.h"
#include "tests/pages/maths/maths_test_support.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <cmath>

using namespace maths_test;
using rftest::PageDriver;

namespace {

class Form4003Test : public rftest::PageTest {};

// The message the 2×2 page shows when a result cannot be displayed (see the overflow test).
const char *const kFault = " Κατι δεν παει καλα με τα δεδομενα σας, αλλαξτετα. ";

// The five result labels of x1 … x4.
const std::initializer_list<const char *> kX[] = {
    {"Label12", "Label13", "Label14", "Label16", "Label18"},
    {"Label19", "Label20", "Label21", "Label23", "Label25"},
    {"Label41", "Label42", "Label43", "Label45", "Label46"},
    {"Label54", "Label55", "Label56", "Label58", "Label59"},
};

// What the page has printed, line by line from the top (the empty lines
// before the last text included), each text at the left edge.
QStringList printed(PageDriver &d)
{
    // A text's line number is its y divided by the surface's text height, rounded. A text printed
    // later on the same line replaces the earlier one.
    rf::Surface *s = d.form().surface();
    const double h = s->textHeight();
    QStringList out;
    for (const auto &t : s->printedTexts()) {
        // Fails the test for any text not printed at the left edge.
        EXPECT_EQ(t.x, 0);
        const int line = int(std::lround(t.y / h));
        // Gaps are filled with empty strings so that the list index equals the line number.
        while (out.size() <= line)
            out << QString();
        out[line] = t.text;
    }
    return out;
}

QStringList printedWords(PageDriver &d)
{
    // Blank lines are dropped, leaving only the printed texts from top to bottom.
    QStringList out = printed(d);
    out.removeAll(QString());
    return out;
}

// Z11, Z12, Z21, Z22 and U1, U2 of a 2×2 page, real and imaginary part.
void enter2x2(PageDriver &d, std::array<const char *, 12> values)
{
    // Box k receives values[k]. The tooltip test confirms part of this order: Text2 and Text3 are
    // Z11, Text10 is the imaginary part of Z22, Text6 is U1 and Text11 is U2.
    const char *boxes[] = {"Text2", "Text3", "Text4", "Text5", "Text7", "Text8",
                           "Text9", "Text10", "Text6", "Text13", "Text11", "Text12"};
    for (int k = 0; k < 12; ++k)
        d.type(u(boxes[k]), u(values[k]));
}

TEST_F(Form4003Test, ChooserOpensEachSolverAndKeepsTheOption)
{
    PageDriver main("Form1");
    main.menu("mnuMathItem", 4);
    PageDriver chooser("Form4003", false);
    ASSERT_TRUE(chooser.page().isShown());
    // No option is selected when the chooser opens.
    for (const char *o : {"Option1", "Option2", "Option3"})
        EXPECT_FALSE(chooser.value(u(o)));
    EXPECT_EQ(chooser.text("Text1").split(QLatin1Char('\n')).size(), 7);
    EXPECT_TRUE(chooser.form().menuBar()->actions().isEmpty());
    const struct {
        const char *option, *page;
    } cases[] = {{"Option1", "Form4003x2"}, {"Option2", "Form4003x3"}, {"Option3", "Form4003x4"}};
    for (const auto &c : cases) {
        // Each option click opens its solver page, while the chooser stays shown with the clicked
        // option selected.
        chooser.chooseWithMouse(u(c.option));
        EXPECT_TRUE(PageDriver::pageNamed(u(c.page)).isShown()) << c.page;
        EXPECT_TRUE(chooser.value(u(c.option)));
        EXPECT_TRUE(chooser.page().isShown());
    }
}

TEST_F(Form4003Test, ExamplesOnOpening)
{
    const struct {
        const char *page;
        std::vector<std::string> rows;
    } cases[] = {
        {"Form4003x2",
         {"1.5590 | -j | 0.1172 | 1.56 | -4.30 μοιρες", "-1.3111 | -j | 0.1837 | 1.32 | -172.02 μοιρες"}},
        {"Form4003x3",
         {"1.2100 | +j | 1.2799 | 1.76 | 46.61 μοιρες", "-0.2324 | +j | 0.1811 | 0.29 | 142.08 μοιρες",
          "-0.1124 | -j | 3.4645 | 3.47 | -91.86 μοιρες"}},
        {"Form4003x4",
         {"0.0068 | -j | 0.5298 | 0.53 | -89.27 μοιρες", "0.5095 | +j | 0.8422 | 0.98 | 58.82 μοιρες",
          "-0.3197 | -j | 1.3269 | 1.36 | -103.55 μοιρες"}},
    };
    for (const auto &c : cases) {
        PageDriver d(u(c.page));
        for (size_t j = 0; j < c.rows.size(); ++j)
            EXPECT_EQ(captions(d, kX[j]), c.rows[j]) << c.page << " x" << j + 1;
    }
    // On the 4×4 page x4 is checked without its angle label. Text39 holds the example value 7.5.
    PageDriver d4("Form4003x4");
    EXPECT_EQ(captions(d4, {"Label54", "Label55", "Label56", "Label58"}), "-0.0487 | -j | 0.2284 | 0.23");
    EXPECT_EQ(d4.text("Text39"), u("7.5"));
    EXPECT_TRUE(printedWords(d4).isEmpty()); // 4×4 prints no solution text
    rf::Surface *s = d4.form().surface();
    // Nothing is printed, yet the print position stands 31 text heights down, the line where the
    // 2×2 page prints its heading.
    EXPECT_NEAR(s->currentY, 31 * s->textHeight(), 1e-6);
}

TEST_F(Form4003Test, TwoByTwoPrintsItsSolution)
{
    PageDriver d("Form4003x2");
    const QStringList all = printed(d);
    ASSERT_GT(all.size(), 31);
    EXPECT_EQ(all.mid(0, 31), QStringList(QList<QString>(31, QString())));
    EXPECT_EQ(all[31], u(" ΛΥΣΗ:"));
    const QStringList words = printedWords(d);
    // The non-empty lines are the heading, the star line, four per unknown and the closing line of
    // 39 equals signs: 11 for two unknowns.
    ASSERT_EQ(words.size(), 2 + 2 * 4 + 1);
    // words[2] and words[3] are x1's Cartesian line and its exp form. The example's x1 is
    // 1.5590-j0.1172 at -4.30°.
    EXPECT_TRUE(words[2].startsWith(u(" X 1 = 1.55"))) << words[2].toStdString();
    EXPECT_TRUE(words[3].startsWith(u("     =( 1.56"))) << words[3].toStdString();
    EXPECT_TRUE(words[3].endsWith(u(") exp(-j 4.3 )"))) << words[3].toStdString();
    EXPECT_EQ(words.last(), QString(39, QLatin1Char('=')));
    // A press prints the same again, not below it.
    d.press("Command1");
    EXPECT_EQ(printed(d), all);
}

TEST_F(Form4003Test, SpecialTwoByTwoSystems)
{
    const struct {
        // In "imaginary first column", Z11=-j, Z12=-2j, Z21=Z22=2+2j, U1=-2-j and U2=-1-2j give
        // x1=-2.5+j1.5 and x2=1.75-j1.75. "negative real" is 2·x1=-4 with x2=3, which shows a 180°
        // angle. "imaginary axis" is j·x1=2 with x2=3j.
        const char *name;
        std::array<const char *, 12> in;
        std::string x1, x2;
    } cases[] = {
        {"imaginary first column",
         {"0", "-1", "0", "-2", "2", "2", "2", "2", "-2", "-1", "-1", "-2"},
         "-2.5000 | +j | 1.5000 | 2.92 | 149.04 μοιρες",
         "1.7500 | -j | 1.7500 | 2.47 | -45.00 μοιρες"},
        {"negative real", {"2", "0", "0", "0", "0", "0", "1", "0", "-4", "0", "3", "0"},
         "-2.0000 | +j | 0.0000 | 2.00 | 180.00 μοιρες", "3.0000 | +j | 0.0000 | 3.00 | 0.00 μοιρες"},
        {"imaginary axis", {"0", "1", "0", "0", "0", "0", "1", "0", "2", "0", "0", "3"},
         "0.0000 | -j | 2.0000 | 2.00 | -90.00 μοιρες", "0.0000 | +j | 3.0000 | 3.00 | 90.00 μοιρες"},
        // An exact zero unknown: an ordinary result, no message.
        {"zero unknown", {"1", "0", "0", "0", "0", "0", "1", "0", "0", "0", "1", "0"},
         "0.0000 | +j | 0.0000 | 0.00 | 0.00 μοιρες", "1.0000 | +j | 0.0000 | 1.00 | 0.00 μοιρες"},
    };
    for (const auto &c : cases) {
        PageDriver d("Form4003x2");
        enter2x2(d, c.in);
        d.press("Command1");
        EXPECT_EQ(captions(d, kX[0]), c.x1) << c.name;
        EXPECT_EQ(captions(d, kX[1]), c.x2) << c.name;
    }
    // The floor cut shows in the print: −45.001.
    PageDriver d("Form4003x2");
    enter2x2(d, cases[0].in);
    // For this system the labels show -45.00, while the print keeps the three-decimal angle.
    d.press("Command1");
    EXPECT_TRUE(printedWords(d).join(u("\n")).contains(u(") exp(-j 45.001 )")));
    // The zero unknown prints its angle 0 as a positive one.
    enter2x2(d, cases[3].in);
    d.press("Command1");
    const QStringList w = printedWords(d);
    EXPECT_EQ(w[2], u("X 1 = 0 +j 0 "));
    EXPECT_EQ(w[3], u("    =( 0 ) exp(+j 0 )"));
}

TEST_F(Form4003Test, SingularSystemReportsBelowAndEmptiesTheResults)
{
    PageDriver d("Form4003x2");
    const QStringList before = printed(d);
    // Z is [[1,2],[2,4]], whose determinant is 1·4-2·2=0.
    enter2x2(d, {"1", "0", "2", "0", "2", "0", "4", "0", "1", "0", "1", "0"});
    d.press("Command1");
    const QStringList after = printed(d);
    // The report is five lines appended below the earlier print, which stays unchanged. All ten
    // result labels of both unknowns are emptied.
    ASSERT_EQ(after.size(), before.size() + 5);
    EXPECT_EQ(after.mid(0, before.size()), before);
    EXPECT_EQ(after.mid(before.size()),
              (QStringList{QString(), QString(), u("D= 0 "), QString(), u("\u2039< ΜΗΤΡΑ ΑΝΩΜΑΛΗ >> ")}));
    for (const auto &x : {kX[0], kX[1]})
        EXPECT_EQ(captions(d, x), " |  |  |  | ");
}

TEST_F(Form4003Test, ClearingThenSolvingIsSingularAtTheFirstPivot)
{
    PageDriver d("Form4003x3");
    const QString text1 = d.text("Text1");
    const QStringList before = printed(d);
    // Focus starts in Text22, so the check below shows that clearing moves it to Text2.
    d.focus("Text22");
    d.press("Command2");
    EXPECT_EQ(d.focusedControl(), u("Text2"));
    for (const char *b : {"Text2", "Text3", "Text14", "Text15", "Text6", "Text13", "Text22", "Text23", "Text24", "Text25"})
        EXPECT_EQ(d.text(u(b)), QString()) << b;
    for (const auto &x : {kX[0], kX[1], kX[2]})
        EXPECT_EQ(captions(d, x), " |  |  |  | ");
    // Clearing erases nothing printed and leaves Text1's text as it was.
    EXPECT_EQ(printed(d), before);
    EXPECT_EQ(d.text("Text1"), text1);
    // All-zero boxes fail at the first pivot, and the report is appended below the earlier print.
    d.press("Command1");
    EXPECT_EQ(printed(d).mid(before.size()),
              (QStringList{QString(), QString(), u("D= 0 "), QString(), u("\u2039< ΜΗΤΡΑ ΑΝΩΜΑΛΗ >> ")}));
}

TEST_F(Form4003Test, ActivationSolvesWhatTheBoxesHold)
{
    PageDriver d("Form4003x2");
    enter2x2(d, {"2", "0", "0", "0", "0", "0", "1", "0", "-4", "0", "3", "0"});
    // Typing alone does not solve: the example's 1.5590 stays until activation solves 2·x1=-4.
    EXPECT_EQ(d.caption("Label12"), u("1.5590"));
    d.activate();
    EXPECT_EQ(d.caption("Label12"), u("-2.0000"));
}

TEST_F(Form4003Test, OverflowShowsTheMessageOncePerPress)
{
    PageDriver d("Form4003x2");
    // With an identity Z, x1 is U1=1e308+j1e308. Its magnitude label is emptied and the message is
    // shown, while x2=1 is still written.
    enter2x2(d, {"1", "0", "0", "0", "0", "0", "1", "0", "1e308", "1e308", "1", "0"});
    expectInputMessage(kFault);
    d.press("Command1");
    EXPECT_EQ(d.caption("Label16"), QString());
    EXPECT_EQ(captions(d, kX[1]), "1.0000 | +j | 0.0000 | 1.00 | 0.00 μοιρες");
}

TEST_F(Form4003Test, TooltipsAndTabOrder)
{
    PageDriver d("Form4003x2");
    const struct {
        const char *control, *tip;
    } tips[] = {
        {"Text2", "Πραγματικο μερος Ζ11"}, {"Text3", "Φανταστικο μερος Ζ11"}, {"Text10", "Φανταστικο μερος Ζ22"},
        {"Text6", "U1"}, {"Text11", "U2"}, {"Text13", ""}, {"Label19", "Πραγματικο μερος"},
        {"Label21", "Φανταστικο μερος"}, {"Label23", "Μετρο μιγαδικου"}, {"Label25", "Γωνια μιγαδικου σε μοιρες"},
        {"Label20", ""}, {"Command1", "Πατειστε εδω για να τπολογισετε τις ριζες"},
    };
    for (const auto &t : tips)
        EXPECT_EQ(d.control(u(t.control)).widget()->toolTip(), u(t.tip)) << t.control;
    PageDriver d3("Form4003x3");
    EXPECT_EQ(d3.control("Text14").widget()->toolTip(), QString());
    EXPECT_EQ(d3.control("Label41").widget()->toolTip(), QString());

    d.focus("Text2");
    QStringList order{d.focusedControl()};
    // Twelve tabs from Text2. After Z12 the focus goes to U1's boxes Text6 and Text13 before Z21,
    // and after Text12 it wraps to Text1.
    for (int k = 0; k < 12; ++k) {
        d.tab();
        order << d.focusedControl();
    }
    EXPECT_EQ(order.join(u(" ")), u("Text2 Text3 Text4 Text5 Text6 Text13 Text7 Text8 Text9 Text10 Text11 Text12 Text1"));
}

TEST_F(Form4003Test, CalculatorIconAndPointers)
{
    // The pointer picture where the program keeps its pictures.
    QDir(rf::programFolder()).mkpath(u("pictures"));
    // The 3×3 page reads its pointer picture from the pictures subfolder of the program folder, so
    // the test copies the picture there first.
    ASSERT_TRUE(QFile::copy(u(RFBOOK_SOURCE_DIR "/resources/pictures/Form710_Image5_MouseIcon.svg"),
                            rf::programFolder() + u("/pictures/Form710_Image5_MouseIcon.svg")));
    PageDriver d("Form4003x3");
    for (const char *c : {"Command1", "Command2", "Image1"})
        EXPECT_TRUE(d.control(u(c)).hasMouseIcon()) << c;
    // The icon starts the calculator (its failure message is the library's).
    d.click("Image1");
    EXPECT_EQ(rftest::shellStub().started, QStringList{QStringLiteral("Calc.exe")});
}

} // namespace
