// The bent-leg dipole page: worked examples, the frequency message,
// clearing and the balun picture page.
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using namespace dipole_cases;

using Form116Test = PageTest;

struct Results {
    const char *lambda, *ab, *bg;
};

void expectResults(PageDriver &d, const Results &r)
{
    expectCaptions(d, {{"Label22", r.lambda}, {"Label6", r.ab}, {"Label7", r.ab}, {"Label8", r.bg}, {"Label9", r.bg}});
}

// The leg is 0.906 λ / 4: AB two thirds of it, BΓ one third.
const Results kAtOpening = {"81.08 m", "12.24 m", "6.12 m"};

TEST_F(Form116Test, WorkedExamplesAndMessages)
{
    const struct {
        const char *what, *f;
        Results expected;
    } cases[] = {
        {"at opening, 3.7 MHz", nullptr, kAtOpening},
        {"7.1 MHz", "7.1", {"42.25 m", "6.38 m", "3.19 m"}},
        {"14.15 MHz", "14.15", {"21.20 m", "3.20 m", "1.60 m"}},
        {"1.9 MHz", "1.9", {"157.89 m", "23.84 m", "11.92 m"}},
        {"decimal comma", "7,1", {"42.25 m", "6.38 m", "3.19 m"}},
    };
    frequencyCases("Form116", "3.7", cases, [](PageDriver &d, const auto &c) { expectResults(d, c.expected); });
    refusedFrequencies("Form116", "3.7", {"0", "", "abc", "-3.7"}, [](PageDriver &d) { expectResults(d, kAtOpening); });
}

TEST_F(Form116Test, ClearThenActivationRecomputes)
{
    PageDriver d("Form116");
    d.type("Text1", "7.1");
    d.press("Command2");
    expectResults(d, {"", "", ""});
    EXPECT_EQ(d.form().focusWidget(), dynamic_cast<rf::TextBox &>(d.control("Text1")).lineEdit());
    d.activate();
    expectResults(d, {"42.25 m", "6.38 m", "3.19 m"});
}

// The balun label opens the toroid picture page and leaves this page as it
// is; a second click brings the open page to the front without reloading.
TEST_F(Form116Test, BalunLabelOpensThePicturePage)
{
    PageDriver d("Form116");
    d.type("Text1", "7.1");
    d.press("Label5");
    rf::Page &toroid = PageDriver::pageNamed("Form6001");
    EXPECT_TRUE(toroid.isShown());
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(d.text("Text1"), u("7.1"));
    expectResults(d, kAtOpening);
    const rf::Form *window = toroid.loadedForm();
    d.press("Label5");
    EXPECT_EQ(toroid.loadedForm(), window);
    EXPECT_TRUE(toroid.isShown());
}

TEST_F(Form116Test, FileMenuOnly)
{
    PageDriver d("Form116");
    EXPECT_NE(d.form().findMenuItem(QStringLiteral("mnuPrintItem")), nullptr);
    EXPECT_NE(d.form().findMenuItem(QStringLiteral("mnuExitItem")), nullptr);
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuAboutItem")), nullptr);
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuCurrentBalUnItem")), nullptr);
}

// A frequency too small for its wavelength passes the check and overflows.
TEST_F(Form116Test, AFrequencyTooSmallForItsWavelengthFaultsOnce) { tinyFrequencyFaultsOnce("Form116"); }

} // namespace
