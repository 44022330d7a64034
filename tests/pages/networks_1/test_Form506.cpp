// The L1 network after a transistor stage: its worked examples and the
// Rs < Rk test.
#include "pages/networks_1/Form506.h"
#include "tests/pages/networks_1/stage_test_support.h"

using namespace stage_test;

class Form506Test : public matching_test::PageTest {};

TEST_F(Form506Test, DesignsAndRefusals)
{
    // Seeds the section with the worked example, so the page opens on it. Q is 5 here, not the 4
    // that the T networks use.
    store(QStringLiteral("ATFormas506L1"), {"14.2", "12.5", "150", "50", "5"});
    PageDriver d("Form506");
    // In the Cp 0 case, Rs comes out equal to Rp (2.880Ω) and Xs is 0.000Ω. In the Rs = Rk case,
    // the refusal message is expected and the kTResults labels are left empty.
    const std::vector<Case> cases = {
        {"worked example", {"14.2", "12.5", "150", "50", "5"}, "",
         {{"Label15", "ΤΥΠΟΥ  L1"}, {"Label56", "12.160Ω"}, {"Label58", "5509.85pF"}, {"Label60", "-2.034Ω"},
          {"Label5", "-60.80 Ω"}, {"Label7", "-28.34 Ω"}, {"Label6", "84.28 Ω"}, {"Label16", "184.35 pF"},
          {"Label17", "0.94 μΗ"}, {"Label25", "0.94 μΗ"}, {"Label18", "395.44 pF"}},
         {"Image2", "Image3", "Image9", "Image12"}, {"Image4", "Image5", "Image10", "Line51"}, {}, {0, 1, 0}},
        // Without Cp the Xs caption and value stay on this page.
        {"Cp 0", {"7.05", "2.88", "0", "250", "5"}, "",
         {{"Label56", "2.880Ω"}, {"Label60", "0.000Ω"}, {"Label5", "-14.40 Ω"}, {"Label7", "-26.99 Ω"},
          {"Label6", "41.08 Ω"}, {"Label16", "1567.72 pF"}, {"Label17", "0.93 μΗ"}, {"Label18", "836.47 pF"}},
         {"Line51", "Label59", "Label60"}, {"Image11", "Image12", "Label57", "Label58"}, {}, {0, 1, 0}},
        {"Rs = Rk", {"14.2", "50", "0", "50", "5"}, " Δωσε Rs<Rk ", {{"Label56", "50.000Ω"}}, {}, {}, kTResults,
         {0, 1, 0}},
    };
    runCases(d, cases);
}
