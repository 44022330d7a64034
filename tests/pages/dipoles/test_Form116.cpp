// The bent-leg dipole page: worked examples, the frequency message,
// clearing and the balun picture page.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Form116Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

struct Results {
    const char *lambda, *ab, *bg;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label22"), u(r.lambda));
    EXPECT_EQ(d.caption("Label6"), u(r.ab));
    EXPECT_EQ(d.caption("Label7"), u(r.ab));
    EXPECT_EQ(d.caption("Label8"), u(r.bg));
    EXPECT_EQ(d.caption("Label9"), u(r.bg));
}

// The leg is 0.906 λ / 4: AB two thirds of it, BΓ one third.
const Results kAtOpening = {"81.08 m", "12.24 m", "6.12 m"};

TEST_F(Form116Test, WorkedExamplesAndMessages)
{
    const struct {
        const char *what, *f;
        Results expected;
        bool refused;
    } cases[] = {
        {"at opening, 3.7 MHz", nullptr, kAtOpening, false},
        {"7.1 MHz", "7.1", {"42.25 m", "6.38 m", "3.19 m"}, false},
        {"14.15 MHz", "14.15", {"21.20 m", "3.20 m", "1.60 m"}, false},
        {"1.9 MHz", "1.9", {"157.89 m", "23.84 m", "11.92 m"}, false},
        {"decimal comma", "7,1", {"42.25 m", "6.38 m", "3.19 m"}, false},
        {"zero", "0", kAtOpening, true},
        {"empty", "", kAtOpening, true},
        {"text", "abc", kAtOpening, true},
        {"negative", "-3.7", kAtOpening, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form116");
        EXPECT_EQ(d.text("Text1"), u("3.7"));
        if (c.f) {
            d.type("Text1", u(c.f));
            if (c.refused)
                rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε συχνοτητα f > 0 "), rf::MsgResult::OK,
                                      rf::MsgIcon::Information);
            d.press("Command1");
        }
        expectResults(d, c.expected);
    }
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

} // namespace
