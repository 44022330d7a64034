/*
 * Builds the three-monopole page fed by RG213 lines on the shared vertical-array base, adds a
 * narrow button that shows Form177, and tells the base which labels to fill. buildInputs makes the
 * inputs and the two buttons. The tuner frame, cable label and transceiver come from tunerAndRig
 * and are copied into Ui's TunerAndRig part. On Command1 the base writes two λ/2 spacings, the
 * monopole height into three labels, and three line lengths of 0.495 λ each. Command2 empties the
 * labels of the last list.
 */
#include "pages/phased_arrays/Form178.h"

#include "pages/phased_arrays/Form177.h"

void Form178::build(rf::Form &form)
{
    using namespace phased_arrays;
    using rf::px;
    Ui &u = ui_;
    // The returned free top is not used, because this page places its frames at fixed positions.
    buildInputs(form, u, QStringLiteral("1.5.2  Τρια κατακορυφα μονοπολα λ/4 σε φαση, που απεχουν λ/2 μεταξυ τους "),
                QStringLiteral("Form178_Picture.svg"));

    // A narrow yellow picture-style button; its width hides its caption.
    u.Command3 = form.button(QStringLiteral("Command3"), px(248), px(203), px(9), px(25), QStringLiteral("Command3"));
    u.Command3->setBackColor(QColor(0xFF, 0xFF, 0x00));
    // The text colour matches the back colour, so any part of the caption that shows blends into
    // the yellow.
    u.Command3->setForeColor(QColor(0xFF, 0xFF, 0x00));
    u.Command3->setFlat(true);
    u.Command3->setAutoFillBackground(true);
    u.Command3->Click = [this] { Command3_Click(); };

    // The three RG213 lines, each beside its line.
    u.Label9 = framedResult(form, u.Frame5, QStringLiteral("Frame5"), QStringLiteral("Μηκος Rg213 ="),
                            QStringLiteral("Label9"), 280, 440, 128);
    u.Label8 = framedResult(form, u.Frame6, QStringLiteral("Frame6"), QStringLiteral("Δυο Rg213 παραλληλα ,μηκους ="),
                            QStringLiteral("Label8"), 664, 440, 186);
    u.Label3 = framedResult(form, u.Frame7, QStringLiteral("Frame7"), QStringLiteral("Μηκος Rg213 ="),
                            QStringLiteral("Label3"), 872, 440, 128);

    // The lengths on the drawing.
    u.Label1 = drawnResult(form, QStringLiteral("Label1"), 492, 34);
    u.Label2 = drawnResult(form, QStringLiteral("Label2"), 712, 34);
    u.Label5 = drawnResult(form, QStringLiteral("Label5"), 312, 266);
    u.Label6 = drawnResult(form, QStringLiteral("Label6"), 532, 266);
    u.Label7 = drawnResult(form, QStringLiteral("Label7"), 892, 266);

    u.Label11 = drawnText(form, QStringLiteral("Label11"), 560, 520, 40, QStringLiteral("50Ω"));
    u.Label12 = drawnText(form, QStringLiteral("Label12"), 690, 520, 40, QStringLiteral("50Ω"));
    u.Label13 = drawnText(form, QStringLiteral("Label13"), 588, 470, 40, QStringLiteral("25Ω"));
    for (rf::Label *impedance : {u.Label11, u.Label12, u.Label13})
        impedance->setFontBold(true);
    // Assigning through the TunerAndRig reference writes only that base part of u (Frame2,
    // Label10, Image3) and leaves the rest of Ui untouched.
    static_cast<TunerAndRig &>(u) = tunerAndRig(form);
    u.Label14 = drawnText(form, QStringLiteral("Label14"), 760, 590, 210,
                          QStringLiteral("Εκπομπη Εμπρος - Πισω      με απολαβη 5,2 db πανω απο το ενα μονοπολο"), 3);
    u.Label14->setFontBold(true);
    u.Label15 = drawnText(form, QStringLiteral("Label15"), 262, 654, 600,
                          QStringLiteral("Τα τρια μονοπολα μπορουν να στεραιωθουν σε τρια μονωτικα στηριγματα "));

    // Each line 3/4 λ of RG213 (velocity factor 0.66).
    const double lineFactor = 0.495;
    // All three line labels get the same length, so Label8 gives the length of each of the two
    // parallel lines, not their sum.
    setResults({{{u.Label1, From::Wavelength, 1, 2}, {u.Label2, From::Wavelength, 1, 2}},
                {u.Label5, u.Label6, u.Label7},
                {{u.Label3, From::Wavelength, lineFactor},
                 {u.Label8, From::Wavelength, lineFactor},
                 {u.Label9, From::Wavelength, lineFactor}},
                {u.Label1, u.Label5, u.Label6, u.Label7, u.Label2, u.Label8, u.Label9, u.Label3, u.Label4}});
}

// Only show() is called on Form177; no frequency or diameter is passed to it.
void Form178::Command3_Click() { rf::pages().get<Form177>().show(); }

RF_REGISTER_PAGE(Form178);
