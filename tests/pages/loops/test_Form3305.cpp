// Square magnetic loop (Form3305): the worked example, the checks and the
// size limit, the steps that go on after a fault, clear, and the switch to
// the circular page.
#include "lib/module1.h"
#include "pages/loops/Form3305.h"
#include "pages/loops/Form3305b.h"
#include "tests/pages/loops/magnetic_loop_cases.h"

using rftest::PageDriver;

namespace {

// In the order of the results table: tube, coupling loop, Rr, Rl, η, L, Q,
// Δf, C, Umax, I.
const std::vector<const char *> kResults = {"Label24", "Label11", "Label13", "Label15", "Label16", "Label17",
                                            "Label9",  "Label18", "Label2",  "Label3",  "Label26"};
const std::vector<std::string> kDefaults = {"4.00 m", "0.80 m",    "0.156 Ω", "0.084 Ω", "65.02%", "3.30 μΗ",
                                            "1224",   "11.60 KHZ", "38 pF",   "6005 V",  "20.39 A"};
const char *const kTitle = "ΠΡΟΣΟΧΗ ";

} // namespace

TEST(Form3305, WorkedExampleChecksAndSizeLimit)
{
    using magnetic_loop_test::Case;
    magnetic_loop_test::run(
        "Form3305", kResults,
        {
            {"the defaults again", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kDefaults},
            {"a decimal comma: 14,2", "14,2", nullptr, nullptr, nullptr, nullptr, nullptr, kDefaults},
            {"empty f", "", nullptr, nullptr, nullptr, kTitle, " Δωστε f>0", {}},
            {"empty P", nullptr, "", nullptr, nullptr, kTitle, " Δωστε P>0", {}},
            {"empty α", nullptr, nullptr, "", nullptr, kTitle, " Δωστε α>0", {}},
            {"empty d", nullptr, nullptr, nullptr, "", kTitle, " Δωστε d>0", {}},
            {"f and d bad: f first", "-1", nullptr, nullptr, "0", kTitle, " Δωστε f>0", {}},
            {"α = 2 m is beyond λ/12", nullptr, nullptr, "2", nullptr, "1.76 μετρα >= α", " Δωστε πλευρα α < λ/12 ",
             {}},
            // Rl and L overflow: the message once, both keep the example's
            // values; the other steps run with the new frequency.
            {"a tube of 1e-310 mm at 7.1 MHz", "7.1", nullptr, nullptr, "1e-310", kTitle, " Αλλαξτε τις τιμες ",
             {"4.00 m", "0.80 m", "0.010 Ω", "0.084 Ω", "10.41%", "3.30 μΗ", "1568", "4.53 KHZ", "152 pF",
              "4805 V", "32.62 A"}},
        });
}

TEST(Form3305, OpensWithItsExampleAndTheSquareChosen)
{
    rftest::resetPages();
    PageDriver d("Form3305");
    EXPECT_EQ(d.text("Text1"), "14.2");
    EXPECT_EQ(d.text("Text2"), "100");
    EXPECT_EQ(d.text("Text3"), "1");
    EXPECT_EQ(d.text("Text4"), "15");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_FALSE(d.value("Option2"));
    EXPECT_EQ(magnetic_loop_test::results(d, kResults), kDefaults);
    EXPECT_DOUBLE_EQ(Lamda, 300 / 14.2);
}

TEST(Form3305, TheSizeLimitStopsAfterTheWavelengthIsStored)
{
    rftest::resetPages();
    PageDriver d("Form3305");
    d.type("Text1", "28");
    d.type("Text3", "2");
    rftest::expectMessage(QStringLiteral("0.89 μετρα >= α"), QStringLiteral(" Δωστε πλευρα α < λ/12 "));
    d.press("Command1");
    EXPECT_DOUBLE_EQ(Lamda, 300.0 / 28);
    EXPECT_EQ(magnetic_loop_test::results(d, kResults), kDefaults);
    // A perimeter of exactly λ/3 passes: α = λ/12 at 12.5 MHz is 2 m.
    d.type("Text1", "12.5");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label24"), "8.00 m");
}

TEST(Form3305, ClearKeepsTheCurrentAndTheCouplingLoop)
{
    rftest::resetPages();
    PageDriver d("Form3305");
    d.press("Command2");
    EXPECT_EQ(magnetic_loop_test::results(d, kResults),
              (std::vector<std::string>{"", "0.80 m", "", "", "", "", "", "", "", "", "20.39 A"}));
    EXPECT_EQ(d.text("Text1"), "14.2");
    d.press("Command1");
    EXPECT_EQ(magnetic_loop_test::results(d, kResults), kDefaults);
}

TEST(Form3305, TheCircularOptionOpensTheCircularPageWithItsOptionChosen)
{
    rftest::resetPages();
    PageDriver d("Form3305");
    d.chooseWithMouse("Option2");
    PageDriver circular("Form3305b", false);
    EXPECT_TRUE(circular.page().isShown());
    EXPECT_TRUE(circular.value("Option2"));
    EXPECT_FALSE(circular.value("Option1"));
    EXPECT_EQ(circular.caption("Label24"), "3.14 m");
    // This page stays open with its own Option2 chosen.
    EXPECT_TRUE(d.page().isShown());
    EXPECT_TRUE(d.value("Option2"));
}

TEST(Form3305, FileMenu)
{
    rftest::resetPages();
    PageDriver d("Form3305");
    EXPECT_EQ(d.form().findMenuItem("mnuFileItem")->caption(), "Αρχειο");
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), "Εκτυπωση");
    EXPECT_EQ(d.form().findMenuItem("mnuTipota1Item")->caption(), "-");
    EXPECT_EQ(d.form().findMenuItem("mnuExitItem")->caption(), "Εξοδος");
    EXPECT_EQ(d.form().findMenuItem("mnuAboutItem"), nullptr);
    EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem"), nullptr);
}
