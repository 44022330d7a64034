// The vertically polarised loops: the worked example from the curve, the
// two checks, clear, and the balun hand-off of the frequency last read.
#include "tests/pages/dipoles/dipole_page_cases.h"

using dipole_cases::expectCaptions;
using dipole_cases::u;
using rftest::PageDriver;

namespace {

// Each test opens Form3302 through the shared page-test fixture. The checks test also resets the
// pages for each case, so every case starts from the opening design.
class Form3302Test : public rftest::PageTest {};

// 29.3 MHz, 1 mm: K = 1005, P = 10.45 m.
void expectOpeningDesign(PageDriver &d)
{
    // Label32 is the wavelength: 300/29.3 = 10.239 m.
    expectCaptions(d, {{"Label32", "10.239 m"},
                       {"Label1", "1.724 m"},
                       {"Label2", "3.641 m"},
                       {"Label12", "10.72 m"},   // 1.0258274 · P, not 2 (A + B)
                       {"Label11", "0.86 m"},
                       {"Label7", "3.48 m"},
                       {"Label13", "10.45 m"},
                       {"Label15", "3.48 m"},
                       {"Label18", "10.45 m"}});
}

TEST_F(Form3302Test, WorkedExamples)
{
    PageDriver d("Form3302");
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.text("Text2"), u("1"));
    expectOpeningDesign(d);

    // 145 MHz, 10 mm: beyond the curve, K = 1028.8, P = 2.16 m.
    d.type("Text1", u("145"));
    d.type("Text2", u("10"));
    d.press("Command1");
    // The wavelength is 300/145 = 2.069 m, and Label12 is 1.0258274 · 2.16 = 2.22 m.
    expectCaptions(d, {{"Label32", "2.069 m"},
                       {"Label1", "0.357 m"},
                       {"Label2", "0.753 m"},
                       {"Label12", "2.22 m"},
                       {"Label11", "0.18 m"},
                       {"Label7", "0.72 m"},
                       {"Label13", "2.16 m"},
                       {"Label15", "0.72 m"},
                       {"Label18", "2.16 m"}});
}

TEST_F(Form3302Test, ChecksInTheirOrderChangeNoLabel)
{
    const struct {
        const char *what, *f, *dia, *message;
    } cases[] = {
        {"zero frequency", "0", "1", " Δωστε συχνοτητα f > 0 "},
        {"empty frequency, zero diameter", "", "0", " Δωστε συχνοτητα f > 0 "},
        {"zero diameter", "29.3", "0", " Δωστε διαμετρο aγωγων  d > 0 "},
        {"empty diameter", "7", "", " Δωστε διαμετρο aγωγων  d > 0 "},
    };
    // Every refusal leaves all nine results at the opening design. An empty frequency with a zero
    // diameter reports the frequency, so the frequency is checked first.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3302");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.dia));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        expectOpeningDesign(d);
    }
}

TEST_F(Form3302Test, ClearBlanksEveryResult)
{
    PageDriver d("Form3302");
    // Clear blanks all nine results but keeps the frequency, so the next press rebuilds the
    // opening design.
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label11", "Label12", "Label7", "Label13", "Label15", "Label18", "Label32"})
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    d.press("Command1");
    expectOpeningDesign(d);
}

TEST_F(Form3302Test, BalunGetsTheFrequencyLastRead)
{
    PageDriver d("Form3302");
    // The typed 14.2 is not read until a press, so the first hand-off still carries 29.3; after
    // the press it carries 14.2.
    d.type("Text1", u("14.2"));   // typed, not computed
    d.menu("mnuCurrentBalUnItem");
    dipole_cases::expectBalunHandOff("29.3");

    d.press("Command1");
    d.menu("mnuCurrentBalUnItem");
    dipole_cases::expectBalunHandOff("14.2");
}

} // namespace
