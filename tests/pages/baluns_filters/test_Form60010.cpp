// Coax-line 1:1 balun and λ/4 parallel section: worked examples, input
// checks, the frames that compute, and no computation on activation.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Title that every expected message box on this page must carry, trailing space included.
const char *const kTitle = "ΠΡΟΣΟΧΗ ";

// Builds the six-line Label1 caption, joined by CR LF with the third and fifth lines empty. The
// numbers go in verbatim as the page prints them, so a whole 3 m wavelength appears as "3.".
QString resultText(const char *f, const char *lambda, const char *l1, const char *l3)
{
    return QStringList{QStringLiteral("  Συχνοτητα    f = ") + QString::fromUtf8(f) + QStringLiteral(" MHz."),
                       QStringLiteral("   Μηκος κύματος       λ = ") + QString::fromUtf8(lambda) + QStringLiteral(" m"),
                       QString(),
                       QStringLiteral("   Μήκος γραμμής vf*λ/4 = ") + QString::fromUtf8(l1) + QStringLiteral(" m"),
                       QString(),
                       QStringLiteral("   Μήκος γραμμής vf*3*λ/4 = ") + QString::fromUtf8(l3) + QStringLiteral(" m")}
        .join(QStringLiteral("\r\n"));
}

class Form60010Test : public ::testing::Test {
protected:
    // Pages are reset on both sides of each test so no page state carries over into the next one.
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// One press of Command1. A null f or vf leaves that box as loaded, and a set message must appear
// during the press.
struct Case {
    const char *what;
    const char *f, *vf;
    const char *message;
    const char *fText, *lambda, *l1, *l3;   // nullptr: Label1 as loaded
};

// From the page as it opens (144 MHz, 0.66): λ = 300/f, L1 = vf·λ/4,
// L3 = 3·vf·λ/4.
const Case kCases[] = {
    {"at load: 2.0833, 0.34375, 1.03125 m", nullptr, nullptr, nullptr, "144", "2.083", "0.344", "1.031"},
    {"vf = 1: λ/4 and 3λ/4", "100", "1", nullptr, "100", "3.", "0.75", "2.25"},
    {"decimal comma", "28,5", "0,8", nullptr, "28.5", "10.526", "2.105", "6.316"},
    {"f = 0", "0", nullptr, " Δωστε συχνότητα f(MHZ)>0 ", nullptr, nullptr, nullptr, nullptr},
    {"f bad before vf", "", "0", " Δωστε συχνότητα f(MHZ)>0 ", nullptr, nullptr, nullptr, nullptr},
    {"vf = 0", nullptr, "0", " Δωστε συντελεστη ταχύτητος καλωδίου πχ vf=0.66  ", nullptr, nullptr, nullptr, nullptr},
    {"vf above 1", nullptr, "1.2", " Δωστε συντελεστη ταχύτητος καλωδίου πχ vf=0.66  ", nullptr, nullptr, nullptr,
     nullptr},
};

TEST_F(Form60010Test, ExamplesAndMessages)
{
    const QString atLoad = resultText("144", "2.083", "0.344", "1.031");
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case reloads the page, so it starts again from 144 MHz and vf 0.66.
        rftest::resetPages();
        PageDriver d("Form60010");
        // In "f bad before vf" both boxes are bad but only the frequency message is expected, so
        // the frequency is checked first.
        if (c.f)
            d.type("Text1", QString::fromUtf8(c.f));
        if (c.vf)
            d.type("Text2", QString::fromUtf8(c.vf));
        if (c.message)
            rftest::expectMessage(kTitle, QString::fromUtf8(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        // A refused input leaves Label1 as the load computed it: λ = 300/144 = 2.0833, L1 =
        // 0.66·2.0833/4 = 0.344, L3 = 1.031.
        const QString expected = c.fText ? resultText(c.fText, c.lambda, c.l1, c.l3) : atLoad;
        EXPECT_EQ(d.caption("Label1").toStdString(), expected.toStdString());
    }
}

// A click on either frame of the Frame3 array computes; activation does not.
TEST_F(Form60010Test, FramesComputeActivationDoesNot)
{
    PageDriver d("Form60010");
    d.press("Command2");
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    d.activate();
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    d.press("Frame3(1)");
    EXPECT_EQ(d.caption("Label1"), resultText("144", "2.083", "0.344", "1.031"));
    d.press("Command2");
    d.type("Text1", "100");
    // With 100 MHz, λ = 3 m, so L1 = 0.66·3/4 = 0.495 and L3 = 1.485.
    d.press("Frame3(0)");
    EXPECT_EQ(d.caption("Label1"), resultText("100", "3.", "0.495", "1.485"));
}

} // namespace
