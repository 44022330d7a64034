// The extended double Zepp page: worked examples, the frequency message,
// the partial clear and the balun picture page from the right leg's label.
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using namespace dipole_cases;

using Form117Test = PageTest;

struct Results {
    const char *lambda, *leg, *overall, *half, *quarter;
};

void expectResults(PageDriver &d, const Results &r)
{
    expectCaptions(d, {{"Label3", r.lambda}, {"Label4", r.leg}, {"Label5", r.leg}, {"Label8", r.overall},
                       {"Label9", r.half}, {"Label10", r.quarter}, {"Label13", r.half}, {"Label14", r.half}});
}

// 0.64 λ each leg, 1.28 λ overall, λ/2 and λ/4 for the insets.
const Results kAtOpening = {"81.08 m", "51.89 m", "103.78 m", "40.54 m", "20.27 m"};

TEST_F(Form117Test, WorkedExamplesAndMessages)
{
    const struct {
        const char *what, *f;
        Results expected;
    } cases[] = {
        {"at opening, 3.7 MHz", nullptr, kAtOpening},
        {"7.1 MHz", "7.1", {"42.25 m", "27.04 m", "54.08 m", "21.13 m", "10.56 m"}},
        {"14.15 MHz", "14.15", {"21.20 m", "13.57 m", "27.14 m", "10.60 m", "5.30 m"}},
        {"decimal comma", "7,1", {"42.25 m", "27.04 m", "54.08 m", "21.13 m", "10.56 m"}},
    };
    frequencyCases("Form117", "3.7", cases, [](PageDriver &d, const auto &c) { expectResults(d, c.expected); });
    refusedFrequencies("Form117", "3.7", {"0", "", "abc"}, [](PageDriver &d) { expectResults(d, kAtOpening); });
}

// Clearing blanks only the main antenna's lengths; a click on the blank
// right-leg label still opens the balun picture page.
TEST_F(Form117Test, ClearLeavesWavelengthAndInsets)
{
    PageDriver d("Form117");
    d.press("Command2");
    expectResults(d, {"81.08 m", "", "", "40.54 m", "20.27 m"});
    EXPECT_EQ(d.form().focusWidget(), dynamic_cast<rf::TextBox &>(d.control("Text1")).lineEdit());
    d.press("Label5");
    EXPECT_TRUE(PageDriver::pageNamed("Form6001").isShown());
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(d.caption("Label5"), QString());
}

// A frequency too small for its wavelength passes the check and overflows.
TEST_F(Form117Test, AFrequencyTooSmallForItsWavelengthFaultsOnce) { tinyFrequencyFaultsOnce("Form117"); }

} // namespace
