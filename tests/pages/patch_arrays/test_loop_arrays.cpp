// The two- and four-loop pages: the curve's ends and a segment, both methods
// of Form203 with their masks, the intermediates behind the small buttons,
// the activation that restores method 1, and Form204's matching section and
// check order.
#include "pages/patch_arrays/Form203.h"
#include "pages/patch_arrays/loop_array.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

using dipole_cases::expectCaptions;
using dipole_cases::u;
using rftest::PageDriver;

namespace loop_arrays_test {

// Adds nothing to rftest::PageTest; it only gives these tests their own suite name.
class LoopArrayTest : public rftest::PageTest {};

// These are the captions Form203 shows after method 1 runs on its starting inputs. The tests below
// use them for the opening page, after a refused input, and after an activation.
void expectMethodOneDefaults(PageDriver &d)
{
    // Label11 to Label13 carry their captions even while hidden, so this comparison holds whether
    // or not Command3 has shown them.
    expectCaptions(d, {{"Label24", "12.31 cm"},
                       {"Label11", "1219.3=u =>"},
                       {"Label12", "1028.80 =kn (feet-MHZ)"},
                       {"Label8", "0.1287 m"},
                       {"Label6", "0.0322 m"},
                       {"Label3", "0.0160 m"},
                       {"Label13", "0.0455 m =διαγωνιος"},
                       {"Label9", "0.1820 m"},
                       {"Label19", "0.1820 m"},
                       {"Label20", "0.1365 m"},
                       {"Label10", "10.97 dbi"},
                       {"Label14", "8.83 dbd"},
                       {"Label21", "53.80 μοιρες"},
                       {"Label22", "21.39 db"},
                       {"Label23", "1.4 /1"}});
}

TEST_F(LoopArrayTest, Form203MethodOneAtStartWithIntermediatesHidden)
{
    PageDriver d("Form203");
    expectMethodOneDefaults(d);
    // At start the three intermediates already hold their captions but are not visible.
    for (const char *l : {"Label11", "Label12", "Label13"})
        EXPECT_FALSE(d.visible(u(l))) << l;
    // Command2 has the focus first, so finding Text1 focused afterwards can only come from the
    // activation.
    d.focus("Command2");
    d.activate();
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    d.press("Command3");
    for (const char *l : {"Label11", "Label12", "Label13"})
        EXPECT_TRUE(d.visible(u(l))) << l;
    // Command4 hides Label12 again; only that one label is checked.
    d.press("Command4");
    EXPECT_FALSE(d.visible("Label12"));
}

TEST_F(LoopArrayTest, CurveHeldFlatBeyondBothEnds)
{
    // Each case types f and the diameter and runs method 1 with Command1, and only Label12, the K
    // read from the curve, is compared. At 14.2 MHz the page shows 1003.00, the same value as
    // below the curve's first point. At 2437 MHz it shows 1028.80, the same value as beyond its
    // last point.
    const struct {
        const char *what, *f, *dia, *K;
    } cases[] = {
        {"between 0.00055 and 0.00095", "144", "1.5", "1012.13 =kn (feet-MHZ)"},
        {"below the first point", "14.2", "2", "1003.00 =kn (feet-MHZ)"},
        {"beyond the last point", "2437", "1.5", "1028.80 =kn (feet-MHZ)"},
    };
    dipole_cases::eachCase("Form203", cases, [](PageDriver &d, const auto &c) {
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.dia));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label12"), u(c.K));
    });
    // The curve is called directly here: a ratio below the first point gives 1003 and one past the
    // last gives 1028.8, the same flat values the page showed. A ratio of 0.00027 gives exactly
    // 1005.
    EXPECT_DOUBLE_EQ(loop_arrays::quadK(0.00013), 1003);
    EXPECT_DOUBLE_EQ(loop_arrays::quadK(0.0032), 1028.8);
    EXPECT_DOUBLE_EQ(loop_arrays::quadK(0.00027), 1005);
}

