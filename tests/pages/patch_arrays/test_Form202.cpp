// The helix: the worked example in labels and unrounded, the checks in their
// order (with the bound of d2 in the title bar), N kept unrounded in CoilN,
// clear, and the opening from the chapter index.
#include "lib/module1_vars.h"
#include "pages/patch_arrays/Form202.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

using dipole_cases::expectCaptions;
using dipole_cases::u;
using rftest::PageDriver;

namespace form202_test {

// Tests the helix page Form202 through PageDriver. It also reads the page object's Results and the
// CoilN variable to check values before rounding. expectDefaults holds the worked-example captions
// for the opening inputs, and the refusal and clear tests reuse it to prove that nothing changed.
// The last two tests go through the index page Form1006 and four sibling pages to check how they
// open and which menu items they have.
class Form202Test : public rftest::PageTest {};

// These are the captions for 2437 in Text1, 20 turns, d2 of 5 and h of 5. For example, Label5 is
// 20 · 3.6265 = 72.53, shown as 72.5 cm, and Label11 is 20 · 16.1211 = 322.42, shown as 322.4 cm.
void expectDefaults(PageDriver &d)
{
    expectCaptions(d, {{"Label6", "12.3 cm"},
                       {"Label3", "3.6 cm"},
                       {"Label4", "16.1 cm"},
                       {"Label5", "72.5 cm"},
                       {"Label11", "322.4 cm"},
                       {"Label7", "178.6 Ω"},
                       {"Label14", "3.6/1"},
                       {"Label8", "21.6 dbi"},
                       {"Label9", "16.8 μοιρες"},
                       {"Label15", "9.9 mm"},
                       {"Label17", "30.8 mm"}});
}

TEST_F(Form202Test, DefaultsShowTheWorkedExample)
{
    PageDriver d("Form202");
    EXPECT_EQ(d.text("Text1"), u("2437"));
    EXPECT_EQ(d.text("Text2"), u("20"));
    EXPECT_EQ(d.text("Text3"), u("5"));
    EXPECT_EQ(d.text("Text4"), u("5"));
    expectDefaults(d);

    const Form202::Results &r = rf::pages().get<Form202>().results();
    const struct {
        const char *what;
        double value, expected;
    } unrounded[] = {{"λ", r.lambda, 12.3102},    {"S", r.S, 3.6265},       {"B", r.B, 16.1211},
                     {"A", r.A, 72.5294},         {"Zin", r.zin, 178.641},  {"SWR", r.swr, 3.5728},
                     {"gain", r.gain, 21.580},    {"bw", r.beamwidth, 16.789}, {"width", r.width, 9.945},
                     {"length", r.length, 30.776}};
    // Each unrounded value must lie within 6e-4 of its listed value, which catches changes that
    // the one-decimal labels would hide.
    for (const auto &c : unrounded)
        EXPECT_NEAR(c.value, c.expected, 6e-4) << c.what;
    // CoilN holds the turns from Text2 after the opening calculation.
    EXPECT_EQ(CoilN, 20);
}

TEST_F(Form202Test, RefusedInputsKeepTheResults)
{
    const struct {
        const char *what, *box, *text, *title, *message;
    } cases[] = {
        {"empty frequency", "Text1", "", "ΠΡΟΣΟΧΗ ", " Δωστε συχνοτητα f > 0 "},
        {"three turns", "Text2", "3", "ΠΡΟΣΟΧΗ ", " Δωστε σπειρες N > 3 "},
        {"zero d2", "Text3", "0", "ΠΡΟΣΟΧΗ ", "Δωστε d2>0  "},
        {"zero h", "Text4", "0", "ΠΡΟΣΟΧΗ ", "Δωστε h>0  "},
        {"d2 below 3λ/4π", "Text3", "2.9", "2.9 cm <d2", " Αλλαξτε το d2. Πρεπει 3λ/4π <d2< 4λ/3π "},
        {"d2 above 4λ/3π", "Text3", "5.3", "5.2 cm >d2", " Αλλαξτε το d2. Πρεπει 3λ/4π <d2< 4λ/3π "},
    };
    // The cases are listed in the order the page checks them. In the two d2 range cases the title
    // carries the bound: with λ = 12.3102 cm, 3λ/4π ≈ 2.94 shows as 2.9 cm and 4λ/3π ≈ 5.22 shows
    // as 5.2 cm. A refused N of 3 shows that the turn limit is exclusive.
    dipole_cases::eachCase("Form202", cases, [](PageDriver &d, const auto &c) {
        d.type(u(c.box), u(c.text));
        rftest::expectMessage(u(c.title), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        // After each refusal, the worked example must still be shown.
        expectDefaults(d);
    });
}

TEST_F(Form202Test, TurnsAreUsedUnroundedAndTextAfterANumberIsIgnored)
{
    PageDriver d("Form202");
    d.type("Text2", u("3.5"));
    d.type("Text1", u("2437MHz"));
    d.press("Command1");
    // 3.5 is above the limit of 3 and is kept as typed, not rounded to a whole number.
    EXPECT_EQ(CoilN, 3.5);
    EXPECT_EQ(d.caption("Label5"), u("12.7 cm"));      // 3.5 · 3.6265
    EXPECT_EQ(d.caption("Label11"), u("56.4 cm"));     // 3.5 · 16.1211
    // The trailing MHz after 2437 is ignored, so λ stays at 12.3 cm.
    EXPECT_EQ(d.caption("Label6"), u("12.3 cm"));
}

TEST_F(Form202Test, ClearEmptiesTheResultsAndActivationFillsThem)
{
    PageDriver d("Form202");
    d.press("Command2");
    for (const char *l : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label11", "Label14", "Label15",
                          "Label17"})
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    EXPECT_EQ(d.text("Text1"), u("2437"));
    // Activating the page rebuilds the worked example from the kept inputs.
    d.activate();
    expectDefaults(d);
}

TEST_F(Form202Test, ChapterIndexOpensTheFivePages)
{
    const struct {
        const char *what;
        int position;
        const char *page;
    } cases[] = {{"helix", 1, "Form202"}, {"two loops", 3, "Form203"}, {"four loops", 4, "Form204"},
                 {"polyrod", 10, "Form206"}, {"patches", 11, "Form207"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case resets the pages and opens Form1006 afresh, so a page shown by an earlier case
        // cannot pass the check.
        rftest::resetPages();
        PageDriver index("Form1006");
        index.select("List1", c.position);
        EXPECT_TRUE(PageDriver::pageNamed(u(c.page)).isShown());
    }
}

TEST_F(Form202Test, FilePrintAndExitOnlyOnTheFivePages)
{
    const struct {
        const char *page, *separator;
    } cases[] = {{"Form202", "mnuTipotaItem"}, {"Form203", "mnuTipotaItem"}, {"Form204", "mnuTipotaItem"},
                 {"Form206", "mnuTipota1Item"}, {"Form207", "mnuTipota1Item"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(u(c.page));
        EXPECT_EQ(d.form().findMenuItem("mnuFileItem")->caption(), u("Αρχειο"));
        EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), u("Εκτυπωση"));
        // Form206 and Form207 name their separator mnuTipota1Item and the other three name it
        // mnuTipotaItem; only its presence is checked.
        EXPECT_NE(d.form().findMenuItem(u(c.separator)), nullptr);
        EXPECT_EQ(d.form().findMenuItem("mnuExitItem")->caption(), u("Εξοδος"));
        // None of these pages may have an About or Theory item.
        EXPECT_EQ(d.form().findMenuItem("mnuAboutItem"), nullptr);
        EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem"), nullptr);
    }
}

} // namespace form202_test
