// 4:1 U-loop balun for a folded dipole: worked examples, the 6 cm cap on
// the spacing, the velocity-factor range, the shared frequency and the
// computation at each activation.
#include "lib/module1.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kVfMessage = " Δωστε Δωστε τον συντελεστη βραχυνσης του RG  πχ 0.66 ";

class Form6006Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

struct Case {
    const char *what;
    const char *f, *d, *vf;     // typed (nullptr: as loaded)
    const char *message;
    const char *L, *S, *loop;   // Label2, Label3, Label7
};

// From the page as it opens (145 MHz, 5 mm, 0.66). λ = 29980/f cm,
// L = (L/λ)·λ·1.0472 by the curve fit in x = d/λ, S = min(0.08169·λ, 6),
// loop = vf·λ/2.
const Case kCases[] = {
    // λ = 206.76 cm, L/λ = 0.45095, S = 16.89 cm cut to 6
    {"at load", nullptr, nullptr, nullptr, nullptr, "97.64 cm", "6.00 cm", "68.23 cm"},
    // λ = 68.92 cm, S = 5.63 cm below the cap
    {"435 MHz", "435", nullptr, nullptr, nullptr, "31.14 cm", "5.63 cm", "22.74 cm"},
    {"1296 MHz, 2 mm, vf 0,8", "1296", "2", "0,8", nullptr, "10.37 cm", "1.89 cm", "9.25 cm"},
    {"vf = 1 accepted", nullptr, nullptr, "1", nullptr, "97.64 cm", "6.00 cm", "103.38 cm"},
    {"vf = 1.01", nullptr, nullptr, "1.01", kVfMessage, "97.64 cm", "6.00 cm", "68.23 cm"},
    {"vf = 0", nullptr, nullptr, "0", kVfMessage, "97.64 cm", "6.00 cm", "68.23 cm"},
    {"f = 0", "0", nullptr, nullptr, " Δωστε συχνοτητα f > 0 ", "97.64 cm", "6.00 cm", "68.23 cm"},
    {"d = 0", nullptr, "0", nullptr, " Δωστε την διαμετρο του στοιχειου του διπολου σε (mm) > 0 ", "97.64 cm",
     "6.00 cm", "68.23 cm"},
};

TEST_F(Form6006Test, ExamplesAndMessages)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form6006");
        if (c.f)
            d.type("Text1", QString::fromUtf8(c.f));
        if (c.d)
            d.type("Text2", QString::fromUtf8(c.d));
        if (c.vf)
            d.type("Text3", QString::fromUtf8(c.vf));
        if (c.message)
            rftest::expectMessage(kTitle, QString::fromUtf8(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label2").toStdString(), c.L);
        EXPECT_EQ(d.caption("Label3").toStdString(), c.S);
        EXPECT_EQ(d.caption("Label7").toStdString(), c.loop);
    }
}

// The shared frequency follows the box at load and at every press, also
// when a later check fails.
TEST_F(Form6006Test, SharedFrequency)
{
    Freq = 0;
    PageDriver d("Form6006");
    EXPECT_EQ(Freq, 145);
    d.type("Text1", "433.5");
    d.type("Text2", "0");
    rftest::expectMessage(kTitle, QStringLiteral(" Δωστε την διαμετρο του στοιχειου του διπολου σε (mm) > 0 "));
    d.press("Command1");
    EXPECT_EQ(Freq, 433.5);
}

TEST_F(Form6006Test, ClearEmptiesTheResultsAndFocusesTheFrequency)
{
    PageDriver d("Form6006");
    d.control("Text3").widget()->setFocus();
    d.press("Command2");
    for (const char *l : {"Label2", "Label3", "Label7"})
        EXPECT_TRUE(d.caption(l).isEmpty()) << l;
    QApplication::processEvents();
    EXPECT_TRUE(d.control("Text1").widget()->hasFocus() ||
                d.control("Text1").widget()->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(Form6006Test, ActivationComputes)
{
    PageDriver d("Form6006");
    d.press("Command2");
    d.type("Text1", "435");
    d.activate();
    EXPECT_EQ(d.caption("Label3").toStdString(), "5.63 cm");
}

} // namespace
