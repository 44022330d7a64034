#include "pages/maths/Form4003x2.h"

namespace form4003x2 {
// The example system of the page, shown at load.
const complex_system::PageSpec kSpec{
    2, "4.3.1   Συστημα 2χ2 με μιγαδικους συντελεστες", "Μορφης 2χ2    [Z]*[X]=[U]", true, false,
    {2, {{2, -4}, {12, 14}}, {{3, 7}, {13, 17}}, {10, 5}, {-4, -6}}};
} // namespace form4003x2

Form4003x2::Form4003x2() : SolverPage(QStringLiteral("Form4003x2"), form4003x2::kSpec) {}

RF_REGISTER_PAGE(Form4003x2);
