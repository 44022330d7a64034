// Printed spiral from N, p, q (Form11a), and the switching between the three
// spiral pages.
#include "lib/module1.h"
#include "pages/coils/Form11a.h"
#include "pages/coils/Form11c.h"
#include "pages/coils/Form11d.h"
#include "tests/pages/coils/spiral_cases.h"

#include <QApplication>

using rftest::PageDriver;

namespace {

// Label1 is L, Label2 is d. Expected values from d = 2N(p + q) and
// L = 0.00085·d·N^(5/3), worked out separately.
const spiral_test::Case kCases[] = {
    {"example coil: 7 turns, 2 mm track, 2 mm gap", nullptr, nullptr, nullptr, nullptr, "1.22 μΗ", "56.0 mm"},
    {"N = 10, p = 1, q = 0.5", "10", "1", "0.5", nullptr, "1.18 μΗ", "30.0 mm"},
    {"a decimal comma: N = 2,5", "2,5", nullptr, nullptr, nullptr, "0.08 μΗ", "20.0 mm"},
    {"empty N reads 0", "", nullptr, nullptr, " Δωστε N>0", nullptr, nullptr},
    {"negative N", "-7", nullptr, nullptr, " Δωστε N>0", nullptr, nullptr},
    {"p = 0", nullptr, "0", nullptr, " Δωστε p>0", nullptr, nullptr},
    {"q = 0", nullptr, nullptr, "0", " Δωστε q>0", nullptr, nullptr},
    {"N and q bad: N first", "0", nullptr, "0", " Δωστε N>0", nullptr, nullptr},
    {"p and q bad: p first", nullptr, "abc", "-1", " Δωστε p>0", nullptr, nullptr},
    // L overflows: its step fails, CoilL keeps the example's 1.22 µH and
    // the label shows that; d is computed.
    {"N = 1e200 on a tiny track: L overflows", "1e200", "1e-200", "1e-200", " Αλλαξτε τις τιμες ", "1.22 μΗ",
     "4.0 mm"},
    // Both steps overflow: one message for the press; both labels show the
    // values of the example coil computed at opening.
    {"N = 1e308, p = 1e308: d and L overflow", "1e308", "1e308", nullptr, " Αλλαξτε τις τιμες ", "1.22 μΗ",
     "56.0 mm"},
};

TEST(Form11a, WorkedExamplesAndMessages) { spiral_test::run("Form11a", kCases, std::size(kCases)); }

TEST(Form11a, OpensWithTheExampleCoil)
{
    rftest::resetPages();
    PageDriver d("Form11a");
    EXPECT_EQ(d.text("Text1"), "7");
    EXPECT_EQ(d.text("Text2"), "2");
    EXPECT_EQ(d.text("Text3"), "2");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_FALSE(d.value("Option2"));
    EXPECT_NEAR(CoilL, 1.21928, 1e-5);
    EXPECT_EQ(d.caption("Frame6"), "Πληθος σπειρων Ν=");
    EXPECT_EQ(d.caption("Frame1"), "d(mm)=");
}

TEST(Form11a, ClearEmptiesTheResultsAndKeepsTheInputs)
{
    rftest::resetPages();
    PageDriver d("Form11a");
    d.type("Text1", "10");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), "");
    EXPECT_EQ(d.caption("Label2"), "");
    EXPECT_EQ(d.text("Text1"), "10");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label2"), "80.0 mm");
}

TEST(Form11a, AFaultingStepLeavesItsLabelAsItWasAndTheNextStepRuns)
{
    rftest::resetPages();
    PageDriver d("Form11a");
    d.press("Command2");   // both labels empty
    // d is formed (4 mm); L overflows, so its label stays empty rather
    // than showing an earlier inductance.
    d.type("Text1", "1e200");
    d.type("Text2", "1e-200");
    d.type("Text3", "1e-200");
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), QStringLiteral(" Αλλαξτε τις τιμες "), rf::MsgResult::OK,
                          rf::MsgIcon::Information);
    d.press("Command1");
    EXPECT_EQ(d.caption("Label2"), "4.0 mm");
    EXPECT_EQ(d.caption("Label1"), "");
    EXPECT_NEAR(CoilL, 1.21928, 1e-5);   // the step kept the earlier value
    // The first step faulting does not stop the second.
    d.type("Text1", "7");
    d.type("Text2", "1e308");
    d.press("Command2");
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), QStringLiteral(" Αλλαξτε τις τιμες "));
    d.press("Command1");
    EXPECT_EQ(d.caption("Label2"), "");
    // L from the d of 4 mm that the failed step kept: 0.00085·4·7^(5/3).
    EXPECT_EQ(d.caption("Label1"), "0.09 μΗ");
}

// ---- switching between the three pages --------------------------------------------
rf::Page &page(const char *name) { return PageDriver::pageNamed(QString::fromUtf8(name)); }

// A page that switches away from itself disappears at once and is unloaded
// when the click is over.
void chooseOn(rf::OptionButton *option)
{
    option->setValue(true);
    QApplication::processEvents();
}

