/*
 * Configures the shared shortening page with two fits against λ/d. The main result uses
 * kNoInsulatorFit unless Option2 is chosen, when optionFit (kInsulatorFit) applies. Two side
 * panels evaluate each fit on its own. Everything is driven by ApproximationPage from this Design
 * record.
 */
#include "pages/monopoles/Form3c.h"

namespace form3c {

// Both fits share this text, and its range matches their 37 … 2000 data range.
const char *const kWarning = "Τα αποτελέσματα  δύνονται με  επιφύλαξη  λόγω  του ότι το λ/d  είναι εκτός της "
                             "περιοχής των δεδομένων (37<λ/d<2000)";
// The same correlation line is shown under both panels.
const char *const kCorrelation = "Συντελεστής συσχέτισης r = 0,999";

// There is no monopole sketch here, so the name Label7 is free for the warning, which clearOrder
// hides rather than empties. The second panel spells out its own control names because firstPanel
// fixes the first panel's names. Trace at the start values: panel 1 gives λ/d = 100 → k ≈ 0.9296,
// and panel 2 gives λ/d = 1000 → k ≈ 0.9531. With focusAfterClear null, clearing leaves focus
// where it was.
shortening::Design design()
{
    return {
        .caption = "1.9.7  Eυρεση του συντελεστη βραχυνσης κεραιας συναρτησει της διαμετρου",
        .fit = shortening::kNoInsulatorFit,
        .optionFit = &shortening::kInsulatorFit,
        .legend = "2h = λ/2  *  σβ = ",
        .warning = "Label7",
        .warningText = kWarning,
        .panels = {shortening::firstPanel("Συντελεστης βραχυνσης διπόλου απο data μετρήσεων χωρίς μονωτήρες",
                                          shortening::kRatioPanelCaption, "λ/d =", 100, shortening::kNoInsulatorFit,
                                          true, shortening::kNoInsulatorNote, kCorrelation, "Form3c_Image1.svg",
                                          "Form3c_Image2.svg"),
                   {
                       .outerFrame = "Frame8",
                       .outerCaption = "Συντελεστης βραχυνσης διπόλου  απο data μετρήσεων με μονωτήρες",
                       .frame = "Frame9",
                       .frameCaption = shortening::kRatioPanelCaption,
                       .box = "Text4",
                       .boxCaptionLabel = "Label27",
                       .boxCaption = "λ/d =",
                       .start = 1000,
                       .compute = "Command5",
                       .clear = "Command6",
                       .factor = "Label26",
                       .warning = "Label6",
                       .fit = shortening::kInsulatorFit,
                       .noteLabel = "Label29",
                       .note = "Το δίπολο στερεώνετε στα άκρα του με μονωτήρες στήριξης."
                               "                                       ",
                       .correlation = kCorrelation,
                       .chart = "Image3",
                       .chartPicture = "Form3c_Image3.svg",
                       .formula = "Image4",
                       .formulaPicture = "Form3c_Image4.svg",
                   }},
        .clearOrder = {{"Label8", false}, {"Label7", true}, {"Label9", false}, {"Label10", false},
                       {"Label13", false}, {"Label14", false}, {"Label23", false}, {"Label17", false},
                       {"Label18", false}},
        .focusAfterClear = nullptr,
        .focusText1AfterCompute = false,
        .opens = "Form3b",
    };
}

} // namespace form3c

Form3c::Form3c() : ApproximationPage(QStringLiteral("Form3c"), form3c::design()) {}

RF_REGISTER_PAGE(Form3c);
