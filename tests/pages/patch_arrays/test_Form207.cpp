// The microstrip page: the worked example with the rim resistance in ohms
// from conductances in millisiemens, the thickness bound in the title bar,
// the three range messages that do not end the press, the curves' lookup.
#include "pages/patch_arrays/Form207.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

using dipole_cases::expectCaptions;
using dipole_cases::u;
using rftest::PageDriver;

namespace form207_test {

// Tests the microstrip page Form207 through PageDriver, and calls its Katefth, Conduct and
// Metatropi curve functions directly on the page object from rf::pages(). expectDefaults lists the
// worked-example captions for 2.442 GHz, εr of 1 and thickness 0.6. For instance, λ = 30 / 2.442 ≈
// 12.285 cm shows as 12.29 cm, and Label1 and Label2 are half of it. Several tests show that the
// wavelength is written before the input checks run, so a refused press can still change Label18
// while the later results stay.
class Form207Test : public rftest::PageTest {};

void expectDefaults(PageDriver &d)
{
    expectCaptions(d, {{"Label18", "12.29 cm"},
                       {"Label1", "6.14 cm"},
                       {"Label2", "6.14 cm"},
                       {"Label3", "5.32 cm"},
                       {"Label8", "120.47 Ω"},
                       {"Label7", "1.37 cm"},
                       {"Label6", "10.32 dbi"},
                       {"Label11", "9.74 cm"},
                       {"Label12", "8.92 cm"},
                       {"Label24", "32.67 cm^2=S"},
                       {"Label9", "6.03 cm"},
                       {"Label10", "7.35 cm"},
                       {"Label13", "9.98 dbi"},
                       {"Label19", "143.20 Ω"},   // 1000 / 6.983 mS, not 0.14 Ω
                       {"Label21", "1.21 cm"},
                       {"Label20", "9.63 cm"},
                       {"Label25", "28.53 cm^2=S"}});
}

TEST_F(Form207Test, DefaultsShowTheWorkedExample)
{
    PageDriver d("Form207");
    EXPECT_EQ(d.text("Text1"), u("2.442"));
    EXPECT_EQ(d.text("Text2"), u("1"));
    EXPECT_EQ(d.text("Text3"), u("0.6"));
    expectDefaults(d);
    d.focus("Command2");
    d.activate();
    // Activation moves focus from Command2 back to Text1.
    EXPECT_EQ(d.focusedControl(), u("Text1"));
}

TEST_F(Form207Test, ThicknessUpToATenthOfTheWavelength)
{
    PageDriver d("Form207");
    d.type("Text1", u("3"));
    d.type("Text3", u("1"));
    d.press("Command1");
    // At 3 GHz λ is 10.00 cm, so a thickness of 1 equals 0.1·λ and is still accepted.
    EXPECT_EQ(d.caption("Label18"), u("10.00 cm"));
    const QString accepted = d.caption("Label1");
    EXPECT_EQ(accepted, u("5.00 cm"));

    // 1.01 is above 0.1·λ and is refused, and the title shows the 1.00 cm bound.
    d.type("Text3", u("1.01"));
    // "λo" of the message is a Greek lambda and a Latin o.
    rftest::expectMessage(u("1.00 cm >= h"), u(" Δωστε το παχος του μονωτικου υλικου ,μεταξυ: 0<h<0.1*λo  "),
                          rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press("Command1");
    // The refused press leaves Label1 at the accepted 5.00 cm.
    EXPECT_EQ(d.caption("Label1"), accepted);
}

TEST_F(Form207Test, RefusalsAfterTheWavelengthLeaveItWritten)
{
    const struct {
        const char *what, *f, *er, *h, *title, *message, *lambda;
    } cases[] = {
        {"zero f", "0", "1", "0.6", "ΠΡΟΣΟΧΗ ", " Δωστε συχνοτητα f(GHZ)>0", "12.29 cm"},
        {"zero εr", "3", "0", "0.6", "ΠΡΟΣΟΧΗ ", " Δωστε την διηλεκτρικη σταθερα του μονωτικου υλικου εr > 0 ", "10.00 cm"},
        {"zero h", "3", "1", "0", "1.00 cm >= h", " Δωστε το παχος του μονωτικου υλικου ,μεταξυ: 0<h<0.1*λo  ", "10.00 cm"},
    };
    // Each case types all three boxes. For zero f the wavelength stays at 12.29 cm. For zero εr
    // and zero h at 3 GHz, Label18 already shows 10.00 cm while Label1 keeps 6.14 cm, so the
    // wavelength is written before the εr and h checks.
    dipole_cases::eachCase("Form207", cases, [](PageDriver &d, const auto &c) {
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.er));
        d.type("Text3", u(c.h));
        rftest::expectMessage(u(c.title), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label18"), u(c.lambda));
        EXPECT_EQ(d.caption("Label1"), u("6.14 cm"));
    });
}

TEST_F(Form207Test, LowPermittivityGivesTheThreeRangeMessagesAndGoesOn)
{
    PageDriver d("Form207");
    d.type("Text2", u("0.1"));
    for (const char *m : {" κατι δεν παει καλα ", " Δεν υπαρχει λογος να κανετε τοσο μεγαλης διαμετρου δισκο δεν κερδιζετε τιποτα ",
                          " Πολυ μεγαλη αντισταση ακτινοβολιας "})
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(m), rf::MsgResult::OK, rf::MsgIcon::Information);
    // The three messages are queued in the order they must appear, and the press carries on after
    // each one.
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 3u);
    // The directivities and the rim resistance keep the defaults; the rest is new.
    expectCaptions(d, {{"Label6", "10.32 dbi"}, {"Label13", "9.98 dbi"}, {"Label19", "143.20 Ω"}});
    // With εr of 0.1, the dimensions and areas are recalculated and differ from the defaults.
    EXPECT_NE(d.caption("Label1"), u("6.14 cm"));
    EXPECT_NE(d.caption("Label9"), u("6.03 cm"));
    EXPECT_NE(d.caption("Label25"), u("28.53 cm^2=S"));
}

