#pragma once
// 1.2.5  Base-loaded mobile whip: a whip shorter than λ/4 brought to
// resonance by a loading coil at its base. From the frequency, the whip's
// height and diameter, the cable impedance, the coil Q and the ground loss
// the page gives λ, the loading inductance, the radiation resistance, the
// input impedance R − jX, the whip's efficiency and that of a λ/4 monopole
// over the same ground; it sizes the base matching to the cable: a shunt
// coil, a shunt capacitor, or a tuner at the base.
//
// Opened from the chapter 1.2 index; nobody writes into it. It hands the
// loading coil (Image1, Label1, menu "Πηνιο Φορτισεως L") and the matching
// coil (Image3, Label3, menu "Πηνιο προσαρμογης Lπ") to the solenoid page
// Form11 as the captions show them, on a 5 cm former with 1 mm wire, close
// wound.

#include "app/page.h"
#include "pages/hf_verticals/loaded_whip_page.h"

class Form3202NewBaseLoading final : public rf::UiPage<Form3202NewBaseLoading> {
public:
    Form3202NewBaseLoading() : UiPage(QStringLiteral("Form3202NewBaseLoading")) {}

    struct Ui : loaded_whip::CommonUi {
        rf::TextBox *Text1, *Text2, *Text3, *Text6, *Text8;   // f, d, h, Z0, Rg (Q: Text7)
        rf::Label *Label5;    // λ
        rf::Label *Label8;    // radiation resistance
        rf::Label *Label4;    // input impedance: R
        rf::Label *Label9;    // "- J"
        rf::Label *Label6;    // input impedance: X
        rf::Label *Label2;    // efficiency of the whip
        rf::Label *Label11;   // efficiency of a λ/4 monopole
    };

    // The page's loading-coil formulas (see loaded_vertical_calc.h).
    double Zkat(double h, double d) const;
    double FX1(double Z, double h, double lamda) const;   // Z/tan θ on this page
    double L(double f, double h, double d) const;         // µH; sets Lamda
    double RradLBasi(double lamda, double h) const;

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Image1_Click();
    void Image3_Click();
    void mnuPinioProsarmogisItem_Click();

    // The matching steps; false when the match does not exist (D < 0).
    bool coilMatching();
    bool capacitorMatching();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values, kept for the life of the program.
    double d = 0, h = 0, Q = 0, Rg = 0;
    double Lload = 0, X = 0;           // µH and Ω: the resonating loading coil
    double Rrad = 0, Rs = 0, Rin = 0, eta = 0;
    double Lmatched = 0, Rmatched = 0, Lp = 0, Cmatch = 0;   // the matched design
    double pi = 0;                     // 4·arctan 1, formed by each results run
};
