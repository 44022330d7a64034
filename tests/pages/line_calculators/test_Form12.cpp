// The trap-capacitor page: filled and shown by other pages through its
// caller interface. A small caller stands in for each of them, in its own
// order of writes, onto a page that is closed and onto one that is open.
#include "pages/line_calculators/Form12.h"
#include "tests/pages/line_calculators/line_piece_test_support.h"

using namespace piece_test;
using rftest::PageDriver;

namespace {

class Form12Test : public rftest::PageTest {};

rf::OptionButton *cableOption(Form12 &page, int n)
{
    Form12::Ui &ui = page.ui();
    rf::OptionButton *options[] = {ui.Option1, ui.Option2, ui.Option3, ui.Option4, ui.Option5};
    return options[n - 1];
}

// A caller's hand-off, written as the calling pages write it.
enum class Order { OptionThenC, CThenOption };
void handOff(int option, const char *c, Order order)
{
    auto &page = rf::pages().get<Form12>();
    if (order == Order::OptionThenC) {               // the LC-resonance and trap-dipole pages
        cableOption(page, option)->setValue(true);
        page.ui().Label3->setCaption(u(c));
    } else {                                         // the fixed-trap dipole page
        page.ui().Label3->setCaption(u(c));
        cableOption(page, option)->setValue(true);
    }
    page.show();
}

TEST_F(Form12Test, NothingWrittenAtLoad)
{
    ASSERT_TRUE(rf::pages().isBuilt(u("Form12")));
    Form12::Ui &ui = rf::pages().get<Form12>().ui();
    EXPECT_EQ(ui.Text1->text(), "");
    EXPECT_EQ(ui.Label3->caption(), "Label3");
    EXPECT_EQ(ui.Label1->caption(), "Label1");
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(cableOption(rf::pages().get<Form12>(), n)->value()) << n;
    PageDriver d("Form12", false);
    EXPECT_EQ(menuCaptions(d), std::vector<std::string>{"Αρχειο"});
    EXPECT_EQ(d.form().control(u("Command2")), nullptr);
    EXPECT_EQ(cap(d, "Label2"), "Ανοιχτο κυκλωμα");
}

// The two traps of the fixed-trap dipole page: C first, then Option2.
TEST_F(Form12Test, FixedTrapDipoleHandOffOntoClosedAndOpenPage)
{
    const struct {
        const char *c, *pf, *cm;
    } traps[] = {{"50", "50.000 pF", "49.5 cm"}, {"25", "25.000 pF", "24.7 cm"}};
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "open page" : "closed page");
        rftest::resetPages();
        if (open)
            handOff(4, "10", Order::OptionThenC);   // a previous hand-off left RG213
        for (const auto &t : traps) {
            SCOPED_TRACE(t.c);
            handOff(2, t.c, Order::CThenOption);
            PageDriver d("Form12", false);
            EXPECT_TRUE(d.page().isShown());
            EXPECT_EQ(txt(d, "Text1"), "1.0105");
            EXPECT_EQ(cap(d, "Label3"), t.pf);
            EXPECT_EQ(cap(d, "Label1"), t.cm);
        }
    }
}

// Option first, C second: the option's own press works on the Label3 of
// that moment (the design caption reads 0), the activation press replaces it.
TEST_F(Form12Test, OptionFirstThenCReplacedAtActivation)
{
    auto &page = rf::pages().get<Form12>();
    page.ui().Option1->setValue(true);
    EXPECT_EQ(page.ui().Text1->text(), "0.93504");
    EXPECT_EQ(page.ui().Label3->caption(), "0.000 pF");
    EXPECT_EQ(page.ui().Label1->caption(), "0.0 cm");
    page.ui().Label3->setCaption(u("47.5"));
    page.show();
    EXPECT_EQ(page.ui().Label3->caption(), "47.500 pF");
    EXPECT_EQ(page.ui().Label1->caption(), "50.8 cm");

    // The same caller again onto the open page, now with RG59: the option
    // press computes from the last C shown, the activation from the new one.
    page.ui().Option3->setValue(true);
    EXPECT_EQ(page.ui().Label1->caption(), "68.9 cm");
    page.ui().Label3->setCaption(u("47"));
    page.show();
    EXPECT_EQ(page.ui().Text1->text(), "0.68897");
    EXPECT_EQ(page.ui().Label3->caption(), "47.000 pF");
    EXPECT_EQ(page.ui().Label1->caption(), "68.2 cm");
}

