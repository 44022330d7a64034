// The Π2 network after a transistor stage: its worked example, the Rp < Rk
// test, and no shunt coil when there is no stage capacitance to resonate.
#include "pages/networks_1/Form508.h"
#include "tests/pages/networks_1/stage_test_support.h"

using namespace stage_test;

class Form508Test : public matching_test::PageTest {};

TEST_F(Form508Test, DesignsAndRefusals)
{
    store(QStringLiteral("ATFormas508P2"), {"14.2", "10", "20", "50", "5"});
    PageDriver d("Form508");
    const std::vector<Case> cases = {
        {"worked example", {"14.2", "10", "20", "50", "5"}, "",
         {{"Label15", "ΤΥΠΟΥ  Π2"}, {"Label56", "9.997Ω"}, {"Label58", "62830.69pF"}, {"Label60", "-0.178Ω"},
          {"Label5", "-50.00 Ω"}, {"Label7", "-25.00 Ω"}, {"Label6", "70.00 Ω"}, {"Label49", "560.40 Ω"},
          {"Label16", "224.16 pF"}, {"Label17", "0.78 μΗ"}, {"Label25", "0.78 μΗ"}, {"Label18", "448.32 pF"},
          {"Label50", "6.28 μΗ"}, {"Label23", "6.28 μΗ"}},
         {"Image13", "Image2", "Image3", "Image9"}, {"Image14", "Image4", "Image5", "Image10"}, {}, {1, 1, 0}},
        {"Rk 10: Rp not below Rk", {"14.2", "10", "20", "10", "5"}, " Δωσε Rp<Rk ", {}, {}, {},
         {"Label5", "Label6", "Label7", "Label49", "Label50", "Label16", "Label17", "Label18"}, {1, 1, 0}},
        // No Cp, no shunt coil: the reactance of an earlier Cp is not used.
        {"Cp 0", {"14.2", "10", "0", "50", "5"}, "",
         {{"Label56", "10.000Ω"}, {"Label49", ""}, {"Label50", ""}, {"Label5", "-50.00 Ω"}, {"Label17", "0.78 μΗ"}},
         {"Image2", "Image3", "Image9"}, {"Image13", "Image14"}, {}, {0, 1, 0}},
        {"Cp again", {"14.2", "10", "20", "50", "5"}, "", {{"Label49", "560.40 Ω"}, {"Label50", "6.28 μΗ"}},
         {"Image13"}, {"Image14"}, {}, {1, 1, 0}},
    };
    runCases(d, cases);
}
