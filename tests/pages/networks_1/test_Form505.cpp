// The T2 network after a transistor stage: its worked examples, the choice
// by Rs/Rk (no Q test above Rk, Qc below it, nothing at Rs = Rk).
#include "pages/networks_1/Form505.h"
#include "tests/pages/networks_1/stage_test_support.h"

using namespace stage_test;

// Adds nothing to matching_test::PageTest, so each test here runs with only the base class's
// set-up and tear-down.
class Form505Test : public matching_test::PageTest {};

TEST_F(Form505Test, DesignsAndRefusals)
{
    // Seeds the page's settings section with the first worked example's five values before the
    // driver opens the page, so the page opens on the same inputs as the first case.
    store(QStringLiteral("ATFormas505T2"), {"14.2", "12.5", "150", "50", "4"});
    PageDriver d("Form505");
    // Every case runs on the one driver d. In the case with Rs above Rk, Label50 expects ">=0"
    // rather than a Qc number. In the Rs = Rk case, no message is expected and the listed result
    // labels are expected empty.
    const std::vector<Case> cases = {
        {"first worked example", {"14.2", "12.5", "150", "50", "4"}, "",
         {{"Label15", "ΤΥΠΟΥ  T2"}, {"Label56", "12.160Ω"}, {"Label58", "5509.85pF"}, {"Label60", "-2.034Ω"},
          {"Label50", "1.76"}, {"Label5", "-35.82 Ω"}, {"Label6", "50.67 Ω"}, {"Label7", "88.52 Ω"},
          {"Label16", "312.87 pF"}, {"Label17", "0.57 μΗ"}, {"Label25", "0.57 μΗ"}, {"Label18", "0.99 μΗ"},
          {"Label42", "0.99 μΗ"}},
         {"Image2", "Image3", "Image10", "Label59", "Label60"}, {"Image4", "Image5", "Image9"}, {}, {0, 1, 1}},
        {"second worked example: Rs above Rk", {"14.2", "100", "0", "50", "2"}, "",
         {{"Label56", "100.000Ω"}, {"Label60", "0.000Ω"}, {"Label50", ">=0"}, {"Label5", "-100.00 Ω"},
          {"Label6", "200.00 Ω"}, {"Label7", "150.00 Ω"}, {"Label16", "112.08 pF"}, {"Label17", "2.24 μΗ"},
          {"Label18", "1.68 μΗ"}},
         {"Line51"}, {"Label59", "Label60", "Image12"}, {}, {0, 1, 1}},
        {"Q below Qc", {"7.05", "2.88", "0", "250", "5"}, " Δωσε Q > Qc ", {{"Label50", "9.26"}}, {}, {},
         {"Label5", "Label6", "Label7", "Label16", "Label17", "Label18", "Label42", "Label46"}, {0, 1, 1}},
        {"Q above Qc", {"7.05", "2.88", "0", "250", "10"}, "",
         {{"Label5", "-27.96 Ω"}, {"Label6", "28.80 Ω"}, {"Label7", "101.09 Ω"}, {"Label16", "807.48 pF"},
          {"Label17", "0.65 μΗ"}, {"Label18", "2.28 μΗ"}},
         {}, {}, {}, {0, 1, 1}},
        // Equal resistances: matched already, nothing changes and nothing is said.
        {"Rs = Rk", {"14.2", "50", "0", "50", "4"}, "", {{"Label56", "50.000Ω"}}, {}, {},
         {"Label50", "Label5", "Label6", "Label7", "Label16", "Label17", "Label18", "Label42"}, {0, 1, 1}},
    };
    runCases(d, cases);
}
