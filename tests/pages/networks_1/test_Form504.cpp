// The T1 network after a transistor stage: its worked examples, the two
// tests before the design (Rs < Rk, Q > Qc) and what they leave alone.
#include "pages/networks_1/Form504.h"
#include "tests/pages/networks_1/stage_test_support.h"

using namespace stage_test;

namespace {
const QString kSection = QStringLiteral("ATFormas504T1");
}

class Form504Test : public matching_test::PageTest {};

TEST_F(Form504Test, DesignsAndRefusals)
{
    store(kSection, {"14.2", "12.5", "150", "50", "4"});
    PageDriver d("Form504");
    const std::vector<Case> cases = {
        {"worked example", {"14.2", "12.5", "150", "50", "4"}, "",
         {{"Label15", "ΤΥΠΟΥ  T1"}, {"Label56", "12.160Ω"}, {"Label58", "5509.846pF"}, {"Label61", "-2.034Ω"},
          {"Label59", "0.2432"}, {"Label50", "1.76"}, {"Label5", "-92.71 Ω"}, {"Label6", "50.67 Ω"},
          {"Label7", "-88.52 Ω"}, {"Label16", "120.89 pF"}, {"Label17", "0.57 μΗ"}, {"Label25", "0.57 μΗ"},
          {"Label18", "126.62 pF"}},
         {"Image2", "Image3", "Image9", "Image11", "Image12", "Label57", "Label58", "Label60", "Label61"},
         {"Image4", "Image5", "Image10", "Line51"}, {}, {0, 1, 0}},
        // Without Cp: Rs = Rp, and the Cs and Xs parts of the drawing go.
        {"Cp 0, Q 10", {"7.05", "2.88", "0", "250", "10"}, "",
         {{"Label56", "2.880Ω"}, {"Label61", "0.000Ω"}, {"Label59", "0.0115"}, {"Label50", "9.26"},
          {"Label5", "-30.31 Ω"}, {"Label6", "28.80 Ω"}, {"Label7", "-101.09 Ω"}, {"Label16", "744.72 pF"},
          {"Label17", "0.65 μΗ"}, {"Label18", "223.31 pF"}},
         {"Line51"}, {"Image11", "Image12", "Label57", "Label58", "Label60", "Label61"}, {}, {0, 1, 0}},
        {"Cp 0, Q 5 below Qc", {"7.05", "2.88", "0", "250", "5"}, " Δωσε Q > Qc ",
         {{"Label59", "0.0115"}, {"Label50", "9.26"}}, {}, {}, kTResults, {0, 1, 0}},
        // The test is on Rs, not on Rp.
        {"Rp above Rk, Rs below", {"14.2", "100", "200", "50", "4"}, "",
         {{"Label56", "23.900Ω"}, {"Label59", "0.4780"}}, {}, {}, {}, {0, 1, 0}},
        {"Rs = Rk", {"14.2", "50", "0", "50", "4"}, " Δωσε Rp και Rs < Rk ", {{"Label56", "50.000Ω"}}, {}, {},
         {"Label59", "Label50", "Label5", "Label6", "Label7", "Label16", "Label17", "Label18"}, {}},
        // k = 1/2 gives Qc = 1 exactly.
        {"Q = Qc", {"14.2", "25", "0", "50", "1"}, " Δωσε Q > Qc ", {{"Label59", "0.5000"}, {"Label50", "1.00"}},
         {}, {}, kTResults, {}},
        {"Q 0", {"14.2", "25", "0", "50", "0"}, " Δωσε Q > Qc ", {}, {}, {}, kTResults, {}},
    };
    runCases(d, cases);
}
