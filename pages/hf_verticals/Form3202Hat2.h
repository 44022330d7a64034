#pragma once
// 1.2.15  Short vertical with a top hat and a loading coil: a lower section
// h1, d1 on the ground, the loading coil, an upper section h2, d2 and on top
// a hat of given size (a disc, Γ, Τ, + or Λ of wire) or none. From the
// frequency, the sections, the hat and the coil Q the page gives both
// sections' impedances and electrical lengths, the hat's capacitance and
// electrical length, the coil's electrical length, reactance and inductance
// that complete λ/4, the radiation and input resistance, the efficiency and
// an L section (low- or high-pass) to the line, designed with the loss of
// its coil.
//
// Opened from the chapter 1.2 index; nobody writes into it. It hands to the
// solenoid page Form11 the loading coil of its last completed design (Image2,
// Label5; 2.5 cm former) and the matching coil of its last designed section
// (Image1, Image3, Image4, Label3, Label6; 2 cm former), 1 mm wire, close
// wound. Both coils and the input resistances of the last designs with and
// without a hat outlive the window.

#include "app/page.h"
#include "pages/hf_verticals/tophat_page.h"

class Form3202Hat2 final : public rf::UiPage<Form3202Hat2> {
public:
    Form3202Hat2() : UiPage(QStringLiteral("Form3202Hat2")) {}

    struct Ui {
        tophat::InputsColumn inputs;     // Text1 f, Text8 Rg, Text7 Q with Option1-3, Option9/10, shapes, buttons
        tophat::HatFrames hats;          // Frame8 … Frame19, Text14 … Text18, the Ck labels
        rf::TextBox *Text9, *Text10, *Text11, *Text12, *Text13;   // disc D, hat lengths Γ, Τ, +, Λ
        rf::TextBox *Text2, *Text3, *Text4, *Text5, *Text6;       // d1, h1, d2, h2, Z0
        rf::Label *Label24, *Label30;          // Z1, Z2
        rf::Label *Label36, *Label33;          // θ1, θ2
        rf::Label *Label1, *Label40;           // ψ of the hat and its "ή"
        rf::Label *Label5, *Label31, *Label32; // loading coil: L, XL, θL
        rf::Image *Image2;                     // loading coil
        // Frame5, Frame9, Label3, Label7, Label34, Label35; Image3 series coil, Image4 series
        // capacitor, Image5 shunt capacitor, Image1 shunt coil.
        tophat::Section section;
        tophat::Results results;         // Label8, Label25, Label4
    };

    // The page's formulas (see loaded_vertical_calc.h).
    double Zkat(double h, double d) const;
    double Zvnew(double a, double b, double c) const;
    double ChatAgwgou(double a, double b, double c, double d) const;
    double RradHatAnwL(double theta) const;
    double RradHatMesiL(double theta1, double theta2, double theta3) const;
    double RradMesiL(double theta1, double theta2) const;

    // The values the page keeps for the life of the program.
    double loadingInductance() const { return loadingL; }
    double matchingInductance() const { return matchingL; }
    double inputResistance(bool withHat) const { return withHat ? RinHat : RinNoHat; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void chooseHat(tophat::Hat hat, rf::TextBox *length);
    void Image1_Click();   // the matching coil
    void Image2_Click();   // the loading coil

    // The designs; false when one ends with a message (no matching then).
    bool HatCoilDesign(double f, double h1, double d1, double h2, double d2, double D, double lG, double dG,
                       double lT, double dT, double lP, double dP, double lL, double dL, double phi, double Q);
    bool CoilDesign(double f, double h1, double d1, double h2, double d2, double Q);
    void MatchingNetwork(double f, double Z0, double R, double Q);
    // The steps after the coil's reactance, common to both designs.
    bool coilAndEfficiency(double f, double XL, double q, double theta1, double middleRrad, double &keptRin);
    // λ, Z1, Z2 and the two sections' shortening factors.
    void sections(double f, double h1, double d1, double h2, double d2);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Inputs and intermediate values of the last run.
    double d1 = 0, h1 = 0, d2 = 0, h2 = 0, Q = 0, Rg = 0;
    double D = 0, lG = 0, lT = 0, lP = 0, lL = 0, dG = 0, dT = 0, dP = 0, dL = 0, phi = 0;
    double Z1 = 0, Z2 = 0, K1 = 0, K2 = 0, Rrad = 0;
    // Kept from the last completed designs: 0 until there is one.
    double loadingL = 0;    // µH
    double matchingL = 0;   // µH
    double RinHat = 0;      // Ω, with a hat
    double RinNoHat = 0;    // Ω, without
};