TEST_F(LoopArrayTest, Form203MethodTwoAndActivationRestoresMethodOne)
{
    PageDriver d("Form203");
    // Command3 comes first so the intermediates are visible and the check at 84 shows activation
    // hiding Label11 again.
    d.press("Command3");
    d.press("Command5");
    // Method 2 writes w and k into Label11 and Label12 in place of u and K, and changes the
    // lengths in Label8 and Label6. The wavelength and the gain stay.
    expectCaptions(d, {{"Label11", "82.07 = w =>"},
                       {"Label12", "1.18 = k"},
                       {"Label8", ".14503 m"},
                       {"Label6", ".03626 m"},
                       {"Label24", "12.31 cm"},
                       {"Label10", "10.97 dbi"}});
    EXPECT_TRUE(d.visible("Label11"));
    // Activation reruns method 1: every default caption returns and the intermediates hide.
    d.activate();
    expectMethodOneDefaults(d);
    EXPECT_FALSE(d.visible("Label11"));
}

TEST_F(LoopArrayTest, Form203ChecksPerMethod)
{
    const struct {
        // The frequency message is the same for both methods, but a negative diameter gets a
        // different message from each button.
        const char *what, *f, *dia, *button, *message;
    } cases[] = {
        {"letters for f", "abc", "1.5", "Command1", " Δωστε συχνοτητα f > 0 "},
        {"letters for f, method 2", "abc", "1.5", "Command5", " Δωστε συχνοτητα f > 0 "},
        {"negative d", "2437", "-1", "Command1", "Δωστε ds>0  "},
        {"negative d, method 2", "2437", "-1", "Command5", "Δωστε dαγωγου >0  "},
    };
    dipole_cases::eachCase("Form203", cases, [](PageDriver &d, const auto &c) {
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.dia));
        // The expected message is registered before the press that raises it.
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press(u(c.button));
        // A refused input leaves every caption as method 1 first wrote it.
        expectMethodOneDefaults(d);
    });
}

TEST_F(LoopArrayTest, Form203ClearKeepsWavelengthAndIntermediates)
{
    PageDriver d("Form203");
    // Clearing empties the results but leaves the wavelength Label24 and the intermediates Label12
    // and Label13.
    d.press("Command2");
    for (const char *l : {"Label3", "Label19", "Label8", "Label6", "Label9", "Label10", "Label20", "Label14", "Label21", "Label22",
                          "Label23"})
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    expectCaptions(d, {{"Label24", "12.31 cm"}, {"Label12", "1028.80 =kn (feet-MHZ)"}, {"Label13", "0.0455 m =διαγωνιος"}});
}

// Form204 has one more result than Form203, Label17, and its own Label19 and gain.
void expectForm204Defaults(PageDriver &d)
{
    expectCaptions(d, {{"Label8", "0.1287 m"},
                       {"Label6", "0.0322 m"},
                       {"Label3", "0.0160 m"},
                       {"Label19", "0.2730 m"},
                       {"Label20", "0.1365 m"},
                       {"Label17", "0.0203 m"},
                       {"Label10", "13.46 dbi"},
                       {"Label14", "11.32 dbd"},
                       {"Label21", "32.20 μοιρες"},
                       {"Label22", "20.02 db"},
                       {"Label23", "1.1 /1"}});
}

TEST_F(LoopArrayTest, Form204StartValues)
{
    PageDriver d("Form204");
    // The velocity factor in Text5 starts at 0.66.
    EXPECT_EQ(d.text("Text5"), u("0.66"));
    expectForm204Defaults(d);
    EXPECT_FALSE(d.visible("Label11"));
    d.press("Command2");
    for (const char *l : {"Label3", "Label19", "Label8", "Label6", "Label10", "Label20", "Label14", "Label21", "Label22",
                          "Label23", "Label17"})
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
}

TEST_F(LoopArrayTest, Form204ChecksInTheirOrder)
{
    // The velocity-factor message is compared in full, trailing blanks included.
    const char *vfMessage =
        "Δωστε συντελεστη βραχυνσης καλωδιου vf>0  (πχ. για RG-6/U vf=0.75 , RG-11/U και RG-216/U vf=0.66 )  ";
    // An empty vf is refused like zero. With f and vf both zero only the frequency message shows,
    // so the frequency is checked first.
    const struct {
        const char *what, *f, *vf, *message;
    } cases[] = {
        {"zero vf", "2437", "0", vfMessage},
        {"empty vf", "2437", "", vfMessage},
        {"zero f and vf: only the frequency", "0", "0", " Δωστε συχνοτητα f > 0 "},
    };
    dipole_cases::eachCase("Form204", cases, [](PageDriver &d, const auto &c) {
        d.type("Text1", u(c.f));
        d.type("Text5", u(c.vf));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        expectForm204Defaults(d);
    });
}

} // namespace loop_arrays_test
