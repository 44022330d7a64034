#pragma once
// 1.6.1  A prime-focus parabolic dish fed by a short circular waveguide,
// closed at the back and excited by a monopole probe: the dish's geometry,
// gain and beamwidths, the guide diameter by one of three methods with the
// TE11/TM01 verdict, the guide wavelength, the probe and the guide's length
// and place; a side calculator gives f/D from a measured diameter and depth.
// The menu "Κατασκευη Παραβολης" hands the dish to the construction table
// Form201.

#include "app/page.h"

class Form200 final : public rf::UiPage<Form200> {
public:
    Form200() : UiPage(QStringLiteral("Form200")) {}

    struct Ui {
        rf::Frame *Frame2, *Frame3, *Frame9, *Frame15, *Frame21, *Frame12, *Frame18, *Frame24;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text7;   // f, D, f/D, probe d, η
        rf::TextBox *Text5, *Text6;                            // side calculator D′, B′
        rf::OptionButton *Option1, *Option2, *Option3;
        rf::CommandButton *Command1, *Command2, *Command3;
        rf::Label *Label25, *Label20, *Label37, *Label17, *Label41, *Label19, *Label6, *Label32, *Label33;
        rf::Label *Label4, *Label1, *Label15, *Label42, *Label26, *Label13, *Label5, *Label16, *Label35;
        rf::Label *Label2, *Label21, *Label22, *Label29, *Label3, *Label28;
        rf::Label *Label7;                                     // side calculator's f/D
        rf::Label *Label12;                                    // link to the construction table
        rf::Frame *Frame1;                                     // holds the focus marker
        rf::Shape *Shape10;                                    // the focus marker
        rf::Image *Image1, *Image2;
    };

    // The −10 dB illumination angle in degrees that a dish of the given f/D
    // needs; 0 outside 0.2 … 1.2.
    double db10(double fOverD) const;

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void ShowConstructionTable();
    void buildInputs(rf::Form &form);
    void buildResults(rf::Form &form);
    void drawDish(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; the start-up resets the inputs.
    double f = 0, D = 0, x = 0, dp = 0, eta = 0;               // MHz, cm, f/D, mm, fraction
    double lamda = 0, phi = 0, theta10 = 0, d = 0, F = 0, B = 0;  // cm, degrees
    double probe = 0, gain = 0, thetaA = 0, thetaB = 0, thetaC = 0, feedGain = 0;
    double lamdaC = 0, lamdaG = 0, m = 0, a = 0, fcTE11 = 0, fcTM01 = 0, guideLength = 0, apertureGain = 0;
    double sideD = 0, sideB = 0, sideRatio = 0;                 // side calculator
    // The dish of the last run that passed the input checks, as the
    // construction table receives it.
    double tableD = 0, tableX = 0, tableF = 0, tableB = 0;
};
