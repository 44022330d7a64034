// The coil made of a short-circuited line section: the worked examples,
// the checks, the clear button and the program-wide Zo.
#include "lib/module1.h"
#include "pages/line_calculators/Form12b.h"
#include "tests/pages/line_calculators/line_piece_test_support.h"

using namespace piece_test;
using rftest::PageDriver;

namespace {

class Form12bTest : public rftest::PageTest {};

// The default worked example's three result captions. Every refused press, and a Command1 press
// after clearing, must bring back exactly these strings.
void expectExample(PageDriver &d)
{
    EXPECT_EQ(cap(d, "Label7"), "10.00 Ω");
    EXPECT_EQ(cap(d, "Label1"), "4.29 cm");
    EXPECT_EQ(cap(d, "Label8"), "11.31 μρς");
}

TEST_F(Form12bTest, OpensFromTheIndexWithTheExample)
{
    openFromIndex("Form10010", 21);   // 2.22
    PageDriver d("Form12b", false);
    ASSERT_NE(dynamic_cast<Form12b *>(&d.page()), nullptr);
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(txt(d, "Text1"), "0.01098");
    EXPECT_EQ(txt(d, "Text2"), "145");
    expectExample(d);
    EXPECT_EQ(focusOn(d), "Text1");
    EXPECT_TRUE(d.form().menus().empty());
    EXPECT_EQ(cap(d, "Label2"), "Βραχύκυκλωμα");
}

// Only Text1 changes, to 1, and the other boxes keep their defaults. All three captions change
// together, so Command1 recomputes the reactance, the phase-like Label8 value and the length from
// the same inputs.
TEST_F(Form12bTest, OneMicrohenryIsJustUnderAQuarterWave)
{
    PageDriver d("Form12b");
    d.type("Text1", "1");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label7"), "911.06 Ω");
    EXPECT_EQ(cap(d, "Label8"), "86.86 μρς");
    EXPECT_EQ(cap(d, "Label1"), "32.95 cm");
}

TEST_F(Form12bTest, RefusedInputsKeepTheResults)
{
    PageDriver d("Form12b");
    expectRefusals(d,
                   {
                       {"Text1", "-1", " Δωστε την επιθυμητη αυτεπαγωγη L σε μΗ >0"},
                       {"Text2", "0", " Δωστε την συχνοτητα λειτουργιας f>0 (MHZ)"},
                       {"Text3", "", " Δωστε την κυματικη αντισταση της γραμμης Ζο>0 (πχ Ζ0=50Ω,75Ω κλπ)"},
                       {"Text4", "-0.66", " Δωστε τον συντελεστη βραχυνσης της γραμμης Vf>0"},
                   },
                   [&] { expectExample(d); });
    // Command2 blanks all three result captions and leaves the boxes alone. The next Command1
    // press therefore reproduces the example from the unchanged defaults.
    d.press("Command2");
    for (const char *l : {"Label1", "Label7", "Label8"})
        EXPECT_EQ(cap(d, l), "") << l;
    d.press("Command1");
    expectExample(d);
}

TEST_F(Form12bTest, SharedZo)
{
    // Zo is set to an odd value first, so that reading 50 after ui() shows that loading the page
    // writes Zo and does not just leave it untouched.
    Zo = 123;
    rf::pages().get<Form12b>().ui();
    EXPECT_EQ(Zo, 50);
    PageDriver d("Form12b");
    d.type("Text3", "75");
    d.type("Text4", "-1");
    expectInputMessage(" Δωστε τον συντελεστη βραχυνσης της γραμμης Vf>0");
    // Vf is checked after Zo has taken Text3. The refused press still changes the program-wide Zo
    // to 75 but leaves the three results as they were.
    d.press("Command1");
    EXPECT_EQ(Zo, 75);
    expectExample(d);
}

} // namespace
