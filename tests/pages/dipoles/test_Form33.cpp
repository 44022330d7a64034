// The Bazooka dipole page: worked examples, the two input messages in their
// order, the drawings chosen by the options, clearing, and an overflow that
// the checks let through.
#include "platform/dispatch.h"
#include "tests/pages/dipoles/dipole_page_cases.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kFrequencyMessage = " Δωστε συχνοτητα σε (MHZ)    f >0 ";
const char *const kVfMessage = " Δωστε τον συντελεστη ταχύτητας του καλωδιου vf >0 και <= 0.95 ";

class Form33Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

QString results(const char *f, const char *lambda, const char *half, const char *quarter, const char *a,
                const char *b, const char *c, const char *d, const char *e)
{
    const QString crlf = QStringLiteral("\r\n");
    return u("  Συχνοτητα        f = ") + u(f) + u(" MHz.") + crlf +    //
           u("   Μηκος κύματος λ = ") + u(lambda) + u(" m") + crlf +   //
           u("   Μηκος λ/2 = ") + u(half) + u(" m") + crlf +           //
           u("   Μηκος λ/4 = ") + u(quarter) + u(" m") + crlf + crlf + //
           u("   Μηκος Α = ") + u(a) + u(" m") + crlf +                //
           u("   Μηκος B = ") + u(b) + u(" m") + crlf +                //
           u("   Μηκος C = ") + u(c) + u(" m") + crlf +                //
           u("   Μηκος D = ") + u(d) + u(" m") + crlf +                //
           u("   Μηκος E = ") + u(e) + u(" m");
}

// λ = 300/f, A = 142.5/f, B = 150 vf/f, C = 75 vf/f, D = (A − B)/2, E = 71.25/f.
const QString kDefaults = results("7.1", "42.254", "21.127", "10.563", "20.07", "13.944", "6.972", "3.063", "10.035");

TEST_F(Form33Test, WorkedExamples)
{
    const struct {
        const char *what, *f, *vf;
        QString expected;
    } cases[] = {
        {"at opening, 7.1 MHz and 0.66", nullptr, nullptr, kDefaults},
        {"14.2 MHz", "14.2", "0.66",
         results("14.2", "21.127", "10.563", "5.282", "10.035", "6.972", "3.486", "1.532", "5.018")},
        {"foam coax", "3.65", "0.8",
         results("3.65", "82.192", "41.096", "20.548", "39.041", "32.877", "16.438", "3.082", "19.521")},
        // vf = 0.95 is accepted: the coax fills the whole dipole, D = 0.
        {"vf at its limit", "7.1", "0.95",
         results("7.1", "42.254", "21.127", "10.563", "20.07", "20.07", "10.035", "0.", "10.035")},
        {"whole values keep the point", "28.5", "0.1",
         results("28.5", "10.526", "5.263", "2.632", "5.", "0.526", "0.263", "2.237", "2.5")},
        // The program reads a decimal comma as a point everywhere.
        {"decimal comma", "7,1", "0,66", kDefaults},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form33");
        EXPECT_EQ(d.text("Text1"), u("7.1"));
        EXPECT_EQ(d.text("Text2"), u("0.66"));
        if (c.f) {
            d.type("Text1", u(c.f));
            d.type("Text2", u(c.vf));
            d.press("Command1");
        }
        EXPECT_EQ(d.caption("Label1"), c.expected);
    }
}

// The frequency is tested first; after a message the results stay and the
// boxes keep what was typed.
TEST_F(Form33Test, InputMessages)
{
    const struct {
        const char *f, *vf, *message;
    } cases[] = {
        {"0", "0.66", kFrequencyMessage},
        {"", "0.66", kFrequencyMessage},
        {"abc", "2", kFrequencyMessage},   // only the first fault is reported
        {"-7", "0", kFrequencyMessage},
        {"7.1", "0", kVfMessage},
        {"7.1", "0.951", kVfMessage},
        {"7.1", "-0.66", kVfMessage},
        {"7.1", "", kVfMessage},
        {"7.1", "66", kVfMessage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.vf);
        rftest::resetPages();
        PageDriver d("Form33");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.vf));
        rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), kDefaults);
        EXPECT_EQ(d.text("Text1"), u(c.f));
        EXPECT_EQ(d.text("Text2"), u(c.vf));
    }
}

// A frequency so small that λ overflows passes the check; the handler stops
// with the fault message and nothing non-finite reaches the screen.
TEST_F(Form33Test, OverflowStopsWithOneMessage)
{
    PageDriver d("Form33");
    d.type("Text1", "1E-307");
    rftest::expectMessage(u(rf::kFaultTitle));
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1"), kDefaults);
}

TEST_F(Form33Test, OptionsChooseOnlyTheDrawing)
{
    const struct {
        const char *option;
        bool single, twin, triple;
    } cases[] = {
        {"Option2", false, true, false},
        {"Option3", false, false, true},
        {"Option1", true, false, false},
    };
    PageDriver d("Form33");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.visible("Frame1"));
    EXPECT_FALSE(d.visible("Frame8"));
    EXPECT_FALSE(d.visible("Frame10"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        d.choose(u(c.option));
        EXPECT_EQ(d.visible("Frame1"), c.single);
        EXPECT_EQ(d.visible("Frame8"), c.twin);
        EXPECT_EQ(d.visible("Frame10"), c.triple);
        EXPECT_EQ(d.caption("Label1"), kDefaults);
    }
}

TEST_F(Form33Test, ClearAndReopen)
{
    PageDriver d("Form33");
    d.type("Text1", "14.2");
    d.type("Text2", "0.8");
    d.choose("Option3");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.text("Text1"), u("14.2"));
    d.activate();   // no activation behaviour: nothing is computed
    EXPECT_EQ(d.caption("Label1"), QString());
    d.close();
    d.open();   // the start-up restores the defaults and computes them
    EXPECT_EQ(d.text("Text1"), u("7.1"));
    EXPECT_EQ(d.text("Text2"), u("0.66"));
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.visible("Frame1"));
    EXPECT_FALSE(d.visible("Frame10"));
    EXPECT_EQ(d.caption("Label1"), kDefaults);
}

TEST_F(Form33Test, FileMenu)
{
    PageDriver d("Form33");
    ASSERT_NE(d.form().findMenuItem(QStringLiteral("mnuTipotaItem")), nullptr);
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuPrintItem"))->caption(), u("Εκτυπωση"));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuExitItem"))->caption(), u("Εξοδος"));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuAboutItem")), nullptr);
}

// Just above the smallest frequencies: λ overflows while the lengths stay
// finite; still one fault message and no text changed.
TEST_F(Form33Test, AFrequencyTooSmallForItsWavelengthFaultsOnce)
{
    dipole_cases::tinyFrequencyFaultsOnce("Form33");
}

} // namespace
