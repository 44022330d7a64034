/*
 * Describes the double-delta page to DoubleDeltaPage: its name, caption, picture file, note and
 * balun menu caption. The constructor passes the description on, and the page registers under
 * Form17.
 */
#include "pages/hentennas_quads/Form17.h"

namespace form17 {
const double_delta::Description kDoubleDelta = {
    "Form17",
    "1.3.10  Διπλη Δελτα",
    "Form17_Image1.svg",
    "Ενας βροχος μηκους 1.11 λ παρουσιαζει στην εισοδο του αντισταση περιπου 100 εως 120Ω, αναλογα με το "
    "παχος του αγωγου. Δυο τετοιοι βροχοι σε παραλληλη συνδεση κατεβαζουν την αντισταση εισοδου στα 50 εως "
    "60Ω, με απολαβη περιπου 6 dbi.",
    "BalUn",
};
} // namespace form17

Form17::Form17() : DoubleDeltaPage(form17::kDoubleDelta) {}

RF_REGISTER_PAGE(Form17);