TEST_F(Form207Test, CurvesLookup)
{
    // The curves are called on the page object itself, with no press involved.
    auto &page = rf::pages().get<Form207>();
    const struct {
        const char *what;
        double value, expected;
    } cases[] = {
        {"Katefth at 1.0, the last point", page.Katefth(1.0), 11.8},
        {"Katefth between the last two", page.Katefth(0.975), 11.9},
        {"Katefth at 0", page.Katefth(0), 4.7},
        {"Katefth at a point", page.Katefth(0.35), 10.5},
        {"Katefth beyond the curve", page.Katefth(1.01), 0},
        {"Katefth below the curve", page.Katefth(-0.01), 0},
        {"Conduct of the default disc", page.Conduct(0.2992), 6.984},
        {"Metatropi of a square, the last point", page.Metatropi(1.0), 0.60},
        {"Metatropi of the default rectangle", page.Metatropi(0.866), 0.5532},
    };
    // Katefth returns 0 below 0 and above 1, and its last point at 1.0 is included. A tolerance of
    // 1e-3 covers the rounding of the listed values.
    for (const auto &c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-3) << c.what;
}

TEST_F(Form207Test, ClearKeepsTheWavelength)
{
    PageDriver d("Form207");
    d.focus("Command2");
    // Focus is moved to Command2 first, so the focus check below shows the clear returning it to
    // Text1.
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3", "Label6", "Label7", "Label8", "Label9", "Label10", "Label13", "Label19",
                          "Label21", "Label11", "Label12", "Label20", "Label24", "Label25"})
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    // Label18 keeps the wavelength while every other result is emptied.
    EXPECT_EQ(d.caption("Label18"), u("12.29 cm"));
    EXPECT_EQ(d.focusedControl(), u("Text1"));
}

} // namespace form207_test
