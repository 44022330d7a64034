#pragma once
// 1.6.10  A cylindrical parabolic (trough) reflector fed by a half-wave
// dipole on its focal line: from f, the width D, the dipole diameter and
// either f/D (NAI) or the depth B (OXI) the focal length, depth or f/D, the
// parabola's coefficient, the trough's length, the dipole, the efficiency
// (kfactor), the gain, the H-plane beamwidth, a feed distance t and the
// sections of a stacked variant. The depth is kept in the library's LengthB.
// "BalUn 1/4=" hands f to the balun page Form173a; "Κατασκευη Παραβολης"
// hands the trough of the last accepted run to the construction table Form201.

#include "app/page.h"

class Form173 final : public rf::UiPage<Form173> {
public:
    Form173() : UiPage(QStringLiteral("Form173")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;   // f, D, dδ, options, f/D, B
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;               // f, f/D, D, dδ, B
        rf::OptionButton *Option1, *Option2;                              // NAI, OXI
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label4, *Label1, *Label7, *Label8, *Label3, *Label2;   // λ, F, B, f/D, a, Ld
        rf::Label *Label5, *Label9, *Label11, *Label19;                   // gain, k, 2√F, φH
        rf::Label *Label21, *Label22, *Label23;                           // t, Ld, Ld/2
        rf::Label *Label16, *Label17, *Label18, *Label25;                 // notes, balun link
        rf::Image *Image1, *Image2, *Image3;                              // trough, stack, U-balun
    };

    // Aperture efficiency of the trough at the given f/D.
    double kfactor(double ratio) const;

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Label17_Click();
    void mnuParaboliItem_Click();
    void buildInputsAndResults(rf::Form &form);
    void buildStack(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; each run overwrites them (the inputs even
    // when refused). B lives in the library's LengthB.
    double f = 0, fOverD = 0, D = 0, dd = 0;                   // MHz, –, cm, mm
    double lamda = 0, Ld = 0, F = 0, a = 0;                     // cm
    double G = 0, gainDbi = 0, gainDbd = 0, phiH = 0;
    // The trough of the last run that passed the input checks, as the
    // construction table receives it.
    double tableF = 0, tableB = 0, tableD = 0, tableFOverD = 0;
};
