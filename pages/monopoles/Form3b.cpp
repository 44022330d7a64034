/*
 * Configures the shared shortening page for the ARRL fit: Form3b supplies only a Design record,
 * and ApproximationPage builds, computes and clears from it. The main result and the one side
 * panel both use kArrlFit, and the λ/4 monopole sketch is drawn under the dipole.
 */
#include "pages/monopoles/Form3b.h"

namespace form3b {

// The range quoted in this text matches kArrlFit's low and high of 20 and 20000.
const char *const kWarning = "Τα αποτελέσματα  δύνονται με  επιφύλαξη  λόγω  του ότι το λ/d  είναι εκτός της "
                             "περιοχής των δεδομένων (20<λ/d<20000)";

// halfMask appends "m=h" to both dipole halves. clearOrder hides Label2, the warning, and empties
// the rest, including Label7, which monopoleSketch creates because monopole is true. The panel
// starts at λ/d = 20, where k ≈ 0.9284. The ends count as inside the range, so no warning shows
// there.
shortening::Design design()
{
    return {
        .caption = "1.9.5  Eυρεση του συντελεστη βραχυνσης κεραιας συναρτησει της διαμετρου  κατα ARRL",
        .fit = shortening::kArrlFit,
        .halfMask = "####0.000 m=h",
        .legend = "2h=λ/2  * σβ=",
        .monopole = true,
        .warning = "Label2",
        .warningText = kWarning,
        .panels = {shortening::firstPanel("Συντελεστης βραχυνσης διπόλου απο data της ARRL",
                                          shortening::kRatioPanelCaption, "λ/d =", 20, shortening::kArrlFit, true,
                                          shortening::kNoInsulatorNote,
                                          "Συντελεστής συσχέτισης r = 0,994", "Form3b_Image1.svg",
                                          "Form3b_Image2.svg")},
        .clearOrder = {{"Label7", false}, {"Label2", true}, {"Label8", false}, {"Label9", false},
                       {"Label10", false}, {"Label13", false}, {"Label14", false}, {"Label23", false},
                       {"Label17", false}, {"Label18", false}},
        .focusAfterClear = "Text2",
        .focusText1AfterCompute = true,
        .opens = "Form3",
    };
}

} // namespace form3b

Form3b::Form3b() : ApproximationPage(QStringLiteral("Form3b"), form3b::design()) {}

RF_REGISTER_PAGE(Form3b);
