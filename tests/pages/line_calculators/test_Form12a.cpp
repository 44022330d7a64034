// The capacitor made of an open line section: the worked example, the
// fixed quarter-wave limit, the checks and the program-wide Zo.
#include "lib/module1.h"
#include "pages/line_calculators/Form12a.h"
#include "tests/pages/line_calculators/line_piece_test_support.h"

using namespace piece_test;
using rftest::PageDriver;

namespace {

class Form12aTest : public rftest::PageTest {};

TEST_F(Form12aTest, OpensFromTheIndexWithTheExample)
{
    openFromIndex("Form10010", 9);   // 2.10
    PageDriver d("Form12a", false);
    ASSERT_NE(dynamic_cast<Form12a *>(&d.page()), nullptr);
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(txt(d, "Text1"), "47");
    EXPECT_EQ(txt(d, "Text2"), "29.3");
    EXPECT_EQ(txt(d, "Text3"), "50");
    EXPECT_EQ(txt(d, "Text4"), "0.66");
    EXPECT_EQ(cap(d, "Label1"), "43.9 cm");
    EXPECT_EQ(focusOn(d), "Text1");
    EXPECT_EQ(menuCaptions(d), std::vector<std::string>{"Αρχειο"});
    EXPECT_EQ(d.form().findMenuItem(u("mnuAboutItem")), nullptr);
}

// The limit is 4950/f whatever Vf is: with Vf 0.8 a 1000 pF capacitor
// (190.7 cm) is refused although it is shorter than a quarter wave on that
// cable (204.8 cm). The previous result stays.
TEST_F(Form12aTest, FixedQuarterWaveLimit)
{
    PageDriver d("Form12a");
    d.type("Text1", "1000");
    d.type("Text4", "0.8");
    expectInputMessage(" δεν μπορει να κατασκευαστει τοσο μεγαλος πυκνωτης με ενα Coaxial συνδεστε παραλληλα 2 ή "
                       "παρισσοτερα (χωρητικοτητας εκαστου = Ολικη χωρητικοτητα / πλήθος παραλληλων καλωδιων )");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label1"), "43.9 cm");
    // Just under the limit at Vf 0.66 the length is shown.
    d.type("Text4", "0.66");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label1"), "157.3 cm");
}

TEST_F(Form12aTest, RefusedInputsKeepTheResult)
{
    PageDriver d("Form12a");
    expectRefusals(d,
                   {
                       {"Text1", "0", " Δωστε την επιθυμητη χωρητικοτητα σε pF"},
                       {"Text2", "", " Δωστε την συχνοτητα λειτουργιας f (MHZ)"},
                       {"Text3", "-50", " Δωστε την κυματικη αντισταση της γραμμης Ζο (πχ Ζ0=50Ω,75Ω κλπ)"},
                       {"Text4", "x", " Δωστε τον συντελεστη βραχυνσης της γραμμης Vf"},
                   },
                   [&] { EXPECT_EQ(cap(d, "Label1"), "43.9 cm"); });
    d.press("Command2");
    EXPECT_EQ(cap(d, "Label1"), "");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label1"), "43.9 cm");
}

// Zo is 50 once the page is loaded, and takes Text3 at every press before
// the checks: a refused press leaves the box's value there.
TEST_F(Form12aTest, SharedZo)
{
    Zo = 123;
    rf::pages().get<Form12a>().ui();
    EXPECT_EQ(Zo, 50);
    PageDriver d("Form12a");
    d.type("Text3", "75");
    d.type("Text1", "");
    expectInputMessage(" Δωστε την επιθυμητη χωρητικοτητα σε pF");
    d.press("Command1");
    EXPECT_EQ(Zo, 75);
    d.type("Text3", "-5");
    d.type("Text1", "47");
    expectInputMessage(" Δωστε την κυματικη αντισταση της γραμμης Ζο (πχ Ζ0=50Ω,75Ω κλπ)");
    d.press("Command1");
    EXPECT_EQ(Zo, -5);
    // Coming back to the page computes with the page's own box again.
    d.type("Text3", "75");
    Zo = 300;
    d.activate();
    EXPECT_EQ(Zo, 75);
    EXPECT_EQ(cap(d, "Label1"), "61.9 cm");
}

} // namespace
