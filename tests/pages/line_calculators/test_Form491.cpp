// Stub matching, full method: the table of worked examples, agreement with
// the resonant-antenna page at Xk = 0, the antenna matched to the line
// (Rk = Zo), the checks and the index entry.
#include "pages/line_calculators/Form490.h"
#include "pages/line_calculators/Form491.h"
#include "tests/pages/line_calculators/line_piece_test_support.h"

using namespace piece_test;
using rftest::PageDriver;

namespace {

class Form491Test : public rftest::PageTest {};

struct Row {
    const char *rk, *xk;
    bool shorted;
    const char *a, *aDeg, *b, *bDeg, *swr;
};

void compute(PageDriver &d, const char *rk, const char *xk)
{
    d.type("Text2", u(rk));
    d.type("Text5", u(xk));
    d.press("Command1");
}

void expectRow(PageDriver &d, const Row &r)
{
    EXPECT_EQ(d.visible(u("Frame4")), r.shorted);
    EXPECT_EQ(d.visible(u("Frame5")), !r.shorted);
    EXPECT_EQ(cap(d, "Label2"), r.a);
    EXPECT_EQ(cap(d, "Label9"), std::string(r.aDeg) + " μοιρες");
    EXPECT_EQ(cap(d, "Label1"), r.b);
    EXPECT_EQ(cap(d, "Label8"), std::string(r.bDeg) + " μοιρες");
    EXPECT_EQ(cap(d, "Label3"), r.swr);
    EXPECT_EQ(cap(d, "Label4"), "1/1");
}

TEST_F(Form491Test, OpensFromTheIndexWithTheDefaults)
{
    openFromIndex("Form10010", 7);   // 2.8
    PageDriver d("Form491", false);
    ASSERT_NE(dynamic_cast<Form491 *>(&d.page()), nullptr);
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(txt(d, "Text5"), "0");
    expectRow(d, {"12.5", "0", false, "2.072 m", "26.57", "4.393 m", "56.31", "4.00 /1"});
    EXPECT_EQ(focusOn(d), "Text1");
    EXPECT_EQ(menuCaptions(d), (std::vector<std::string>{"Αρχειο", "Βοηθεια"}));
    EXPECT_EQ(d.form().findMenuItem(u("mnuPrintItem"))->caption(), "Εκτυπωση");
}

// f = 7.05 MHz, Zo = 50 Ω, vf = 0.66. A half wave is added for every
// positive Xk (Rk 12.5, Xk 1: a longer but valid tee position).
TEST_F(Form491Test, WorkedExamples)
{
    const Row rows[] = {
        {"12.5", "0", false, "2.072 m", "26.57", "4.393 m", "56.31", "4.00 /1"},
        {"12.5", "30", false, "13.335 m", "170.93", "4.876 m", "62.50", "5.51 /1"},
        {"12.5", "-30", false, "4.309 m", "55.23", "4.876 m", "62.50", "5.51 /1"},
        {"30", "-40", false, "5.851 m", "75.00", "3.831 m", "49.11", "3.00 /1"},
        {"100", "50", true, "5.583 m", "71.57", "3.511 m", "45.00", "2.62 /1"},
        {"100", "-50", true, "3.511 m", "45.00", "3.511 m", "45.00", "2.62 /1"},
        {"12.5", "1", false, "16.019 m", "205.34", "4.394 m", "56.32", "4.00 /1"},
    };
    PageDriver d("Form491");
    for (const auto &r : rows) {
        SCOPED_TRACE(std::string(r.rk) + " " + r.xk);
        compute(d, r.rk, r.xk);
        expectRow(d, r);
    }
}

// Rk = Zo: the open-stub frame; for Xk = 0 no stub at λ/8, for Xk ≠ 0 the
// limit of the open-stub solution (Rk just below Zo gives the same).
TEST_F(Form491Test, AntennaResistanceEqualToTheLine)
{
    const Row rows[] = {
        {"50", "30", false, "12.740 m", "163.30", "2.416 m", "30.96", "1.81 /1"},
        {"49.999", "30", false, "12.740 m", "163.30", "2.416 m", "30.96", "1.81 /1"},
        {"50", "-30", false, "7.021 m", "90.00", "2.416 m", "30.96", "1.81 /1"},
        {"50", "0", false, "3.511 m", "45.00", "0.000 m", "0.00", "1.00 /1"},
    };
    PageDriver d("Form491");
    for (const auto &r : rows) {
        SCOPED_TRACE(std::string(r.rk) + " " + r.xk);
        compute(d, "100", "50");   // a short-circuited stub first: its frame and lengths must go
        compute(d, r.rk, r.xk);
        expectRow(d, r);
    }
}

// With Xk = 0 the full method gives what the resonant-antenna page gives.
TEST_F(Form491Test, ResistiveAntennaAsOnTheResonantPage)
{
    PageDriver full("Form491");
    PageDriver resonant("Form490");
    for (const char *rk : {"12.5", "30", "50", "75", "200", "1000"}) {
        SCOPED_TRACE(rk);
        compute(full, rk, "0");
        resonant.type("Text2", u(rk));
        resonant.press("Command1");
        EXPECT_EQ(cap(full, "Label2"), cap(resonant, "Label2"));
        EXPECT_EQ(cap(full, "Label9"), cap(resonant, "Label11"));
        EXPECT_EQ(cap(full, "Label1"), cap(resonant, "Label1"));
        EXPECT_EQ(cap(full, "Label8"), cap(resonant, "Label12"));
        EXPECT_EQ(cap(full, "Label3"), cap(resonant, "Label3"));
        EXPECT_EQ(full.visible(u("Frame4")), resonant.visible(u("Frame4")));
        EXPECT_EQ(full.visible(u("Frame5")), resonant.visible(u("Frame5")));
    }
}

TEST_F(Form491Test, ChecksAndClear)
{
    const Row defaults{"12.5", "0", false, "2.072 m", "26.57", "4.393 m", "56.31", "4.00 /1"};
    PageDriver d("Form491");
    expectRefusals(d,
                   {
                       {"Text1", "0", " Δωστε συχνοτητα f > 0 "},
                       {"Text2", "", " Δωστε την αντισταση της κεραιας Rk > 0 "},
                       {"Text3", "-50", " Δωστε την κυματικη αντισταση της γραμμης Ζο > 0 "},
                       {"Text4", "", " Δωστε τον συντελεστη βραχυνσης vf > 0 "},
                   },
                   [&] { expectRow(d, defaults); });
    // An empty Xk is a valid 0.
    d.type("Text5", "");
    d.press("Command1");
    expectRow(d, defaults);
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3", "Label4", "Label8", "Label9"})
        EXPECT_EQ(cap(d, l), "") << l;
    EXPECT_FALSE(d.visible(u("Frame4")));
    EXPECT_TRUE(d.visible(u("Frame5")));
}

} // namespace
