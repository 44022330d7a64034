#include "pages/maths/Form4003x3.h"

namespace form4003x3 {
// The example system of the page, shown at load.
const complex_system::PageSpec kSpec{
    3, "4.3.2   Συστημα 3χ3 με μιγαδικους συντελεστες", "Μορφης 3χ3    [Z]*[X]=[U]", true, false,
    {3, {{2, -4, 2.4}, {12, 14, 6.7}, {1.2, 1, 7.6}}, {{3, 3.5, 3}, {13, 17, 4.1}, {18, 10, 7.5}}, {9, 5, 1.5}, {-4, 6, -6}}};
} // namespace form4003x3

Form4003x3::Form4003x3() : SolverPage(QStringLiteral("Form4003x3"), form4003x3::kSpec) {}

RF_REGISTER_PAGE(Form4003x3);
