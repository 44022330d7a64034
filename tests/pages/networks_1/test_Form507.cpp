// The Π1 network after a transistor stage: its worked example, the Q test,
// and C1 shown without the stage capacitance taken out of it.
#include "pages/networks_1/Form507.h"
#include "tests/pages/networks_1/stage_test_support.h"

using namespace stage_test;

class Form507Test : public matching_test::PageTest {};

TEST_F(Form507Test, DesignsAndRefusals)
{
    store(QStringLiteral("ATFormas507P1"), {"14.2", "1000", "20", "50", "12"});
    PageDriver d("Form507");
    const std::map<std::string, std::string> network = {
        {"Label49", "-83.33 Ω"}, {"Label7", "-20.00 Ω"}, {"Label6", "100.00 Ω"}, {"Label17", "1.12 μΗ"},
        {"Label25", "1.12 μΗ"}, {"Label18", "560.40 pF"}, {"Label50", "134.50 pF"}};
    auto with = [&](std::map<std::string, std::string> m) {
        m.insert(network.begin(), network.end());
        return m;
    };
    const std::vector<Case> cases = {
        {"worked example", {"14.2", "1000", "20", "50", "12"}, "",
         with({{"Label15", "ΤΥΠΟΥ  Π1"}, {"Label56", "238.996Ω"}, {"Label58", "26.28pF"}, {"Label60", "-426.470Ω"}}),
         {"Image14", "Image3", "Image9"}, {"Image13", "Image5", "Image10"}, {}, {0, 1, 0}},
        {"Q 4: Q² + 1 below Rp/Rk", {"14.2", "1000", "20", "50", "4"}, " Αλλαξτε το Q ", {}, {}, {},
         {"Label49", "Label50", "Label6", "Label7", "Label17", "Label18"}, {0, 1, 0}},
        // The stage capacitance does not enter the design: the same C1.
        {"Cp 0", {"14.2", "1000", "0", "50", "12"}, "", with({{"Label56", "1000.000Ω"}}), {"Line51"},
         {"Image11", "Image12"}, {}, {0, 1, 0}},
    };
    runCases(d, cases);
}
