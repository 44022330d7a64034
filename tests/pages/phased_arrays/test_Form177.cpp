// Three monopoles with a gamma feed: a thin monopole reaches the half-wave
// limit of the element-length fit, and the gamma rod and its spacing follow
// from that height; the page's window and menu.
#include "tests/pages/phased_arrays/vertical_array_cases.h"

using rftest::PageDriver;

namespace {

using vertical_array_cases::u;

using Form177Test = rftest::PageTest;

TEST_F(Form177Test, WorkedExamples)
{
    vertical_array_cases::expectExamples("Form177", {
        // 2 mm at 29.3 MHz: the fit gives more than λ/2, so h = 149.9/f / 2
        // = 74.95/f; rod h/5 and S = h/35 from that height.
        {"2 mm reaches the limit", "29.3", "2",
         {{"Label4", "10.24 m"}, {"Label1", "5.12 m"}, {"Label2", "5.12 m"}, {"Label5", "2.56 m"},
          {"Label6", "2.56 m"}, {"Label7", "2.56 m"}, {"Label3", "0.51 m"}, {"Label9", "0.07 m"},
          {"Label11", "0.7 mm"}, {"Label8", "81.9 pF"}}},
        {"7.1 MHz, 10 mm, decimal commas", "7,1", "10,0",
         {{"Label4", "42.25 m"}, {"Label1", "21.13 m"}, {"Label5", "10.56 m"}, {"Label3", "2.11 m"},
          {"Label9", "0.30 m"}, {"Label11", "3.3 mm"}, {"Label8", "338.0 pF"}}},
        {"1.8 MHz, 200 mm", "1.8", "200",
         {{"Label4", "166.67 m"}, {"Label2", "83.33 m"}, {"Label7", "40.22 m"}, {"Label3", "8.04 m"},
          {"Label9", "1.15 m"}, {"Label11", "66.7 mm"}, {"Label8", "1333.3 pF"}}},
    });
}

TEST_F(Form177Test, WindowAndMenu)
{
    PageDriver d("Form177");
    EXPECT_EQ(d.form().caption(), u("1.9.2  Τρια κατακορυφα μονοπολα σε φαση"));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuFileItem"))->caption(), u("Αρχειο"));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuExitItem"))->caption(), u("Εξοδος"));
    EXPECT_EQ(d.caption("Frame6"), u("Διαμετρος ραβδου dγ="));
}

} // namespace
