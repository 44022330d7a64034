// The exact omega page: its worked example, the inputs it does not test (one
// fault message, A already new), the rod it cannot build, clearing,
// activation, Enter, menus.
#include "pages/matching_methods/Form166.h"
#include "tests/pages/matching_methods/matching_test_support.h"

#include <QApplication>

#include <cmath>

using namespace matching_test;
using rftest::PageDriver;

namespace {

struct Shown {
    const char *A, *B, *Cs, *Cw, *Rin, *Xin, *vswr;
};

void expectShown(PageDriver &d, const Shown &s)
{
    EXPECT_EQ(cap(d, "Label11"), s.A);
    EXPECT_EQ(cap(d, "Label10"), s.B);
    EXPECT_EQ(cap(d, "Label9"), s.Cs);
    EXPECT_EQ(cap(d, "Label20"), s.Cw);
    EXPECT_EQ(cap(d, "Label28"), s.Rin);
    EXPECT_EQ(cap(d, "Label29"), s.Xin);
    EXPECT_EQ(cap(d, "Label17"), s.vswr);
}

const Shown kAtOpening = {"971.66 cm", "63.2 cm", "125.2 pF", "20.0 pF", "50.0000 =Rin", "84.7399 =Xin", "1.00 /1"};

class Form166Test : public PageTest {};

TEST_F(Form166Test, StartUpDesign)
{
    PageDriver d("Form166");
    const char *boxes[][2] = {{"Text1", "15"},    {"Text2", "19.05"},  {"Text3", "6.35"}, {"Text4", "76.2"},
                              {"Text5", "30.44"}, {"Text6", "-30.44"}, {"Text7", "50"}};
    for (const auto &b : boxes)
        EXPECT_EQ(d.text(u(b[0])).toStdString(), b[1]);
    expectShown(d, kAtOpening);
    // X = 0 is accepted, and Cω follows f alone.
    d.type("Text6", "0");
    d.press("Command1");
    expectShown(d, {"971.66 cm", "83.2 cm", "219.3 pF", "20.0 pF", "50.0000 =Rin", "48.3780 =Xin", "1.00 /1"});
}

// A was written before the fault (unless λ or A itself faults: then the A
// of the previous press stays); the other results keep what they showed.
TEST_F(Form166Test, UntestedInputsFaultOnceAfterA)
{
    const char *const previousA = "964.10 cm";   // d1 = 25 mm
    const struct {
        const char *what;
        std::vector<std::pair<const char *, const char *>> typed;
        const char *A;
    } cases[] = {
        {"f = 0", {{"Text1", "0"}}, previousA},
        {"negative frequency: no wavelength either", {{"Text1", "-1"}}, previousA},
        {"negative d1", {{"Text2", "-19.05"}}, previousA},
        {"spacing (d1 + d2)/2", {{"Text4", "12.7"}}, "971.66 cm"},
        // c1 … c3 round to just above 1 here: B 499.7 cm, Cσ 132.9 pF would show.
        {"touching after rounding", {{"Text2", "20"}, {"Text3", "6.35"}, {"Text4", "13.175"}}, "970.34 cm"},
        {"d2 = 0", {{"Text3", "0"}}, "971.66 cm"},
        // Rounding would leave Bt ≈ −6.5e-19 and show Xin ≈ 1.5e18.
        {"R = 0, X -30.44", {{"Text5", "0"}}, "971.66 cm"},
        {"R = 0, X = 0", {{"Text5", "0"}, {"Text6", "0"}}, "971.66 cm"},
        {"negative R", {{"Text5", "-30.44"}}, "971.66 cm"},
        {"Z0 = 0", {{"Text7", "0"}}, "971.66 cm"},
        {"conductance above 1/Z0", {{"Text5", "10"}, {"Text6", "0"}}, "971.66 cm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form166");
        d.type("Text2", "25");
        d.press("Command1");
        const std::string oldB = cap(d, "Label10"), oldCs = cap(d, "Label9"), oldXin = cap(d, "Label29");
        d.type("Text2", "19.05");
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        expectFault();
        d.press("Command1");
        EXPECT_EQ(cap(d, "Label11"), c.A);
        EXPECT_EQ(cap(d, "Label10"), oldB);
        EXPECT_EQ(cap(d, "Label9"), oldCs);
        EXPECT_EQ(cap(d, "Label29"), oldXin);
    }
}

// The rod, shorted to the dipole at its outer end and no longer than the
// dipole half it runs beside (under λ/4), presents an inductive susceptance
// Br = −cot(βB)/Zγ < 0. To bring the stepped-up dipole G + jBs with Cω's K0
// to 1/Z0 it must present −(Bm + Bs + K0), computed here from the dipole:
// with R 10, X +20 that is capacitive, so no rod exists (the rod angle's
// principal value would show a negative length). Refused after A, with the
// gamma page's message; the other results keep what they showed.
TEST_F(Form166Test, ARodOfNegativeLengthIsRefused)
{
    const double f = 15, d1 = 19.05, d2 = 6.35, S = 76.2, Z0 = 50;
    const double r = d1 / d2, v = 2 * S / d2;
    const double alpha = std::acosh((v * v - r * r + 1) / (2 * v)) / std::acosh((r * r + v * v - 1) / (2 * v * r));
    auto neededRod = [&](double R, double X) {
        const double P = (1 + alpha) * (1 + alpha) * R / 2, Q = (1 + alpha) * (1 + alpha) * X / 2;
        const double G = P / (P * P + Q * Q), Bs = -Q / (P * P + Q * Q);
        const double Bm = std::sqrt(G / Z0 - G * G), K0 = 2 * M_PI * f * (299.8 / f) * 1e-6;
        return -(Bm + Bs + K0);
    };
    EXPECT_GT(neededRod(10, 20), 0);
    EXPECT_LT(neededRod(10, -20), 0);

    PageDriver d("Form166");
    d.type("Text5", "10");
    d.type("Text6", "20");
    expectInputMessage(" Αλλαξτε την Rd η την Xd η το d1 η το d2 η το S ");
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().expected.empty());
    expectShown(d, kAtOpening);
    // X −20 needs an inductive rod: 42.4 cm.
    d.type("Text6", "-20");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label10"), "42.4 cm");
}

