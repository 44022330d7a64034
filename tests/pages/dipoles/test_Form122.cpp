// The dipole with a reflector: worked examples, the frequency message,
// clearing and activation.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Turns a UTF-8 literal into a QString so the Greek texts compare exactly.
QString u(const char *s) { return QString::fromUtf8(s); }

const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kFrequencyMessage = " Δωστε συχνοτητα f > 0 ";

class Form122Test : public ::testing::Test {
protected:
    // Resetting before and after each test keeps page state from carrying between tests.
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

struct Results {
    const char *lambda, *quarter, *dipole, *half, *reflector, *spacing, *reflectorHeight, *dipoleHeight;
};

// Each label is compared as a std::string; Label2 and Label3 both show half the dipole.
void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label11").toStdString(), r.lambda);
    EXPECT_EQ(d.caption("Label20").toStdString(), r.quarter);
    EXPECT_EQ(d.caption("Label1").toStdString(), r.dipole);
    EXPECT_EQ(d.caption("Label2").toStdString(), r.half);
    EXPECT_EQ(d.caption("Label3").toStdString(), r.half);
    EXPECT_EQ(d.caption("Label4").toStdString(), r.reflector);
    EXPECT_EQ(d.caption("Label5").toStdString(), r.spacing);
    EXPECT_EQ(d.caption("Label6").toStdString(), r.reflectorHeight);
    EXPECT_EQ(d.caption("Label7").toStdString(), r.dipoleHeight);
}

// At 3.7 MHz: λ = 300 / 3.7 = 81.08, dipole 0.95 · 40.54 = 38.51, reflector 1.05 · 38.51 = 40.44,
// spacing 0.13 · 81.08 = 10.54, dipole height 3 + 10.54 = 13.54.
const Results kAtOpening = {"81.08 m", "20.27 m", "38.51 m", "19.26 m", "40.44 m", "10.54 m", "3.00 m", "13.54 m"};

// λ = 300 / f, dipole 0.95 λ/2, reflector 5 % longer, spacing 0.13 λ, the
// reflector 3 m up: worked out by hand.
TEST_F(Form122Test, WorkedExamples)
{
    const struct {
        const char *what, *f;
        Results expected;
    } cases[] = {
        {"at opening, 3.7 MHz", nullptr, kAtOpening},
        {"30 MHz", "30", {"10.00 m", "2.50 m", "4.75 m", "2.38 m", "4.99 m", "1.30 m", "3.00 m", "4.30 m"}},
        {"decimal comma", "7,1", {"42.25 m", "10.56 m", "20.07 m", "10.04 m", "21.07 m", "5.49 m", "3.00 m", "8.49 m"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a freshly opened page, so a case with no frequency checks what
        // opening computes.
        rftest::resetPages();
        PageDriver d("Form122");
        EXPECT_EQ(d.text("Text1").toStdString(), "3.7");
        if (c.f) {
            d.type("Text1", u(c.f));
            d.press("Command1");
        }
        expectResults(d, c.expected);
    }
}

TEST_F(Form122Test, RefusedFrequencyChangesNothing)
{
    for (const char *f : {"0", "", "abc", "-3.7"}) {
        SCOPED_TRACE(f);
        rftest::resetPages();
        PageDriver d("Form122");
        d.type("Text1", u(f));
        // The message is scripted before the press that shows it, answered with OK.
        rftest::expectMessage(u(kTitle), u(kFrequencyMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        // The refused frequency leaves the results of the opening computation.
        expectResults(d, kAtOpening);
    }
}

TEST_F(Form122Test, ClearThenActivationRecomputes)
{
    PageDriver d("Form122");
    d.type("Text1", "30");
    // Clearing blanks the labels but keeps Text1 at 30, so activation recomputes from it: 3 + 0.13
    // · 10 = 4.30 m.
    d.press("Command2");
    expectResults(d, {"", "", "", "", "", "", "", ""});
    EXPECT_EQ(d.text("Text1").toStdString(), "30");
    d.activate();
    EXPECT_EQ(d.caption("Label7").toStdString(), "4.30 m");
}

} // namespace
