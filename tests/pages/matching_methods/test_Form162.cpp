// The exact gamma page: worked examples, the refusals (Rp not above Z0, a
// rod that cannot match), the inputs it does not test (one fault message, A
// already new), clearing, activation, Enter, menus.
#include "pages/matching_methods/Form162.h"
#include "tests/pages/matching_methods/matching_test_support.h"

#include <QApplication>

using namespace matching_test;
using rftest::PageDriver;

namespace {

const char *const kRefusal = " Αλλαξτε την Rd η την Xd η το d1 η το d2 η το S ";

struct Shown {
    const char *A, *B, *C, *R, *X, *vswr;
};

void expectShown(PageDriver &d, const Shown &s)
{
    EXPECT_EQ(cap(d, "Label11"), s.A);
    EXPECT_EQ(cap(d, "Label10"), s.B);
    EXPECT_EQ(cap(d, "Label9"), s.C);
    EXPECT_EQ(cap(d, "Label28"), s.R);
    EXPECT_EQ(cap(d, "Label29"), s.X);
    EXPECT_EQ(cap(d, "Label17"), s.vswr);
}

const Shown kAtOpening = {"1014.51 cm", "113.0 cm", "121.5 pF", "50.0000 =R", "92.2632 =X", "1.00 /1"};

class Form162Test : public PageTest {};

TEST_F(Form162Test, StartUpValuesAndTheirDesign)
{
    PageDriver d("Form162");
    const char *boxes[][2] = {{"Text1", "14.2"}, {"Text2", "30"}, {"Text3", "10"}, {"Text4", "150"},
                              {"Text5", "72"},   {"Text6", "0"},  {"Text7", "50"}};
    for (const auto &b : boxes)
        EXPECT_EQ(d.text(u(b[0])).toStdString(), b[1]);
    expectShown(d, kAtOpening);
    auto &page = static_cast<Form162 &>(d.page());
    EXPECT_NEAR(page.rod().alpha, 1.4735, 5e-5);
    EXPECT_NEAR(page.rod().stepUp, 6.118, 5e-4);
    EXPECT_NEAR(page.gamma().P, 220.25, 5e-3);
    EXPECT_NEAR(page.rod().Zgamma, 341.56, 5e-3);
    EXPECT_NEAR(page.gamma().Rp, 220.25, 5e-3);
    EXPECT_NEAR(page.gamma().Xt, 119.36, 5e-3);
}

TEST_F(Form162Test, WorkedExamples)
{
    const struct {
        const char *what;
        std::vector<std::pair<const char *, const char *>> typed;
        Shown shown;
    } cases[] = {
        // The VSWR is that of a 50 Ω set on the Z0 line.
        {"75 ohm line", {{"Text7", "75"}}, {"1014.51 cm", "145.8 cm", "107.4 pF", "75.0000 =R", "104.3731 =X", "1.50 /1"}},
        {"R 25, X -20", {{"Text5", "25"}, {"Text6", "-20"}},
         {"1014.51 cm", "60.2 cm", "182.5 pF", "50.0000 =R", "61.4085 =X", "1.00 /1"}},
        {"R 25, X +20", {{"Text5", "25"}, {"Text6", "20"}},
         {"1014.51 cm", "238.2 cm", "182.5 pF", "50.0000 =R", "61.4085 =X", "1.00 /1"}},
        {"28.5 MHz",
         {{"Text1", "28.5"}, {"Text2", "25"}, {"Text3", "12"}, {"Text4", "100"}, {"Text5", "20"}, {"Text6", "-15"}},
         {"497.06 cm", "30.5 cm", "131.4 pF", "50.0000 =R", "42.4988 =X", "1.00 /1"}},
        {"decimal comma", {{"Text1", "28,5"}, {"Text2", "25"}, {"Text3", "12"}, {"Text4", "100"}, {"Text5", "20"}, {"Text6", "-15"}},
         {"497.06 cm", "30.5 cm", "131.4 pF", "50.0000 =R", "42.4988 =X", "1.00 /1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form162");
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        d.press("Command1");
        expectShown(d, c.shown);
    }
}

// The message stops the press: A is already new, the rest as it was.
TEST_F(Form162Test, RefusedDesignsKeepTheOtherResults)
{
    const struct {
        const char *what;
        std::vector<std::pair<const char *, const char *>> typed;
        const char *A;
    } cases[] = {
        {"Rp 220.25 not above Z0 250", {{"Text7", "250"}}, "1014.51 cm"},
        {"negative R", {{"Text5", "-72"}}, "1014.51 cm"},
        // P < Z0 < Rp: Xt −44.53 Ω, B −43.6 cm, C −156.2 pF would show.
        {"R 10, X +20", {{"Text5", "10"}, {"Text6", "20"}}, "1014.51 cm"},
        // Xt is positive, but Xin is −71.75 Ω: no series capacitor cancels it.
        {"R 10, X -20", {{"Text5", "10"}, {"Text6", "-20"}}, "1014.51 cm"},
        {"R 10, X +20 at 21 MHz", {{"Text1", "21"}, {"Text5", "10"}, {"Text6", "20"}}, "677.42 cm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form162");
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        expectInputMessage(kRefusal);
        d.press("Command1");
        expectShown(d, {c.A, kAtOpening.B, kAtOpening.C, kAtOpening.R, kAtOpening.X, kAtOpening.vswr});
    }
}

// No input is tested: what the formulas cannot take gives the fault message
// once (a second message would fail the script). A was written before the fault (unless λ or A itself faults: then
// the A of the previous press stays); the other results keep what they
// showed.
TEST_F(Form162Test, UntestedInputsFaultOnceAfterA)
{
    const char *const previousA = "1005.28 cm";   // d1 = 40 mm
    const struct {
        const char *what;
        std::vector<std::pair<const char *, const char *>> typed;
        const char *A;
    } cases[] = {
        {"f = 0", {{"Text1", "0"}}, previousA},
        {"empty frequency", {{"Text1", ""}}, previousA},
        {"negative frequency: no wavelength either", {{"Text1", "-1"}}, previousA},
        {"negative d1", {{"Text2", "-30"}}, previousA},
        {"d1 = 0", {{"Text2", "0"}}, "1055.63 cm"},
        {"d2 = 0", {{"Text3", "0"}}, "1014.51 cm"},
        {"rod touching, S = (d1 + d2)/2", {{"Text4", "20"}}, "1014.51 cm"},
        {"rod overlapping", {{"Text4", "15"}}, "1014.51 cm"},
        // c1 … c3 round to just above 1 here; still a rod on the dipole.
        {"touching after rounding", {{"Text2", "20"}, {"Text3", "6.35"}, {"Text4", "13.175"}}, "1026.58 cm"},
        {"R = 0", {{"Text5", "0"}}, "1014.51 cm"},
        {"R = 0, X = 20", {{"Text5", "0"}, {"Text6", "20"}}, "1014.51 cm"},
        {"Z0 = 0", {{"Text7", "0"}}, "1014.51 cm"},
        {"Z0 < 0", {{"Text7", "-50"}}, "1014.51 cm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form162");
        d.type("Text2", "40");
        d.press("Command1");
        const std::string oldB = cap(d, "Label10"), oldC = cap(d, "Label9"), oldX = cap(d, "Label29");
        d.type("Text2", "30");
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        expectFault();
        d.press("Command1");
        EXPECT_EQ(cap(d, "Label11"), c.A);
        EXPECT_EQ(cap(d, "Label10"), oldB);
        EXPECT_EQ(cap(d, "Label9"), oldC);
        EXPECT_EQ(cap(d, "Label29"), oldX);
    }
}

TEST_F(Form162Test, ClearEmptiesTheFourGreenResults)
{
    PageDriver d("Form162");
    d.focus("Text4");
    d.press("Command2");
    expectShown(d, {"", "", "", kAtOpening.R, kAtOpening.X, ""});
    EXPECT_EQ(d.focusedControl().toStdString(), "Text4");
    EXPECT_EQ(d.text("Text1").toStdString(), "14.2");
    d.press("Command1");
    expectShown(d, kAtOpening);
}

// Activation recomputes from the boxes without moving the focus; Enter in a
// box neither moves on nor presses the results button.
TEST_F(Form162Test, ActivationAndEnter)
{
    PageDriver d("Form162");
    d.type("Text7", "75");
    for (int i = 1; i <= 7; ++i) {
        auto &box = dynamic_cast<rf::TextBox &>(d.control(QStringLiteral("Text%1").arg(i)));
        EXPECT_FALSE(box.enterMovesFocus) << i;
    }
    d.focus("Text7");
    d.key("Text7", 13);
    QApplication::processEvents();
    EXPECT_EQ(cap(d, "Label9"), kAtOpening.C);
    EXPECT_EQ(d.focusedControl().toStdString(), "Text7");
    d.activate();
    EXPECT_EQ(d.focusedControl().toStdString(), "Text7");
    EXPECT_EQ(cap(d, "Label9"), "107.4 pF");
    EXPECT_EQ(cap(d, "Label17"), "1.50 /1");
}

TEST_F(Form162Test, MenusAndCaptions)
{
    PageDriver d("Form162");
    EXPECT_EQ(d.form().caption().toStdString(),
              "5.2   Προσαρμογη του  διπολου  με στοιχειο  τυπου  Γαμμα (Ακριβης μεθοδος)");
    EXPECT_EQ(cap(d, "Label27"), "¨Κυματικη αντισταση γραμμης μεταφορας Ζο=");
    rf::MenuItem *file = d.form().findMenuItem("mnuFileItem");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->items().size(), 3u);
    EXPECT_EQ(file->items()[0]->name.toStdString(), "mnuPrintItem");
    EXPECT_EQ(file->items()[1]->name.toStdString(), "mnuTipota1Item");
    EXPECT_EQ(file->items()[2]->caption().toStdString(), "Εξοδος");
    rf::MenuItem *help = d.form().findMenuItem("mnuHelpItem");
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->items().size(), 3u);
    EXPECT_EQ(help->items()[0]->caption().toStdString(), "Ολιγη θεωρια");
    EXPECT_EQ(help->items()[1]->name.toStdString(), "mnuTipota2Item");
    EXPECT_EQ(help->items()[2]->caption().toStdString(), "Περι του προγραμματος");
    d.menu("mnuTheoryItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form10").isShown());
    d.menu("mnuAboutItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form9").isShown());
    d.menu("mnuExitItem");
    EXPECT_FALSE(d.page().isLoaded());
}

// Chapter 5, entry 5.2; closing and reopening starts from the start-up values.
TEST_F(Form162Test, OpensFromTheIndexAndStartsAfreshAfterExit)
{
    openFromIndex(1);
    PageDriver d("Form162", false);
    ASSERT_TRUE(d.page().isShown());
    expectShown(d, kAtOpening);
    d.type("Text1", "28.5");
    d.press("Command1");
    d.close();
    openFromIndex(1);
    EXPECT_EQ(d.text("Text1").toStdString(), "14.2");
    expectShown(d, kAtOpening);
}

} // namespace
