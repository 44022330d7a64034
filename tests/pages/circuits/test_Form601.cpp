// Wide-band antenna tuner: range, wavelength, heights and the largest
// capacitance for a dipole and a monopole from the centre frequency.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using rftest::PageDriver;

// Checks the wide-band antenna tuner page: from the centre frequency in Text1 it writes ten
// results in a fixed label order, covering range, wavelength, heights and capacitances. Activation
// computes the 3.7 MHz start value. A refused frequency shows a notice and keeps the 3.7 MHz
// results. Clear blanks every label and keeps the typed frequency.
QString u(const char *s) { return QString::fromUtf8(s); }

// In the order the page writes them.
const char *const kLabels[] = {"Label19", "Label21", "Label17", "Label9", "Label10",
                               "Label11", "Label5",  "Label4",  "Label13", "Label14"};
using Results = std::array<const char *, 10>;
// The range is 3.7 · 0.925 = 3.42 to 3.7 · 1.075 = 3.98 MHz, and the wavelength is 300 / 3.7 =
// 81.08 m; 14.2 MHz follows the same factors to 13.14 and 15.27 MHz.
const Results kAt37 = {"3.42 MHZ", "3.98 MHZ", "81.08 m", "22.16 m", "22.16 m",
                       "22.16 m",  "537.7 pF", "6.6 pF/m", "268.8 pF", "3.3 pF/m"};

void expectResults(PageDriver &d, const Results &r)
{
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(d.caption(u(kLabels[i])).toStdString(), r[i]) << kLabels[i];
}

class Form601Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form601Test, FrequenciesAndChecks)
{
    struct Case {
        const char *typed;
        // A rejected entry expects the notice and the 3.7 MHz results left unchanged.
        bool rejected;   // the message, results kept from 3.7 MHz
        Results shown;
    };
    const Case cases[] = {
        {"3.7", false, kAt37},
        {"14.2", false, {"13.14 MHZ", "15.27 MHZ", "21.13 m", "5.77 m", "5.77 m", "5.77 m", "140.1 pF",
                         "6.6 pF/m", "70.1 pF", "3.3 pF/m"}},
        {"7,1", false, {"6.57 MHZ", "7.63 MHZ", "42.25 m", "11.55 m", "11.55 m", "11.55 m", "280.2 pF",
                        "6.6 pF/m", "140.1 pF", "3.3 pF/m"}},
        {"", true, kAt37},
        {"0", true, kAt37},
        {"-3", true, kAt37},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        rftest::resetPages();
        PageDriver d("Form601");
        // Each case first proves that opening alone produced the 3.7 MHz results, which a rejected
        // entry must then keep.
        expectResults(d, kAt37);   // the activation computed the start value
        d.type("Text1", u(c.typed));
        if (c.rejected)
            rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(" Δωστε συχνοτητα f > 0 "), rf::MsgResult::OK,
                                  rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().expected.empty());
        expectResults(d, c.shown);
    }
}

TEST_F(Form601Test, ClearThenActivationComputesAgain)
{
    PageDriver d("Form601");
    d.type("Text1", "14.2");
    d.focus("Command1");
    d.click("Command2");
    // After clear every result is empty, the typed 14.2 stays, and the next activation computes
    // 5.77 m from it.
    for (const char *l : kLabels)
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    EXPECT_EQ(d.text("Text1"), u("14.2"));
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    d.activate();
    EXPECT_EQ(d.caption("Label9").toStdString(), "5.77 m");
    d.close();
    // Reopening loads 3.7 afresh, so the typed 14.2 is lost.
    d.open();   // loaded afresh from 3.7
    expectResults(d, kAt37);
}

} // namespace
