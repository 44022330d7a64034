// The eight long-Yagi result pages as data: what each draws and labels
// beyond the common plan, and its fixed texts. Gains and beamwidths are the
// figures of the DL6WU design for each element count.
#include "pages/yagi/long_yagi_result_page.h"

#include <stdexcept>

namespace long_yagi {

namespace result_texts {
const char *const kNote = "Προσοχη : Ολες  οι διαστασεις ειναι σε cm";
const char *const kGain = "Απολαβη =";
const QColor kGainCyan(0, 255, 255);
// Drawing heights: two rows of elements, a third row with its labels above
// the line only, a third row with labels below it too.
constexpr double kTwoRows = 7095, kThirdRowAbove = 9840, kThirdRow = 10215;
// The lead-in into the second row ends at the spacing label before
// director 16, or on one page at director 16 itself.
constexpr double kLeadInToSpacing = 720, kLeadInToDirector16 = 1560;
} // namespace result_texts

const ResultLayout &layoutFor(int count)
{
    using namespace result_texts;
    // H-plane beamwidths follow from the E-plane ones of the same design,
    // φH = φE / ((b − 3)·0.01 + 0.88) with the boom b in wavelengths, as the
    // long-Yagi page computes them: 28.3°, 26.7° and 23.0° for 19, 21 and
    // 27 elements.
    static const std::vector<ResultLayout> layouts = {
        {19, 19, kTwoRows, true, kLeadInToSpacing, {},
         {{"Label65", kGain, 5040, 360, 1095},
          {"Label66", "15.1 dbd", 6120, 360, 1095},
          {"Label36", "Γωνια  φE=25.7 μοιρες, φH=28.3", 7560, 360, 2655},
          {"Label67", kNote, 4920, 720, 5295}}},
        {21, 21, kTwoRows, true, kLeadInToSpacing, {},
         {{"Label65", kGain, 5160, 360, 1095},
          {"Label66", "15.5 dbd", 6240, 360, 1095},
          {"Label39", "Γωνια  φΕ=24.4 μοιρες,φΗ=26,7 μοιρες", 7560, 360, 3015},
          {"Label38", kNote, 6000, 720, 4095}}},
        {27, 27, kTwoRows, true, kLeadInToSpacing,
         {{34, 600, 855}},   // spacing 17, wider, under the end of the lead-in
         {{"Label65", kGain, 4440, 360, 1095},
          {"Label66", "16.6 dbd", 5640, 360, 975},
          {"Label45", "Γωνια  φΕ=21.6 μοιρες,φΗ=23,0 μοιρες", 7080, 360, 3375},
          {"Label44", kNote, 5640, 720, 3735}}},
        {30, 30, kTwoRows, true, kLeadInToSpacing, {},
         {{"Label65", kGain, 4560, 360, 1095},
          {"Label66", "17.0 dbd", 5760, 360, 1095},
          {"Label48", "Γωνια  φΕ=20.5 μοιρες,φΗ=21.6 μοιρες", 6960, 360, 3135},
          {"Label47", kNote, 4560, 720, 5535}}},
        {34, 34, kThirdRowAbove, true, kLeadInToDirector16, {},
         {{"Label65", kGain, 4800, 360, 1095},
          {"Label66", "17.5 dbd", 5880, 360, 1095},
          {"Label51", "Γωνια  φΕ=19.4 μοιρες,φΗ=20.0 μοιρες", 7200, 360, 3375},
          {"Label67", kNote, 4920, 720, 5535}}},
        {39, 39, kThirdRow, true, kLeadInToSpacing,
         {{50, 600, 735}},   // spacing 33 closer to the third row's lead-in
         {{"Label65", kGain, 4440, 360, 1095},
          {"Label66", "18.1 dbd", 5640, 360, 1095},
          {"Label56", "Γωνια  φΕ=18.2 μοιρες,φΗ=18.5 μοιρες", 7080, 360, 3015},
          {"Label67", kNote, 5640, 720, 4095}}},
        // Directors 1 to 42: the boom of the 44-element design is the sum of
        // spacings 1 to 43.
        {44, 44, kThirdRow, false, kLeadInToSpacing,
         {{50, 600, 735}},
         {{"Label65", kGain, 5040, 360, 1095},
          {"Label66", "18.5 dbd", 6240, 360, 1095},
          {"Label63", "  φΕ=φΗ=17.3 μοιρες", 7440, 360, 2535},
          {"Label67", kNote, 5040, 720, 4815}}},
        {50, 50, kThirdRow, true, kLeadInToSpacing,
         {{50, 600, 735},
          {100, 14400, 735}},   // director 48 stands at the right edge: its label to the left
         {{"Label101", kNote, 5040, 120, 4335},
          {"Label67", "Απολαβη =19.0 dbd", 4800, 600, 1575, kGainCyan},
          {"Label102", "  φΕ=φΗ=16.3 μοιρες,", 6480, 600, 3735, kGainCyan}}},
    };
    for (const ResultLayout &l : layouts)
        if (l.count == count)
            return l;
    throw std::logic_error("no long-Yagi result page for this element count");
}

} // namespace long_yagi

RF_REGISTER_PAGE(Form171c19);
RF_REGISTER_PAGE(Form171c21);
RF_REGISTER_PAGE(Form171c27);
RF_REGISTER_PAGE(Form171c30);
RF_REGISTER_PAGE(Form171c34);
RF_REGISTER_PAGE(Form171c39);
RF_REGISTER_PAGE(Form171c44);
RF_REGISTER_PAGE(Form171c50);
