// The one-wavelength wire page: worked examples, the frequency message with
// the focus back in the box after every press, and clearing.
#include "tests/pages/dipoles/dipole_page_cases.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Form3106Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

struct Results {
    const char *wire, *longSide, *shortSide, *lambda;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label1"), u(r.wire));
    EXPECT_EQ(d.caption("Label2"), u(r.longSide));
    EXPECT_EQ(d.caption("Label3"), u(r.shortSide));
    EXPECT_EQ(d.caption("Label4"), u(r.lambda));
}

// L = 285.3 / f, 3L/4 and L/4 beside the feed point, λ = 300 / f.
const Results kAtOpening = {"20.09 m", "15.07 m", "5.02 m", "21.13 m"};

TEST_F(Form3106Test, WorkedExamplesAndMessages)
{
    const struct {
        const char *what, *f;
        Results expected;
        bool refused;
    } cases[] = {
        {"at opening, 14.2 MHz", nullptr, kAtOpening, false},
        {"7.05 MHz", "7.05", {"40.47 m", "30.35 m", "10.12 m", "42.55 m"}, false},
        {"28.4 MHz", "28.4", {"10.05 m", "7.53 m", "2.51 m", "10.56 m"}, false},
        {"50.1 MHz", "50.1", {"5.69 m", "4.27 m", "1.42 m", "5.99 m"}, false},
        {"decimal comma", "7,05", {"40.47 m", "30.35 m", "10.12 m", "42.55 m"}, false},
        {"zero", "0", kAtOpening, true},
        {"empty", "", kAtOpening, true},
        {"text", "MHz", kAtOpening, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3106");
        EXPECT_EQ(d.text("Text1"), u("14.2"));
        if (c.f) {
            d.type("Text1", u(c.f));
            if (c.refused)
                rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε συχνοτητα f > 0 "), rf::MsgResult::OK,
                                      rf::MsgIcon::Information);
            d.control("Command1").widget()->setFocus();   // the press puts the focus back in the box
            d.press("Command1");
            EXPECT_EQ(d.form().focusWidget(), dynamic_cast<rf::TextBox &>(d.control("Text1")).lineEdit());
        }
        expectResults(d, c.expected);
    }
}

TEST_F(Form3106Test, ClearThenActivationRecomputes)
{
    PageDriver d("Form3106");
    d.type("Text1", "28.4");
    d.press("Command2");
    expectResults(d, {"", "", "", ""});
    EXPECT_EQ(d.text("Text1"), u("28.4"));
    d.activate();
    expectResults(d, {"10.05 m", "7.53 m", "2.51 m", "10.56 m"});
}

TEST_F(Form3106Test, ToolTipsAndNoBalunLink)
{
    PageDriver d("Form3106");
    EXPECT_EQ(d.control("Text1").widget()->toolTip(),
              u("Δωστε την συχνοτητα υπολογισμου η οποια αντιστοιχει σε 3 λ/2 λειτουργια "));
    EXPECT_EQ(d.control("Label8").widget()->toolTip(), u("Γραμμη 50Ω τυχαιου μηκους"));
    d.press("Label5");   // the balun caption is not a link
    EXPECT_FALSE(PageDriver::pageNamed("Form6001").isLoaded());
}

// A frequency too small for its wavelength passes the check and overflows.
TEST_F(Form3106Test, AFrequencyTooSmallForItsWavelengthFaultsOnce)
{
    dipole_cases::tinyFrequencyFaultsOnce("Form3106");
}

} // namespace