TEST_F(Form166Test, ClearKeepsCwRinAndXin)
{
    PageDriver d("Form166");
    d.press("Command2");
    expectShown(d, {"", "", "", "20.0 pF", "50.0000 =Rin", "84.7399 =Xin", ""});
    d.activate();
    expectShown(d, kAtOpening);
}

TEST_F(Form166Test, EnterDoesNothingAndActivationRecomputes)
{
    PageDriver d("Form166");
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(dynamic_cast<rf::TextBox &>(d.control(QStringLiteral("Text%1").arg(i))).enterMovesFocus) << i;
    d.type("Text1", "14");
    d.focus("Text1");
    d.key("Text1", 13);
    QApplication::processEvents();
    EXPECT_EQ(cap(d, "Label20"), "20.0 pF");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
    d.focus("Text3");
    d.activate();
    EXPECT_EQ(cap(d, "Label20"), "21.4 pF");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text3");
}

TEST_F(Form166Test, MenusAndIndex)
{
    openFromIndex(3);
    PageDriver d("Form166", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption().toStdString(), "5. 4  Προσαρμογη τυπου Ωμεγα (Ακριβης μεθοδος)");
    rf::MenuItem *file = d.form().findMenuItem("mnuFileItem");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->items().size(), 2u);   // no separator
    EXPECT_EQ(file->items()[0]->name.toStdString(), "mnuPrintItem");
    EXPECT_EQ(file->items()[1]->name.toStdString(), "mnuTipota1Item");
    EXPECT_EQ(file->items()[1]->caption().toStdString(), "Εξοδος");
    rf::MenuItem *help = d.form().findMenuItem("mnuHelpItem");
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->items().size(), 3u);
    EXPECT_EQ(help->items()[0]->name.toStdString(), "mnuTheoryItem");
    EXPECT_TRUE(help->items()[1]->isSeparator());
    EXPECT_EQ(help->items()[2]->name.toStdString(), "mnuAboutItem");
    d.menu("mnuTipota1Item");
    EXPECT_FALSE(d.page().isLoaded());
}

} // namespace
