// Element length scaling (Form101): Schelkunoff's rescaling with each
// diameter taken against its own frequency's wavelength (an element scaled
// with the wavelength scales exactly), the five checks in their order, the
// element too far from resonance for the formula, the clear and the
// activation that computes again, the opening from the index.
#include "pages/monopoles/Form101.h"
#include "platform/numbers.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <cmath>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Form101Test : public rftest::PageTest {};

const char *const kBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};   // f1, d1, M1, f2, d2

void typeAll(PageDriver &d, const std::array<const char *, 5> &texts)
{
    for (size_t k = 0; k < texts.size(); ++k)
        d.type(u(kBoxes[k]), u(texts[k]));
}

TEST_F(Form101Test, NewLengthsByTheReactanceOfTheElement)
{
    struct Case {
        const char *name;
        std::array<const char *, 5> inputs;
        const char *M2;
    };
    const Case cases[] = {
        // Ten times lower, ten times thicker: exactly ten times longer.
        {"scaled with the wavelength", {"144", "9.525", "0.9466", "14.4", "95.25"}, "9.466 m"},
        {"the same frequency and diameter", {"144", "9.525", "0.9466", "144", "9.525"}, "0.947 m"},
        // The same tube is thinner in wavelengths at 14.2 MHz: longer than M1·f1/f2.
        {"the same tube at 14.2 MHz", {"144", "9.525", "0.9466", "14.2", "9.525"}, "9.931 m"},
        {"decimal commas", {"144", "9,525", "0,9466", "14,2", "22,225"}, "9.840 m"},
    };
    PageDriver d("Form101");
    EXPECT_EQ(d.form().caption().toStdString(),
              "1.9.2  Μετατροπη μηκους στοιχειου απο συχνοτητα f1 σε συχνοτητα f2 και d1,d2  αντιστοιχα.");
    const char *const start[] = {"144", "9.525", "0.9466", "14.2", "22.225"};
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(d.text(u(kBoxes[k])).toStdString(), start[k]) << kBoxes[k];
    EXPECT_EQ(d.caption("Label1").toStdString(), "9.840 m");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        typeAll(d, c.inputs);
        d.press("Command5");
        EXPECT_EQ(d.caption("Label1").toStdString(), c.M2);
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form101Test, PureFunctions)
{
    EXPECT_DOUBLE_EQ(Form101::Log10(1000), 3.0);
    EXPECT_NEAR(Form101::Log10(2), 0.30103, 1e-5);
    // An element scaled with the wavelength: M1·f1/f2 exactly.
    EXPECT_NEAR(Form101::L2(144, 14.4, 9.525, 95.25, 0.9466), 9.466, 1e-12);
    EXPECT_NEAR(Form101::L2(144, 14.2, 9.525, 22.225, 0.9466), 9.8402, 1e-4);
}

TEST_F(Form101Test, ChecksInTheirOrderLeaveTheResult)
{
    struct Case {
        std::array<const char *, 5> inputs;
        const char *message;
    };
    const Case cases[] = {
        {{"", "", "", "", ""}, " Δωστε συχνοτητα f1 > 0 "},
        {{"144", "0", "0", "0", "0"}, " Δωστε διαμετρο d1 > 0 "},
        {{"144", "9.525", "-1", "0", "0"}, " Δωστε μηκος Μ1 > 0 "},
        {{"144", "9.525", "0.9466", "x", "0"}, " Δωστε συχνοτητα f2 > 0 "},
        {{"144", "9.525", "0.9466", "14.2", "0"}, " Δωστε διαμετρο d2 > 0 "},
    };
    PageDriver d("Form101");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        typeAll(d, c.inputs);
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command5");
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(d.caption("Label1").toStdString(), "9.840 m");
    }
}

// Schelkunoff's reactance holds near half-wave resonance. An M1 far from
// λ/2 at f1 (a 144 MHz element entered at 7.05 MHz) carries the formula to
// a new length of zero or less, which no element has: refused, the last
// result stays. The new length (149.9/f2)·(1 + δ1·K1/K2) with δ1 the
// deviation of M1 from λ1/2 and K = 430.3·log10(2λ/d) − 320 for each
// element at its own frequency, computed here, is not above zero.
TEST_F(Form101Test, AnElementFarFromResonanceIsRefused)
{
    const std::array<const char *, 5> cases[] = {
        {"7.05", "9.525", "0.9466", "14.2", "22.225"},   // M2 −2.204 m
        {"14.2", "2", "1", "144", "9.525"},
    };
    for (const auto &in : cases) {
        SCOPED_TRACE(in[0]);
        const double f1 = rf::val(u(in[0])), d1 = rf::val(u(in[1])), M1 = rf::val(u(in[2]));
        const double f2 = rf::val(u(in[3])), d2 = rf::val(u(in[4]));
        const double K1 = 430.3 * std::log10(599600 / f1 / d1) - 320;
        const double K2 = 430.3 * std::log10(599600 / f2 / d2) - 320;
        const double delta1 = M1 / (149.9 / f1) - 1;
        EXPECT_LE(149.9 / f2 * (1 + delta1 * K1 / K2), 0);

        PageDriver d("Form101");
        typeAll(d, in);
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε μηκος Μ1 κοντα στο λ/2 = 149.9/f1 (m) "), rf::MsgResult::OK,
                              rf::MsgIcon::Information);
        d.press("Command5");
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(d.caption("Label1").toStdString(), "9.840 m");
        // The same element near its half wave at 7.05 MHz scales as usual.
        d.type("Text3", rf::numText(149.9 / f1));
        d.press("Command5");
        EXPECT_GT(rf::val(d.caption("Label1")), 0);
        rftest::resetPages();
    }
}

TEST_F(Form101Test, ClearThenActivationComputesAgain)
{
    PageDriver d("Form101");
    d.type("Text4", "14.4");
    d.type("Text5", "95.25");
    d.focus("Text3");
    d.press("Command2");
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    EXPECT_EQ(d.focusedControl(), "Text1");
    EXPECT_EQ(d.text("Text4"), "14.4");
    d.activate();
    EXPECT_EQ(d.caption("Label1").toStdString(), "9.466 m");
    EXPECT_EQ(d.focusedControl(), "Text1");
    // A bad box shows its message again at every activation.
    d.type("Text2", "0");
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε διαμετρο d1 > 0 "));
    d.activate();
    EXPECT_TRUE(rftest::messages().expected.empty());
}

TEST_F(Form101Test, OpensFromTheChapterIndexWithItsMenus)
{
    PageDriver index("Form1009");
    index.select("List1", 1);
    rf::Page &page = PageDriver::pageNamed("Form101");
    ASSERT_TRUE(page.isShown());
    EXPECT_EQ(PageDriver("Form101", false).caption("Command5").toStdString(), "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΥ Μ2 κατα Schelkunoff");
    for (const char *item : {"mnuTipota10Item", "mnuPrintItem", "mnuExitItem", "mnuHelpItem", "mnuTheoryItem",
                             "mnuAboutItem"})
        EXPECT_NE(page.form().findMenuItem(u(item)), nullptr) << item;
}

} // namespace
