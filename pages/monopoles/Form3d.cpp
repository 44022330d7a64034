/*
 * Configures the shared shortening page for the free-space fit k(x) against x = λ/2d. The page
 * computes λ = 299.8/f, and ratioDivisor 2 halves the ratio. halfRatioFit has no data range and no
 * warning label is given, so no range warning ever shows.
 */
#include "pages/monopoles/Form3d.h"

namespace form3d {

// Trace at the load values f = 144 MHz, d = 2 mm: λ = 2.0819 m, x = 2081.9/4 ≈ 520, k ≈ 0.9613,
// and h = λk/4 ≈ 0.500 m with 2h ≈ 1.001 m. The panel starts at x = 20, giving k ≈ 0.9120.
// extraLabel fills the slot under the panel that a correlation line would take, and here the
// correlation is null.
shortening::Design design()
{
    return {
        .caption = "1.3.9     NEO Eυρεση του συντελεστη βραχυνσης κεραιας συναρτησει της διαμετρου",
        .fileMenu = "Αρχείο",
        .lightSpeed = 299.8,
        .ratioDivisor = 2,
        .ratioFrame = "Λογος x= λ/2d=",
        .ratioCaption = "x= λ/2d =",
        .factorFrame = "Συντελεστης βραχυνσης  k(x) =",
        .fit = shortening::kHalfRatioFit,
        .legend = "L=λ/2 * k =",
        .panels = {shortening::firstPanel("Συντελεστης βραχυνσης διπόλου k(x)",
                                          "Υπολογισμος του σ.β  διπόλου k(x) απο τον λογο χ= λ/2d", "χ=λ/2d =", 20,
                                          shortening::kHalfRatioFit, false,
                                          "Το δίπολο θεωρειτε στον ελευθερο χωρο                         ", nullptr,
                                          "Form3d_Image1.svg", "Form3d_Image2.svg")},
        .clearOrder = {{"Label8", false}, {"Label9", false}, {"Label10", false}, {"Label13", false},
                       {"Label14", false}, {"Label23", false}, {"Label17", false}, {"Label18", false}},
        .focusAfterClear = "Text1",
        .focusText1AfterCompute = true,
        .enterComputes = true,
        .opens = "Form3",
        .panelRatioMessage = " Δωστε χ=λ/2d > 0 ",
        .extraLabel = "Label100",
        .extraText = "x = λ/2d",
    };
}

} // namespace form3d

Form3d::Form3d() : ApproximationPage(QStringLiteral("Form3d"), form3d::design()) {}

RF_REGISTER_PAGE(Form3d);
