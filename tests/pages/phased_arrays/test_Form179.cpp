// Two verticals in anti-phase: a second worked example, the fixed "Ταφ"
// at the junction, and the page's own exit caption.
#include "tests/pages/phased_arrays/vertical_array_cases.h"

using rftest::PageDriver;

namespace {

using vertical_array_cases::u;

using Form179Test = rftest::PageTest;

// Label1, Label3 and Label4 depend on f alone. At 3.8 MHz they match the opening values for 50 mm,
// while the heights Label5 and Label7 grow from 19.39 m to 19.72 m for the thinner 20 mm rod.
TEST_F(Form179Test, WorkedExamples)
{
    vertical_array_cases::expectExamples("Form179", {
        {"14.2 MHz, 50 mm", "14.2", "50",
         {{"Label4", "21.13 m"}, {"Label1", "6.34 m"}, {"Label5", "4.99 m"}, {"Label7", "4.99 m"},
          {"Label9", "3.49 m"}, {"Label3", "10.46 m"}, {"Label2", "Ταφ"}}},
        {"3.8 MHz, 20 mm reaches the limit", "3.8", "20",
         {{"Label4", "78.95 m"}, {"Label1", "23.68 m"}, {"Label5", "19.72 m"}, {"Label7", "19.72 m"},
          {"Label9", "13.03 m"}, {"Label3", "39.08 m"}}},
    });
}

TEST_F(Form179Test, WindowAndMenu)
{
    PageDriver d("Form179");
    EXPECT_EQ(d.form().caption(),
              u("1.5.3  Δυο κατακορυφα μονοπολα λ/4 σε αντιφαση, που απεχουν 0,3λ μεταξυ τους "));
    // The exit caption is compared letter for letter as this page spells it.
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuExitItem"))->caption(), u("Εξοσσδος"));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuPrintItem"))->caption(), u("Εκτυπωση"));
    // This page has no Command3, unlike Form178, so the lookup returns nullptr.
    EXPECT_EQ(d.form().control(QStringLiteral("Command3")), nullptr);
}

} // namespace
