// The cubic equation page: the three branches of the discriminant and the
// triple zero root, each writing or emptying all twelve result labels; the
// start-up, the clear button, no menu bar, the calculator icon and pointer.
#include "pages/maths/Form4001.h"
#include "pages/maths/polynomial_page.h"
#include "tests/pages/maths/maths_test_support.h"

#include <QCoreApplication>

using namespace maths_test;
using rftest::PageDriver;

namespace {

class Form4001Test : public rftest::PageTest {};

// Each row is one root: real part, sign of j, imaginary part and its caption. Together the three
// rows cover all twelve result labels.
const std::initializer_list<const char *> kRow1 = {"Label7", "Label8", "Label9", "Label13"};
const std::initializer_list<const char *> kRow2 = {"Label10", "Label11", "Label12", "Label19"};
const std::initializer_list<const char *> kRow3 = {"Label16", "Label17", "Label18", "Label20"};

TEST_F(Form4001Test, OpensFromTheMathematicsMenuWithItsExampleSolved)
{
    PageDriver main("Form1");
    main.menu("mnuMathItem", 2);
    PageDriver d("Form4001", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().windowTitle(), u("4.2  Λυση της εξισωσης τριτου βαθμου   χ^3+αχ^2+βχ+γ=0"));
    EXPECT_EQ(d.text("Text1") + "|" + d.text("Text2") + "|" + d.text("Text3"), u("20|8|1"));
    // χ³+20χ²+8χ+1 has one real root near -19.5943 and the complex pair -0.2028±j0.0995, all shown
    // to four decimals.
    EXPECT_EQ(captions(d, kRow1), "-19.5943 |  |  | 1η ριζα πραγματικη ");
    EXPECT_EQ(captions(d, kRow2), "-0.2028 | +j | 0.0995 | 2η ριζα μιγαδικη ");
    EXPECT_EQ(captions(d, kRow3), "-0.2028 | -j | 0.0995 | 3η ριζα μιγαδικη ");
}

// Each case follows a complex-pair press, so a label left unwritten shows.
TEST_F(Form4001Test, EveryBranchWritesOrEmptiesAllTwelveLabels)
{
    const char *real1 = "1η ριζα πραγματικη ";
    // χ³+1 gives -1 and 0.5±j0.8660. χ³-3χ+2=(χ-1)²(χ+2) gives -2 and the marked double root 1.
    // (χ+1)³ gives -1 three times, with row 1 unmarked and rows 2 and 3 marked. χ³-6χ²+11χ-6 lists
    // 3, 2, 1, largest first, as do the two χ³-3χ±1 cases. All zeros, and empty boxes alike, take
    // the zero-root branch, shown to two decimals.
    const struct {
        const char *a, *b, *c;
        std::string row1, row2, row3;
    } cases[] = {
        {"0", "0", "1", std::string("-1.0000 |  |  | ") + real1, "0.5000 | +j | 0.8660 | 2η ριζα μιγαδικη ",
         "0.5000 | -j | 0.8660 | 3η ριζα μιγαδικη "},
        {"0", "0", "-8", std::string("2.0000 |  |  | ") + real1, "-1.0000 | +j | 1.7321 | 2η ριζα μιγαδικη ",
         "-1.0000 | -j | 1.7321 | 3η ριζα μιγαδικη "},
        {"0", "-3", "2", std::string("-2.0000 |  |  | ") + real1, "1.0000 |  |  | 2η ριζα πραγματικη χ2=χ3 ",
         "1.0000 |  |  | 3η ριζα πραγματικη χ3=χ2"},
        {"3", "3", "1", std::string("-1.0000 |  |  | ") + real1, "-1.0000 |  |  | 2η ριζα πραγματικη χ2=χ3 ",
         "-1.0000 |  |  | 3η ριζα πραγματικη χ3=χ2"},
        {"-6", "11", "-6", std::string("3.0000 |  |  | ") + real1, "2.0000 |  |  | 2η ριζα πραγματικη ",
         "1.0000 |  |  | 3η ριζα πραγματικη "},
        {"0", "-3", "1", std::string("1.5321 |  |  | ") + real1, "0.3473 |  |  | 2η ριζα πραγματικη ",
         "-1.8794 |  |  | 3η ριζα πραγματικη "},
        {"0", "-3", "-1", std::string("1.8794 |  |  | ") + real1, "-0.3473 |  |  | 2η ριζα πραγματικη ",
         "-1.5321 |  |  | 3η ριζα πραγματικη "},
        {"0", "0", "0", "0.00 |  |  | 1η ριζα μηδενικη χ1=0 ", "0.00 |  |  | 2η ριζα μηδενικη χ2=0 ",
         "0.00 |  |  | 3η ριζα μηδενικη χ3=0"},
        {"", "", "", "0.00 |  |  | 1η ριζα μηδενικη χ1=0 ", "0.00 |  |  | 2η ριζα μηδενικη χ2=0 ",
         "0.00 |  |  | 3η ριζα μηδενικη χ3=0"},
    };
    PageDriver d("Form4001");
    for (const auto &c : cases) {
        // The priming press uses the start-up example, so the imaginary labels of rows 2 and 3
        // hold text before each case.
        d.type("Text1", u("20"));
        d.type("Text2", u("8"));
        d.type("Text3", u("1"));
        d.press("Command1");
        d.type("Text1", u(c.a));
        d.type("Text2", u(c.b));
        d.type("Text3", u(c.c));
        d.press("Command1");
        EXPECT_EQ(captions(d, kRow1), c.row1) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(captions(d, kRow2), c.row2) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(captions(d, kRow3), c.row3) << c.a << " " << c.b << " " << c.c;
    }
}

TEST_F(Form4001Test, CubeRootIsTheSignedThirdPower)
{
    // cbrt must equal std::pow of the magnitude exactly, with the sign put back for negative
    // input, and must give 0 for 0.
    EXPECT_EQ(polynomial::cbrt(8), std::pow(8.0, 1.0 / 3.0));
    EXPECT_EQ(polynomial::cbrt(-8), -std::pow(8.0, 1.0 / 3.0));
    EXPECT_EQ(polynomial::cbrt(0), 0.0);
}

TEST_F(Form4001Test, ClearEmptiesBoxesAndAllResults)
{
    PageDriver d("Form4001");
    // Focus starts on the clear button so that the move to Text1 can be observed.
    d.focus("Command2");
    d.press("Command2");
    EXPECT_EQ(d.text("Text1") + d.text("Text2") + d.text("Text3"), QString());
    // Three groups of four empty labels, concatenated with no separator between the groups.
    EXPECT_EQ(captions(d, kRow1) + captions(d, kRow2) + captions(d, kRow3),
              " |  |  |  |  |  |  |  |  | ");
    EXPECT_EQ(d.focusedControl(), u("Text1"));
}

TEST_F(Form4001Test, NoMenuBarPointerAndCalculator)
{
    rf::setProgramFolder(QCoreApplication::applicationDirPath()); // the pointer picture
    PageDriver d("Form4001");
    rf::setProgramFolder(rftest::tempProgramFolder());
    // Unlike the quadratic page, this page has no menus at all.
    EXPECT_TRUE(d.form().menus().empty());
    for (const char *c : {"Command1", "Command2", "Image1"})
        EXPECT_TRUE(d.control(u(c)).hasMouseIcon()) << c;
    auto &shell = rftest::shellStub();
    d.click("Image1");
    EXPECT_EQ(shell.started, QStringList{QStringLiteral("Calc.exe")});
}

TEST_F(Form4001Test, ClosedByTheCloseBoxAndReopenedFromItsStartTexts)
{
    PageDriver d("Form4001");
    d.type("Text1", u("5"));
    d.form().close(); // the caption's close box; the unload is queued
    // Runs the queued unload so that isLoaded can be checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(d.page().isLoaded());
    PageDriver again("Form4001");
    // Reopening shows the start-up 20, not the typed 5.
    EXPECT_EQ(again.text("Text1"), u("20"));
}

} // namespace
