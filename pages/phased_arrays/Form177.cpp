/*
 * Builds the three-monopole, gamma-fed page on the shared vertical-array base and tells the base,
 * through setResults, which labels to fill from which value. buildInputs makes the frequency,
 * diameter and wavelength controls and the two buttons, and returns the first free top, under
 * which the gamma-match frames are stacked. On Command1 the base computes λ and the monopole
 * height h, and writes each listed label as λ, h or d times the factor over the divisor, through
 * its mask. Command2 empties the labels of the last list.
 */
#include "pages/phased_arrays/Form177.h"

void Form177::build(rf::Form &form)
{
    using namespace phased_arrays;
    using rf::px;
    Ui &u = ui_;
    // free is the top just under the buttons, 246. The three gamma frames go at 246, 308 and 370,
    // each 54 high with an 8-pixel gap between them.
    const double free = buildInputs(form, u, QStringLiteral("1.9.2  Τρια κατακορυφα μονοπολα σε φαση"),
                                    QStringLiteral("Form177_Picture.svg"));

    // The gamma match.
    u.Label9 = framedResult(form, u.Frame5, QStringLiteral("Frame5"), QStringLiteral("Αποσταση S ="),
                            QStringLiteral("Label9"), 12, free, 230);
    u.Label11 = framedResult(form, u.Frame6, QStringLiteral("Frame6"), QStringLiteral("Διαμετρος ραβδου dγ="),
                             QStringLiteral("Label11"), 12, free + 62, 230);
    u.Label8 = framedResult(form, u.Frame7, QStringLiteral("Frame7"), QStringLiteral("Πυκνωτης προσαρμογης"),
                            QStringLiteral("Label8"), 12, free + 124, 230);

    // The lengths on the drawing.
    u.Label1 = drawnResult(form, QStringLiteral("Label1"), 492, 34);
    u.Label2 = drawnResult(form, QStringLiteral("Label2"), 712, 34);
    u.Label5 = drawnResult(form, QStringLiteral("Label5"), 312, 266);
    u.Label6 = drawnResult(form, QStringLiteral("Label6"), 532, 266);
    u.Label7 = drawnResult(form, QStringLiteral("Label7"), 892, 266);
    // The gamma rod length gets a narrower label of 68 pixels so it fits beside the rod on the
    // drawing.
    u.Label3 = drawnResult(form, QStringLiteral("Label3"), 698, 356, 68);

    u.Label10 = drawnText(form, QStringLiteral("Label10"), 672, 480, 80, QStringLiteral("Coax 50Ω"));
    u.Label10->setFontBold(true);
    u.Label12 = drawnText(form, QStringLiteral("Label12"), 440, 406, 170, QStringLiteral("αγωγος 1,5 εως 2,5 mm^2"));
    u.Label13 = drawnText(form, QStringLiteral("Label13"), 702, 406, 150, QStringLiteral("αγωγος 1,5 εως 2,5 mm^2"));
    // The trailing 3 makes the text three lines high, 16 × 3 + 2 = 50 pixels, and turns word wrap
    // on.
    u.Label14 = drawnText(form, QStringLiteral("Label14"), 860, 546, 150,
                          QStringLiteral("Εκπομπη Εμπρος - Πισω      με απολαβη 4,5 dbd"), 3);
    u.Label14->setFontBold(true);
    u.Label15 = drawnText(
        form, QStringLiteral("Label15"), 262, 654, 740,
        QStringLiteral("Τα τρια μονοπολα μπορουν να στεραιωθουν σε τρια μονωτικα στηριγματα ξυλο,πλαστικο κλπ"));
    // This page's Ui has no TunerAndRig part, so the transceiver picture is placed here by itself,
    // with no tuner frame.
    u.Image3 = form.image(QStringLiteral("Image3"), px(608), px(560), px(100), px(56),
                          QStringLiteral("Transceiver.svg"));

    // The gamma match of a quarter-wave monopole: the rod a fifth of the
    // height long, h/35 from the monopole, a third of its diameter thick,
    // and a series capacitor of about 8 pF per metre of wavelength.
    setResults({{{u.Label1, From::Wavelength, 1, 2}, {u.Label2, From::Wavelength, 1, 2}},
                {u.Label5, u.Label6, u.Label7},
                {{u.Label3, From::Height, 1, 5},
                 {u.Label9, From::Height, 1, 35},
                 {u.Label11, From::Diameter, 1, 3, QStringLiteral("####0.0 mm")},
                 {u.Label8, From::Wavelength, 8, 1, QStringLiteral("####0.0 pF")}},
                {u.Label1, u.Label5, u.Label6, u.Label7, u.Label2, u.Label8, u.Label9, u.Label11, u.Label3, u.Label4}});
}

RF_REGISTER_PAGE(Form177);