// Re-selecting the option that is selected runs nothing: the Cκ the user
// typed stays and the activation computes with it.
TEST_F(Form12Test, ReselectingTheSelectedOptionKeepsTheTypedCk)
{
    handOff(2, "50", Order::CThenOption);
    PageDriver d("Form12", false);
    d.type("Text1", "2");
    handOff(2, "25", Order::CThenOption);
    EXPECT_EQ(txt(d, "Text1"), "2");
    EXPECT_EQ(cap(d, "Label1"), "12.5 cm");
}

// "Αλλο" empties Cκ and the result; the activation press asks for Cκ, the
// user types it and presses.
TEST_F(Form12Test, OtherCableAsksForCk)
{
    handOff(2, "50", Order::CThenOption);
    PageDriver d("Form12", false);
    auto &page = rf::pages().get<Form12>();
    page.ui().Option5->setValue(true);
    EXPECT_EQ(txt(d, "Text1"), "");
    EXPECT_EQ(cap(d, "Label1"), "");
    page.ui().Label3->setCaption(u("33"));
    expectInputMessage(" Δωστε την χωρητικοτητα του καλωδιου Cκ > 0 σε pF/cm ");
    page.show();
    EXPECT_EQ(cap(d, "Label3"), "33.000 pF");
    EXPECT_EQ(cap(d, "Label1"), "");
    d.type("Text1", "1.1");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label1"), "30.0 cm");
}

// Cκ not above 0: the message, C already rewritten, no length.
TEST_F(Form12Test, CkNotAboveZero)
{
    handOff(2, "50", Order::CThenOption);
    PageDriver d("Form12", false);
    for (const char *ck : {"0", "-1.0105", "", "RG"}) {
        SCOPED_TRACE(ck);
        d.form().find<rf::Label>(u("Label3"))->setCaption(u("12"));
        d.type("Text1", u(ck));
        expectInputMessage(" Δωστε την χωρητικοτητα του καλωδιου Cκ > 0 σε pF/cm ");
        d.press("Command1");
        EXPECT_EQ(cap(d, "Label3"), "12.000 pF");
        EXPECT_EQ(cap(d, "Label1"), "");
    }
}

// C is not checked: a negative C gives a negative length; every press
// reads C back from its own three-decimal text.
TEST_F(Form12Test, CUncheckedAndReadBackFromItsText)
{
    handOff(2, "-10", Order::OptionThenC);
    PageDriver d("Form12", false);
    EXPECT_EQ(cap(d, "Label3"), "-10.000 pF");
    EXPECT_EQ(cap(d, "Label1"), "-9.9 cm");

    handOff(2, "10.12345", Order::OptionThenC);
    EXPECT_EQ(cap(d, "Label3"), "10.123 pF");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label3"), "10.123 pF");
    EXPECT_EQ(cap(d, "Label1"), "10.0 cm");
}

// Coming back to the page recomputes where the focus is, without moving it.
TEST_F(Form12Test, ActivationKeepsTheFocus)
{
    handOff(1, "47.5", Order::OptionThenC);
    PageDriver d("Form12", false);
    d.type("Text1", "1");
    d.focus("Command1");
    d.activate();
    EXPECT_EQ(cap(d, "Label1"), "47.5 cm");
    EXPECT_EQ(focusOn(d), "Command1");
}

} // namespace
