// The polyrod page: the worked example, the probe height from the GHz call,
// the frequency display while typing and after a press, the air rod refused
// after the cut-offs are written, and clear keeping the cut-offs.
#include "lib/module1_vars.h"
#include "pages/patch_arrays/Form206.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

using dipole_cases::expectCaptions;
using dipole_cases::u;
using rftest::PageDriver;

namespace form206_test {

// Tests the polyrod page Form206 through PageDriver, reading its captions and, for values before
// rounding, the page object's Results and the WireD variable. expectDefaults lists the
// worked-example captions for the opening inputs. The refusal tests reuse it to show that a
// refused press changes none of them. Label22 shows the frequency and is updated both while Text1
// is typed and again on each press, with different precision.
class Form206Test : public rftest::PageTest {};

void expectDefaults(PageDriver &d)
{
    expectCaptions(d, {{"Label14", "5.5 cm"},
                       {"Label15", "5.1 cm"},
                       {"Label17", "4.08 GHZ"},
                       {"Label18", "5.33 GHZ"},
                       {"Label24", "8.48 GHZ"},
                       {"Label1", "1.3 cm"},
                       {"Label13", "3.9 cm"},
                       {"Label2", "2.7 cm"},
                       {"Label3", "1.6 cm"},
                       {"Label4", "16.4 cm"},
                       {"Label5", "16.4 cm"},
                       {"Label6", "32.7 cm"},
                       {"Label26", "2.0 cm"},
                       {"Label27", "1.36 cm"},
                       {"Label10", "16.8 dbi"},
                       {"Label11", "24.5 μοιρες"}});
}

TEST_F(Form206Test, DefaultsShowTheWorkedExample)
{
    PageDriver d("Form206");
    // Label22 shows the opening frequency before any press.
    EXPECT_EQ(d.caption("Label22"), u("5.5 GHZ"));
    expectDefaults(d);
    const Form206::Results &r = rf::pages().get<Form206>().results();
    const struct {
        const char *what;
        double value, expected;
    } unrounded[] = {{"λ", r.lambda, 5.45078},  {"λg", r.lambdaG, 5.13774},      {"TE11", r.te11, 4.07806},
                     {"TM01", r.tm01, 5.32708}, {"TE01", r.te01, 8.48436},       {"distance", r.distance, 2.03087},
                     {"height", r.height, 1.36273}};
    for (const auto &c : unrounded)
        EXPECT_NEAR(c.value, c.expected, 6e-5) << c.what;
    // WireD is half of λ: 5.45078 / 2 = 2.72539.
    EXPECT_NEAR(WireD, 2.72539, 1e-5);
}

TEST_F(Form206Test, ThickProbeIsShorterThanTheCap)
{
    PageDriver d("Form206");
    d.type("Text3", u("100"));
    d.press("Command1");
    // With a probe diameter of 100, the height drops from the default 1.36 to 1.30 cm.
    EXPECT_EQ(d.caption("Label27"), u("1.30 cm"));
    EXPECT_EQ(d.caption("Label10"), u("16.8 dbi"));     // the same for every input
    EXPECT_EQ(d.caption("Label11"), u("24.5 μοιρες"));
}

TEST_F(Form206Test, AirRodIsRefusedAfterTheCutOffs)
{
    PageDriver d("Form206");
    d.type("Text2", u("1"));
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Με αυτη την εr ο ρυθμος ΤΕ11 δεν διαδιδεται ,δωστε εr > 1.38 "),
                          rf::MsgResult::OK, rf::MsgIcon::Information);
    // With εr = 1, each cut-off is √2.5 ≈ 1.5811 times its default. For example, 4.07806 · 1.5811
    // ≈ 6.448 shows as 6.45 GHZ, and 8.48436 · 1.5811 ≈ 13.415 shows as 13.41 GHZ.
    d.press("Command1");
    // √1 in place of √2.5: the cut-offs are written, the rest keeps the defaults.
    expectCaptions(d, {{"Label14", "5.5 cm"}, {"Label17", "6.45 GHZ"}, {"Label18", "8.42 GHZ"}, {"Label24", "13.41 GHZ"},
                       {"Label15", "5.1 cm"}, {"Label27", "1.36 cm"}, {"Label6", "32.7 cm"}});
    // Exactly one message is shown, and the results after the cut-offs keep their defaults.
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
}

TEST_F(Form206Test, FrequencyDisplayWhileTypingAndAfterAPress)
{
    PageDriver d("Form206");
    d.type("Text1", u("10"));
    EXPECT_EQ(d.caption("Label22"), u("10.000 GHZ"));
    d.press("Command1");
    // While Text1 is typed, Label22 has three decimals; after a press it has one.
    EXPECT_EQ(d.caption("Label22"), u("10.0 GHZ"));

    d.type("Text1", u("0"));
    EXPECT_EQ(d.caption("Label22"), u("0.000 GHZ"));
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε συχνοτητα f > 0 "), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press("Command1");
    // A refused press still rewrites Label22, with one decimal.
    EXPECT_EQ(d.caption("Label22"), u("0.0 GHZ"));
    EXPECT_EQ(d.caption("Label14"), u("3.0 cm"));    // the 10 GHz results stay
}

TEST_F(Form206Test, ChecksInTheirOrder)
{
    const struct {
        const char *what, *box, *text, *message;
    } cases[] = {
        {"zero εr", "Text2", "0", " Δωστε εr > 0 "},
        {"zero probe", "Text3", "0", " Δωστε διαμετρο μονοπολου d > 0 "},
    };
    // The cases follow the page's order of checks: zero εr comes before a zero probe diameter.
    dipole_cases::eachCase("Form206", cases, [](PageDriver &d, const auto &c) {
        d.type(u(c.box), u(c.text));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        // A refusal leaves every worked-example caption in place.
        expectDefaults(d);
    });
}

TEST_F(Form206Test, ClearKeepsTheCutOffsAndTheDisplay)
{
    PageDriver d("Form206");
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label10", "Label11", "Label13", "Label14",
                          "Label15", "Label26", "Label27"})
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    // The cut-off labels and the frequency display survive clearing; only the result labels listed
    // above are emptied.
    expectCaptions(d, {{"Label17", "4.08 GHZ"}, {"Label18", "5.33 GHZ"}, {"Label24", "8.48 GHZ"}, {"Label22", "5.5 GHZ"}});
}

TEST_F(Form206Test, EnterMovesOnFromTheFrequencyButNotFromTheProbe)
{
    PageDriver d("Form206");
    d.focus("Text1");
    // Key code 13 is Enter. From Text1 it moves focus to another control, while from Text3 focus
    // stays put.
    d.key("Text1", 13);
    EXPECT_NE(d.focusedControl(), u("Text1"));
    d.focus("Text3");
    d.key("Text3", 13);
    EXPECT_EQ(d.focusedControl(), u("Text3"));
}

} // namespace form206_test