TEST(SpiralSwitching, FromPageAToPageCAndBack)
{
    rftest::resetPages();
    PageDriver a("Form11a");
    a.type("Text1", "10");
    a.press("Command1");
    a.choose("Option2");
    ASSERT_TRUE(page("Form11c").isShown());
    auto &c = rf::pages().get<Form11c>();
    EXPECT_TRUE(c.ui().Option2->value());
    EXPECT_EQ(c.ui().Label2->caption(), "2.0 mm");   // its own example coil
    EXPECT_TRUE(page("Form11a").isShown());           // page a stays open behind
    EXPECT_TRUE(a.value("Option2"));

    c.ui().Text1->setText(QStringLiteral("9"));
    chooseOn(c.ui().Option1);
    EXPECT_FALSE(page("Form11c").isLoaded());
    EXPECT_TRUE(page("Form11a").isShown());
    EXPECT_TRUE(a.value("Option1"));
    EXPECT_FALSE(a.value("Option2"));
    EXPECT_EQ(a.text("Text1"), "10");                 // page a unchanged
    EXPECT_EQ(a.caption("Label2").toStdString(), "80.0 mm");

    // Page c was closed: it opens afresh with its example coil.
    a.choose("Option2");
    EXPECT_EQ(rf::pages().get<Form11c>().ui().Text1->text(), "7");
}

TEST(SpiralSwitching, PageAOpensPageDWhichMarksItsOwnOption)
{
    rftest::resetPages();
    PageDriver a("Form11a");
    a.choose("Option3");
    auto &d = rf::pages().get<Form11d>();
    ASSERT_TRUE(d.isShown());
    EXPECT_TRUE(d.ui().Option3->value());
    EXPECT_EQ(d.ui().Label1->caption(), "7.0");
    EXPECT_EQ(d.ui().Label2->caption(), "56.0 mm");

    // From page d to page c: page d closes, page c shows its own option.
    chooseOn(d.ui().Option2);
    EXPECT_FALSE(d.isLoaded());
    auto &c = rf::pages().get<Form11c>();
    EXPECT_TRUE(c.isShown());
    EXPECT_TRUE(c.ui().Option2->value());

    // From page c to page d: page c closes.
    chooseOn(c.ui().Option3);
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(d.isShown());
    EXPECT_TRUE(d.ui().Option3->value());

    // From page d back to page a.
    chooseOn(d.ui().Option1);
    EXPECT_FALSE(d.isLoaded());
    EXPECT_TRUE(a.page().isShown());
    EXPECT_TRUE(a.value("Option1"));
    EXPECT_TRUE(page("Form11a").isLoaded());
}

TEST(SpiralSwitching, TheClosingPageIsGoneBeforeItsWindowIsDestroyed)
{
    rftest::resetPages();
    PageDriver a("Form11a");
    a.choose("Option2");
    auto &c = rf::pages().get<Form11c>();
    c.ui().Option1->setValue(true);
    EXPECT_FALSE(c.isShown());
    EXPECT_TRUE(a.page().isShown());
    QApplication::processEvents();
    EXPECT_FALSE(c.isLoaded());
}

TEST(SpiralSwitching, PageAKeepsBothOtherPagesOpen)
{
    rftest::resetPages();
    PageDriver a("Form11a");
    a.choose("Option2");
    a.choose("Option3");
    EXPECT_TRUE(page("Form11c").isShown());
    EXPECT_TRUE(page("Form11d").isShown());
    EXPECT_TRUE(a.value("Option3"));
}

TEST(SpiralSwitching, AnOpenPageComesToTheFrontAsTheUserLeftIt)
{
    rftest::resetPages();
    PageDriver a("Form11a");
    a.choose("Option2");
    auto &c = rf::pages().get<Form11c>();
    c.ui().Text1->setText(QStringLiteral("9"));
    c.ui().Command2->click();
    a.choose("Option1");   // page a's own option: nothing happens
    a.choose("Option2");   // page c is open: no reload, no recalculation
    EXPECT_EQ(c.ui().Text1->text(), "9");
    EXPECT_EQ(c.ui().Label1->caption(), "");
    EXPECT_TRUE(c.ui().Option2->value());
}

TEST(SpiralSwitching, PageDOpenedByItselfMarksNoOption)
{
    rftest::resetPages();
    PageDriver d("Form11d");
    EXPECT_FALSE(d.value("Option1"));
    EXPECT_FALSE(d.value("Option2"));
    EXPECT_FALSE(d.value("Option3"));
    EXPECT_EQ(d.caption("Label1"), "7.0");
}

TEST(SpiralSwitching, ExitMenuRestartsThePageFromItsExample)
{
    rftest::resetPages();
    PageDriver a("Form11a");
    a.type("Text1", "3");
    a.close();
    EXPECT_FALSE(a.page().isLoaded());
    a.open();
    EXPECT_EQ(a.text("Text1"), "7");
    EXPECT_EQ(a.caption("Label1"), "1.22 μΗ");
}

} // namespace
