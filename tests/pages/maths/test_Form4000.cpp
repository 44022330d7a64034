// The quadratic equation page: every outcome writes or empties every result
// label, the start-up solves, the clear button, the calculator icon and the
// pointer, opening from the mathematics menu.
#include "pages/maths/Form4000.h"
#include "tests/pages/maths/maths_test_support.h"

#include <QCoreApplication>

using namespace maths_test;
using rftest::PageDriver;

namespace {

// Empty fixture; each test builds its own page through PageDriver.
class Form4000Test : public rftest::PageTest {};

// Result labels in display order: real part, sign of j and imaginary part of x1, then the same
// three for x2, then the verdict caption. The expected strings join them with " | ", so an empty
// label shows as two spaces between bars.
const std::initializer_list<const char *> kResults = {"Label7",  "Label8",  "Label9", "Label10",
                                                      "Label11", "Label12", "Label13"};

TEST_F(Form4000Test, OpensFromTheMathematicsMenuWithItsExampleSolved)
{
    PageDriver main("Form1");
    main.menu("mnuMathItem", 0);
    PageDriver d("Form4000", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().windowTitle(), u("4.1  Λυση της εξισωσης δευτερου βαθμου  αχ^2+βχ+γ=0"));
    EXPECT_EQ(d.text("Text1") + "|" + d.text("Text2") + "|" + d.text("Text3"), u("-21|-4|3"));
    EXPECT_EQ(captions(d, kResults), "-0.485 |  |  | 0.295 |  |  | Δυο ριζες πραγματικες");
    EXPECT_EQ(captions(d, {"Label5", "Label6"}), "χ1= | χ2=");
}

// Each outcome after a complex pair, so that any label left unwritten shows.
TEST_F(Form4000Test, EveryOutcomeWritesOrEmptiesEveryResultLabel)
{
    // 1,2,5 has discriminant 4-20=-16, which gives -1±j2, and the sign-flipped row must give the
    // same pair. 1,-2,1 is the double root 1, and 2χ-3 is the single root 1.5. The empty row ends
    // the same way as three zeros.
    const struct {
        const char *a, *b, *c, *labels;
    } cases[] = {
        {"-21", "-4", "3", "-0.485 |  |  | 0.295 |  |  | Δυο ριζες πραγματικες"},
        {"1", "2", "5", "-1.00 | +j | 2.00 | -1.00 | -j | 2.00 | Δυο ριζες μιγαδικες"},
        {"-1", "-2", "-5", "-1.00 | +j | 2.00 | -1.00 | -j | 2.00 | Δυο ριζες μιγαδικες"},
        {"1", "-2", "1", "1.00 |  |  | 1.00 |  |  | Υπαρχει μια ριζα διπλη  χ1=χ2"},
        {"0", "2", "-3", "1.50 |  |  |  |  |  | Υπαρχει μονο μια ριζα η χ1"},
        {"0", "0", "5", " |  |  |  |  |  | Η λυση ειναι αδυνατη"},
        {"0", "0", "0", " |  |  |  |  |  | Η λυση ειναι αοριστη"},
        {"", "", "", " |  |  |  |  |  | Η λυση ειναι αοριστη"},
    };
    PageDriver d("Form4000");
    for (const auto &c : cases) {
        d.type("Text1", u("1"));
        d.type("Text2", u("2"));
        d.type("Text3", u("5"));
        d.press("Command1");
        d.type("Text1", u(c.a));
        d.type("Text2", u(c.b));
        d.type("Text3", u(c.c));
        d.press("Command1");
        EXPECT_EQ(captions(d, kResults), c.labels) << c.a << " " << c.b << " " << c.c;
        // The χ1= and χ2= captions are the same after every outcome.
        EXPECT_EQ(captions(d, {"Label5", "Label6"}), "χ1= | χ2=");
    }
}

TEST_F(Form4000Test, ClearEmptiesBoxesAndResultsAndTheNextPressIsIndeterminate)
{
    PageDriver d("Form4000");
    // Focus starts on the clear button, so the check below shows that clearing moves it to Text1.
    d.focus("Command2");
    d.press("Command2");
    EXPECT_EQ(d.text("Text1") + d.text("Text2") + d.text("Text3"), QString());
    EXPECT_EQ(captions(d, kResults), " |  |  |  |  |  | ");
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    // With every box empty the press takes the indeterminate branch, the same as three zeros.
    d.press("Command1");
    EXPECT_EQ(d.caption("Label13"), u("Η λυση ειναι αοριστη"));
}

TEST_F(Form4000Test, ComingBackComputesNothing)
{
    PageDriver d("Form4000");
    d.type("Text1", u("1"));
    // Activation does not solve the typed 1: Label7 keeps the start-up -0.485.
    d.activate();
    EXPECT_EQ(d.caption("Label7"), u("-0.485"));
}

TEST_F(Form4000Test, CalculatorIconStartsTheCalculatorOrSaysItIsMissing)
{
    PageDriver d("Form4000");
    auto &shell = rftest::shellStub();
    d.click("Image1");
    EXPECT_EQ(shell.started, QStringList{QStringLiteral("Calc.exe")});
    // From here the stub fails to start programs, so the second click must raise the critical
    // message queued just before it.
    shell.programsStart = false;
    rftest::expectMessage(
        QStringLiteral("ΠΡΟΣΟΧΗ"),
        QStringLiteral("Το αρχειο <<Calc.exe>> δεν υπαρχει μεσα στον φακελο της εφαρμογης ,αναζητηστετο και βαλτετο "),
        rf::MsgResult::OK, rf::MsgIcon::Critical);
    d.click("Image1");
}

TEST_F(Form4000Test, PointerButtonsAndMenu)
{
    rf::setProgramFolder(QCoreApplication::applicationDirPath()); // the pointer picture
    PageDriver d("Form4000");
    // The page has already loaded its pointer picture, so the rest of the test goes back to the
    // temporary folder.
    rf::setProgramFolder(rftest::tempProgramFolder());
    for (const char *c : {"Command1", "Command2", "Image1"})
        EXPECT_TRUE(d.control(u(c)).hasMouseIcon()) << c;
    EXPECT_EQ(d.control("Command1").widget()->toolTip(), u("Πατειστε εδω για να τπολογισετε τις ριζες"));
    EXPECT_EQ(d.control("Image1").widget()->width(), 32);
    EXPECT_NE(d.form().findMenuItem(u("mnuPrintItem")), nullptr);
    EXPECT_NE(d.form().findMenuItem(u("mnuExitItem")), nullptr);
}

} // namespace
