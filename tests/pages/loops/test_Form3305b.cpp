// Circular magnetic loop (Form3305b): the worked example, the checks and
// the size limit, one fault message per press, clear, and the switch back
// to the square page.
#include "lib/module1.h"
#include "pages/loops/Form3305.h"
#include "pages/loops/Form3305b.h"
#include "tests/pages/loops/magnetic_loop_cases.h"

using rftest::PageDriver;

namespace {

// In the order of the results table: tube, coupling loop D1 and length,
// gamma strap and rod, Rr, Rl, η, L, Q, Δf, C, Umax, I.
const std::vector<const char *> kResults = {"Label24", "Label11", "Label29", "Label1",  "Label12",
                                            "Label13", "Label15", "Label16", "Label17", "Label9",
                                            "Label18", "Label2",  "Label3",  "Label33"};
const std::vector<std::string> kDefaults = {"3.14 m",  "0.20 m",  "0.63 m",   "0.11 m", "0.31 m",
                                            "0.097 Ω", "0.066 Ω", "59.35%",   "2.69 μΗ", "1476",
                                            "9.62 KHZ", "47 pF",  "5952 V",   "24.80 A"};
const char *const kTitle = "ΠΡΟΣΟΧΗ ";

// The square page open, then the circular page through its option.
PageDriver openFromTheSquarePage()
{
    rftest::resetPages();
    PageDriver square("Form3305");
    square.chooseWithMouse("Option2");
    return PageDriver("Form3305b", false);
}

} // namespace

TEST(Form3305b, WorkedExampleChecksAndSizeLimit)
{
    using magnetic_loop_test::Case;
    magnetic_loop_test::run(
        "Form3305b", kResults,
        {
            {"the defaults again", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kDefaults},
            {"empty f", "", nullptr, nullptr, nullptr, kTitle, " Δωστε f>0", {}},
            {"empty P", nullptr, "", nullptr, nullptr, kTitle, " Δωστε P>0", {}},
            {"D = 0", nullptr, nullptr, "0", nullptr, kTitle, " Δωστε D>0", {}},
            {"empty d", nullptr, nullptr, nullptr, "", kTitle, " Δωστε d>0", {}},
            {"D = 3 m is beyond λ/(3π)", nullptr, nullptr, "3", nullptr, "2.24 μετρα >= D διαμετρο σπειρας",
             " Δωστε διαμετρο D < λ/10 ", {}},
            // Rl and L overflow: one message for the press; their labels and
            // everything computed from them keep the example's values.
            {"a tube of 1e-310 mm", nullptr, nullptr, nullptr, "1e-310", kTitle, " Αλλαξτε τις τιμες ", kDefaults},
        });
}

TEST(Form3305b, OpensWithItsExampleAndNoOptionChosen)
{
    rftest::resetPages();
    PageDriver d("Form3305b");
    EXPECT_EQ(magnetic_loop_test::results(d, kResults), kDefaults);
    EXPECT_FALSE(d.value("Option1"));
    EXPECT_FALSE(d.value("Option2"));
    EXPECT_DOUBLE_EQ(Lamda, 300 / 14.2);
}

TEST(Form3305b, AFaultingStepLeavesItsLabelAsItWas)
{
    rftest::resetPages();
    PageDriver d("Form3305b");
    d.press("Command2");   // every result but the current empty
    d.type("Text4", "1e-310");
    rftest::expectMessage(QString::fromUtf8(kTitle), QStringLiteral(" Αλλαξτε τις τιμες "), rf::MsgResult::OK,
                          rf::MsgIcon::Information);
    const std::size_t before = rftest::messages().shown.size();
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size() - before, 1u);
    // Rl and L fault and stay empty; the others are computed (from the
    // values Rl and L kept).
    EXPECT_EQ(d.caption("Label15"), "");
    EXPECT_EQ(d.caption("Label17"), "");
    EXPECT_EQ(d.caption("Label13"), "0.097 Ω");
    EXPECT_EQ(d.caption("Label9"), "1476");
    EXPECT_EQ(d.caption("Label33"), "24.80 A");
    for (const QString &t : rftest::visibleTexts(d.form())) {
        EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << t.toStdString();
    }
}

TEST(Form3305b, ClearKeepsTheCurrent)
{
    rftest::resetPages();
    PageDriver d("Form3305b");
    d.press("Command2");
    std::vector<std::string> cleared(kResults.size(), "");
    cleared.back() = "24.80 A";
    EXPECT_EQ(magnetic_loop_test::results(d, kResults), cleared);
    d.press("Command1");
    EXPECT_EQ(magnetic_loop_test::results(d, kResults), kDefaults);
}

TEST(Form3305b, TheSquareOptionClosesThisPageAndBringsTheSquarePageBack)
{
    PageDriver circular = openFromTheSquarePage();
    PageDriver square("Form3305", false);
    square.type("Text1", "7.1");   // the open square page keeps its boxes
    circular.chooseWithMouse("Option1");
    EXPECT_FALSE(circular.page().isLoaded());
    EXPECT_TRUE(square.page().isShown());
    EXPECT_TRUE(square.value("Option1"));
    EXPECT_FALSE(square.value("Option2"));
    EXPECT_EQ(square.text("Text1"), "7.1");
}

TEST(Form3305b, TheSquareOptionReopensAClosedSquarePage)
{
    PageDriver circular = openFromTheSquarePage();
    PageDriver square("Form3305", false);
    square.type("Text1", "7.1");
    square.close();
    ASSERT_FALSE(square.page().isLoaded());
    circular.chooseWithKeyboard("Option1");
    EXPECT_FALSE(circular.page().isLoaded());
    EXPECT_TRUE(square.page().isShown());
    EXPECT_TRUE(square.value("Option1"));
    EXPECT_EQ(square.text("Text1"), "14.2");
    EXPECT_EQ(square.caption("Label24"), "4.00 m");
    // Back to the circular page: loaded again with its defaults.
    square.chooseWithMouse("Option2");
    EXPECT_TRUE(circular.page().isShown());
    EXPECT_TRUE(circular.value("Option2"));
    EXPECT_EQ(circular.caption("Label24"), "3.14 m");
}

TEST(Form3305b, FileMenuExitReadsExit)
{
    rftest::resetPages();
    PageDriver d("Form3305b");
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), "Εκτυπωση");
    EXPECT_EQ(d.form().findMenuItem("mnuExitItem")->caption(), "Εξοδος");
    d.menu("mnuExitItem");
    EXPECT_FALSE(d.page().isLoaded());
}
