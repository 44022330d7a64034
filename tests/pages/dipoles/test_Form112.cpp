// The wide-band dipole page: worked examples, the frequency message, clearing,
// activation, the balun hand-off and the help menu.
#include "lib/module1.h"
#include "pages/dipoles/Form112.h"
#include "platform/numbers.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using dipole_cases::expectBalunHandOff;
using dipole_cases::kTitle;
using dipole_cases::u;
const char *const kFrequencyMessage = " Δωστε συχνοτητα f > 0 ";

class Form112Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

struct Results {
    const char *overall, *gap, *spacing, *height, *bandwidth;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label1").toStdString(), r.overall);
    EXPECT_EQ(d.caption("Label2").toStdString(), r.gap);
    EXPECT_EQ(d.caption("Label3").toStdString(), r.spacing);
    EXPECT_EQ(d.caption("Label4").toStdString(), r.spacing);
    EXPECT_EQ(d.caption("Label6").toStdString(), r.height);
    EXPECT_EQ(d.caption("Label11").toStdString(), r.bandwidth);
}

const Results kAtOpening = {"36.00 m", "0.91 m", "0.91 m", "8.80 m", "0.499 MHZ"};

// 0.45 λ, 0.0114 λ, 0.11 λ and 0.133 f with λ = 300 / f, by hand.
const struct {
    const char *what, *f;
    Results expected;
} kExamples[] = {
    {"at opening, 3.75 MHz", nullptr, kAtOpening},
    {"7.1 MHz", "7.1", {"19.01 m", "0.48 m", "0.48 m", "4.65 m", "0.944 MHZ"}},
    {"decimal comma", "7,1", {"19.01 m", "0.48 m", "0.48 m", "4.65 m", "0.944 MHZ"}},
    {"14.2 MHz", "14.2", {"9.51 m", "0.24 m", "0.24 m", "2.32 m", "1.889 MHZ"}},
    {"1.83 MHz", "1.83", {"73.77 m", "1.87 m", "1.87 m", "18.03 m", "0.243 MHZ"}},
};

TEST_F(Form112Test, WorkedExamples)
{
    for (const auto &c : kExamples) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form112");
        EXPECT_EQ(d.text("Text1").toStdString(), "3.75");
        if (c.f) {
            d.type("Text1", u(c.f));
            d.press("Command1");
        }
        expectResults(d, c.expected);
    }
}

TEST_F(Form112Test, RefusedFrequencyChangesNothing)
{
    for (const char *f : {"0", "", "abc", "-7.1"}) {
        SCOPED_TRACE(f);
        rftest::resetPages();
        PageDriver d("Form112");
        d.type("Text1", u(f));
        rftest::expectMessage(u(kTitle), u(kFrequencyMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        expectResults(d, kAtOpening);
    }
}

TEST_F(Form112Test, ClearThenActivationRecomputes)
{
    PageDriver d("Form112");
    d.type("Text1", "14.2");
    d.press("Command2");
    expectResults(d, {"", "", "", "", ""});
    EXPECT_EQ(d.text("Text1").toStdString(), "14.2");
    d.activate();
    expectResults(d, {"9.51 m", "0.24 m", "0.24 m", "2.32 m", "1.889 MHZ"});
    d.type("Text1", "0");
    rftest::expectMessage(u(kTitle), u(kFrequencyMessage));
    d.activate();
}

// The balun page gets the frequency of the last press of the results
// button, whatever the box shows now, and a 15 cm pipe.
TEST_F(Form112Test, BalunHandOff)
{
    const struct {
        const char *what, *typed;
        bool press, clear;
        const char *trigger, *handed;
    } cases[] = {
        {"menu after opening", nullptr, false, false, "mnuCurrentBalUnItem", "3.75"},
        {"label on the balun box", nullptr, false, false, "Label5", "3.75"},
        {"typed, not computed", "14.2", false, false, "Label5", "3.75"},
        {"computed, then cleared", "14.2", true, true, "mnuCurrentBalUnItem", "14.2"},
        {"refused", "0", true, false, "Label5", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form112");
        const bool refused = rf::val(u(c.handed)) <= 0;
        if (c.typed)
            d.type("Text1", u(c.typed));
        if (c.press) {
            if (refused)
                rftest::expectMessage(u(kTitle), u(kFrequencyMessage));
            d.press("Command1");
        }
        if (c.clear)
            d.press("Command2");
        if (refused)   // the balun page refuses it in turn
            rftest::expectMessage(u(kTitle), u(" Δωστε συχνοτητα f  > 0 "));
        if (u(c.trigger).startsWith(QLatin1String("mnu")))
            d.menu(u(c.trigger));
        else
            d.press(u(c.trigger));
        expectBalunHandOff(c.handed);
        EXPECT_DOUBLE_EQ(Freq, rf::val(u(c.handed)));
        EXPECT_TRUE(d.page().isShown());
    }
}

TEST_F(Form112Test, HelpMenuOpensTheoryAndAbout)
{
    PageDriver d("Form112");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuHelpItem"))->caption().toStdString(), "Boηθεια");
    d.menu("mnuTheoryItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form10").isShown());
    d.menu("mnuAboutItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form9").isShown());
}

} // namespace
