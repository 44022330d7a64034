#include "pages/maths/Form4003x4.h"

namespace form4003x4 {
// The example system of the page, shown at load.
const complex_system::PageSpec kSpec{
    4, "4.3.3   Συστημα 4χ4 με μιγαδικους συντελεστες", "Μορφης 4χ4    [Z]*[X]=[U]", false, true,
    {4, {{2, 4, 2.4, 2.4}, {12, 14, 6.7, 2.4}, {1.2, 1, 7.6, 2.4}, {2.2, 15.8, 7.6, 7.1}}, {{3, -3.5, 3, -3}, {13, 17, 4.1, 8.9}, {18, 10, 7.5, -33}, {-1.8, -10, -4.5, 7.5}}, {9, 5, 1.5, 8.5}, {-4, 3, -6, -3.6}}};
} // namespace form4003x4

Form4003x4::Form4003x4() : SolverPage(QStringLiteral("Form4003x4"), form4003x4::kSpec) {}

RF_REGISTER_PAGE(Form4003x4);
