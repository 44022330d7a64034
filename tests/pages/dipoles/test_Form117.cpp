// The extended double Zepp page: worked examples, the frequency message,
// the partial clear and the balun picture page from the right leg's label.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Form117Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

struct Results {
    const char *lambda, *leg, *overall, *half, *quarter;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label3"), u(r.lambda));
    EXPECT_EQ(d.caption("Label4"), u(r.leg));
    EXPECT_EQ(d.caption("Label5"), u(r.leg));
    EXPECT_EQ(d.caption("Label8"), u(r.overall));
    EXPECT_EQ(d.caption("Label9"), u(r.half));
    EXPECT_EQ(d.caption("Label10"), u(r.quarter));
    EXPECT_EQ(d.caption("Label13"), u(r.half));
    EXPECT_EQ(d.caption("Label14"), u(r.half));
}

// 0.64 λ each leg, 1.28 λ overall, λ/2 and λ/4 for the insets.
const Results kAtOpening = {"81.08 m", "51.89 m", "103.78 m", "40.54 m", "20.27 m"};

TEST_F(Form117Test, WorkedExamplesAndMessages)
{
    const struct {
        const char *what, *f;
        Results expected;
        bool refused;
    } cases[] = {
        {"at opening, 3.7 MHz", nullptr, kAtOpening, false},
        {"7.1 MHz", "7.1", {"42.25 m", "27.04 m", "54.08 m", "21.13 m", "10.56 m"}, false},
        {"14.15 MHz", "14.15", {"21.20 m", "13.57 m", "27.14 m", "10.60 m", "5.30 m"}, false},
        {"decimal comma", "7,1", {"42.25 m", "27.04 m", "54.08 m", "21.13 m", "10.56 m"}, false},
        {"zero", "0", kAtOpening, true},
        {"empty", "", kAtOpening, true},
        {"text", "abc", kAtOpening, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form117");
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

} // namespace
