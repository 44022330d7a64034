// The quarter-wave transformer page: the result text at opening and for a
// low antenna resistance, VSWR1 = 1, the loads already within VSWR1
// (refused), the input messages, clearing, and no activation.
#include "lib/module1.h"
#include "pages/networks_2/Form24.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kAlreadyWithin = " Τα στασιμα της κεραιας ειναι ηδη <= VSWR1 , δεν χρειαζεται γραμμη λ/4 ";

class Form24Test : public rftest::PageTest {};

// The six computed values as shown, L to VSWR2.
struct Shown {
    const char *L, *Z1, *bandwidth, *f1, *f2, *vswr2;
};

// The result text: seven lines, each followed by an empty line; the last
// always shows the constant 1.
QString resultText(const Shown &s)
{
    const std::pair<const char *, const char *> lines[] = {
        {"   Το μηκος της γραμμης προσαρμογης ειναι  L = ", s.L},
        {"   Η χαρακτηριστικη αντισταση της γραμμης προσαρμογης ειναι Ζ1= ", s.Z1},
        {"   Το ευρος ζωνης λειτουργιας ειναι Δf% = ", s.bandwidth},
        {"   Η χαμηλoτερη συχνοτητα λειτουργιας ειναι f1 = ", s.f1},
        {"   Η ψηλοτερη συχνοτητα λειτουργιας ειναι f2 = ", s.f2},
        {"   Τα στασιμα στην κεραια  ειναι VSWR2 =", s.vswr2},
        {"   Τα στασιμα στον πομπο στην fo ειναι VSWR1 =", "1. /1"},
    };
    QString text;
    for (const auto &[literal, value] : lines)
        text += u(literal) + u(value) + CrLf() + CrLf();
    return text;
}

const Shown kAtOpening = {"0.341 m", "77.46 Ω", "25.902 %", "126.221 MHz", "163.779 MHz", "1.549 /1"};

void enter(PageDriver &d, const char *f0, const char *z0, const char *vf, const char *rk, const char *vswr1)
{
    d.type("Text1", u(f0));
    d.type("Text2", u(z0));
    d.type("Text3", u(vf));
    d.type("Text4", u(rk));
    d.type("Text5", u(vswr1));
}

TEST_F(Form24Test, WorkedExamples)
{
    const struct {
        const char *what, *rk, *vswr1;
        Shown expected;
    } cases[] = {
        {"at opening", nullptr, nullptr, kAtOpening},
        {"Rk below Z0", "20", "1.2", {"0.341 m", "31.62 Ω", "24.657 %", "127.123 MHz", "162.877 MHz", "1.581 /1"}},
        {"Rk 61: just beyond VSWR1", "61", "1.2",
         {"0.341 m", "55.23 Ω", "147.642 %", "37.959 MHz", "252.041 MHz", "1.105 /1"}},
        {"VSWR1 3", "1000", "3", {"0.341 m", "223.61 Ω", "35.046 %", "119.592 MHz", "170.408 MHz", "4.472 /1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form24");
        if (c.rk) {
            enter(d, "145", "50", "0.66", c.rk, c.vswr1);
            d.press("Command1");
        }
        EXPECT_EQ(d.caption("Label1"), resultText(c.expected));
    }
}

// θ = π/2, no band: both edges at f0.
TEST_F(Form24Test, VswrOneGivesNoBand)
{
    PageDriver d("Form24");
    d.type("Text5", "1");
    d.press("Command1");
    const QStringList lines = d.caption("Label1").split(CrLf());
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[6], u("   Η χαμηλoτερη συχνοτητα λειτουργιας ειναι f1 = ") + rf::fmt(145, u("####0.### MHz")));
    EXPECT_EQ(lines[8], u("   Η ψηλοτερη συχνοτητα λειτουργιας ειναι f2 = ") + rf::fmt(145, u("####0.### MHz")));
    EXPECT_EQ(lines[12], u("   Τα στασιμα στον πομπο στην fo ειναι VSWR1 =1. /1"));
}

// A load whose own standing-wave ratio on the feed line, max(Rk/Z0, Z0/Rk),
// is at most VSWR1 needs no section (Rk = Z0 included): refused with one
// message, no fault, the text as it was.
TEST_F(Form24Test, LoadAlreadyWithinVswr1IsRefused)
{
    const struct {
        const char *what, *z0, *rk, *vswr1;
    } cases[] = {
        {"Rk = Z0", "50", "50", "1.2"},
        {"Rk = Z0, VSWR1 1", "50", "50", "1"},
        {"Rk 55", "50", "55", "1.2"},
        {"Rk 60: exactly VSWR1", "50", "60", "1.2"},
        {"Rk below Z0, within", "50", "45", "1.2"},
        {"Z0 75, Rk 100, VSWR1 2", "75", "100", "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form24");
        enter(d, "145", c.z0, "0.66", c.rk, c.vswr1);
        rftest::expectMessage(u(kTitle), u(kAlreadyWithin), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), resultText(kAtOpening));
    }
}

// The five checks in order, each stopping the press with the text unchanged.
TEST_F(Form24Test, RefusedInputsChangeNothing)
{
    const struct {
        const char *what, *f0, *z0, *vf, *rk, *vswr1, *message;
    } cases[] = {
        {"f0 0", "0", "50", "0.66", "120", "1.2", " Δωστε την συχνοτητα λειτουργιας f>0 "},
        {"f0 0 first", "0", "0", "0", "0", "0", " Δωστε την συχνοτητα λειτουργιας f>0 "},
        {"Z0 0", "145", "0", "0.66", "120", "1.2", " Δωστε αντισταση γραμμής τροφοδοσιας Z0=50Ω  > 0 "},
        {"vf 0", "145", "50", "0", "120", "1.2",
         " Δωστε τoν συντελεστη ταχυτητας της γραμμης προσαρμογης  Vf πx 0.66"},
        {"Rk 0", "145", "50", "0.66", "0", "1.2", " Δώστε την αντισταση της κεραιας Rk>0   "},
        {"Rk empty", "145", "50", "0.66", "", "1.2", " Δώστε την αντισταση της κεραιας Rk>0   "},
        {"VSWR1 below 1", "145", "50", "0.66", "120", "0.99", " Δωστε τα μεγιστα στασιμα στον πομπο VSWR1>1 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form24");
        enter(d, c.f0, c.z0, c.vf, c.rk, c.vswr1);
        rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), resultText(kAtOpening));
    }
}

// Clearing empties the whole text and focuses f0; the page has no
// activation, so coming back computes nothing.
TEST_F(Form24Test, ClearThenActivationComputesNothing)
{
    PageDriver d("Form24");
    d.focus("Text4");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    d.activate();
    EXPECT_EQ(d.caption("Label1"), QString());
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1"), resultText(kAtOpening));
}

TEST_F(Form24Test, ExitItemAndTooltip)
{
    PageDriver d("Form24");
    EXPECT_EQ(d.control("Text2").widget()->toolTip(),
              u("Δωστε την χαρακτηριστική αντίσταση της γραμμής Ζο=50Ω,75Ω,300Ω,450Ω,600Ω κλπ"));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuExiItem"))->caption(), u("Εξοδοε"));
    d.menu("mnuExiItem");
    EXPECT_FALSE(d.page().isLoaded());
}

} // namespace
