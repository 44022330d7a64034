#pragma once
// 1.6.8  A feed horn for two frequencies f1 < f2: a wide circular guide for
// f1 (its open end the aperture, its diameter from the dish's F/D) joined by
// a short taper to a narrow guide for f2, each with its own probe, a tuning
// screw at f2. Wavelengths, diameters, cut-offs, guide wavelengths, probe
// places and lengths, section and taper lengths, the screw, and the gain and
// −3 dB angles at the frequency chosen with the options.

#include "app/page.h"

class Form200e final : public rf::UiPage<Form200e> {
public:
    Form200e() : UiPage(QStringLiteral("Form200e")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;
        rf::OptionButton *Option1, *Option2;
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label9, *Label11, *Label12;
        rf::Label *Label13, *Label15, *Label16, *Label17, *Label19, *Label20, *Label21, *Label22, *Label24;
        rf::Label *Label25, *Label28, *Label29, *Label30;
        rf::Image *Image1;
    };

    // The aperture's gain and −3 dB angles at frequency f (GHz) for the
    // aperture diameter d (mm) and efficiency η, into Label4, Label24, Label19.
    void ApolabiGwnies(double frequency, double aperture, double efficiency);

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void buildInputsAndResults(rf::Form &form);
    void drawFeed(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; the start-up resets the inputs.
    double f1 = 0, f2 = 0, d = 0, FD = 0, eta = 0;   // GHz, mm, ratio, ratio
    double lamda1 = 0, lamda2 = 0, d1 = 0, d2 = 0, lamdaG1 = 0, lamdaG2 = 0, taper = 0;
};
