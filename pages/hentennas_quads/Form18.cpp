/*
 * Describes the butterfly page to DoubleDeltaPage: its name, caption, picture file, note and a
 * balun caption padded with spaces. The constructor passes it on, and the page registers under
 * Form18.
 */
#include "pages/hentennas_quads/Form18.h"

namespace form18 {
const double_delta::Description kButterfly = {
    "Form18",
    "1.3.11  Η Πεταλούδα",
    "Form18_Image1.svg",
    "Η πεταλουδα ειναι εκφυλισμενη μορφη της κεραιας διπλου τριγωνου, με αντισταση εισοδου επισης 50Ω και "
    "απολαβη λιγο μικροτερη απο αυτη του διπλου τριγωνου, περιπου 5.3 dbi.",
    "BalUn Ρευματος             ",
};
} // namespace form18

Form18::Form18() : DoubleDeltaPage(form18::kButterfly) {}

RF_REGISTER_PAGE(Form18);
