/*
 * Builds the two-monopole anti-phase page on the shared vertical-array base and lists the labels
 * the base fills on Command1. The spacing is λ × 0.3, the two heights are the base's h, and the
 * two RG213 lengths are λ × 0.165 and λ × 0.495. Command2 empties those five labels and the
 * wavelength.
 */
#include "pages/phased_arrays/Form179.h"

void Form179::build(rf::Form &form)
{
    using namespace phased_arrays;
    Ui &u = ui_;
    buildInputs(form, u,
                QStringLiteral("1.5.3  Δυο κατακορυφα μονοπολα λ/4 σε αντιφαση, που απεχουν 0,3λ μεταξυ τους "),
                QStringLiteral("Form179_Picture.svg"));

    // The spacing between the monopoles, the two lines beside theirs.
    u.Label1 = framedResult(form, u.Frame5, QStringLiteral("Frame5"), QStringLiteral("Αποσταση 0,3λ ="),
                            QStringLiteral("Label1"), 560, 240, 160);
    u.Label9 = framedResult(form, u.Frame6, QStringLiteral("Frame6"), QStringLiteral("Μηκος λ/4 *vf  Rg213 ="),
                            QStringLiteral("Label9"), 262, 440, 216);
    u.Label3 = framedResult(form, u.Frame7, QStringLiteral("Frame7"), QStringLiteral("Μηκος 3/4*λ  *vf   Rg213 ="),
                            QStringLiteral("Label3"), 836, 440, 172);

    // The heights on the drawing.
    u.Label5 = drawnResult(form, QStringLiteral("Label5"), 382, 266);
    u.Label7 = drawnResult(form, QStringLiteral("Label7"), 822, 266);

    // The junction label is not in the cleared list, so it stays as drawing text.
    u.Label2 = drawnText(form, QStringLiteral("Label2"), 652, 514, 40, QStringLiteral("Ταφ"));
    u.Label2->setFontBold(true);
    // Only the TunerAndRig part of u is written here: the tuner frame, the cable label and the
    // transceiver.
    static_cast<TunerAndRig &>(u) = tunerAndRig(form);
    u.Label14 = drawnText(form, QStringLiteral("Label14"), 360, 20, 560,
                          QStringLiteral("Εκπομπη Δεξια - Αριστερα     με απολαβη 3,1 db πανω απο το ενα μονοπολο"));
    u.Label14->setFontBold(true);
    u.Label14->setAlignment(rf::Label::Center);
    u.Label15 = drawnText(form, QStringLiteral("Label15"), 262, 654, 600,
                          QStringLiteral("Τα δυο μονοπολα μπορουν να στεραιωθουν σε 2 μονωτικα στηριγματα "));

    // A quarter and three quarters of a wavelength of RG213 (velocity
    // factor 0.66): the half-wave difference feeds the monopoles in
    // anti-phase.
    setResults({{{u.Label1, From::Wavelength, 0.3}},
                {u.Label5, u.Label7},
                {{u.Label9, From::Wavelength, 0.165}, {u.Label3, From::Wavelength, 0.495}},
                {u.Label1, u.Label5, u.Label7, u.Label9, u.Label3, u.Label4}});
}

RF_REGISTER_PAGE(Form179);
