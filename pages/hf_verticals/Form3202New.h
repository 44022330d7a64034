#pragma once
// 1.2.4  Mobile whip with a loading coil along it: a lower section H1, d1
// and an upper section H2, d2 with the coil between them. From the
// frequency, the sections, the cable impedance, the coil Q and the ground
// loss the page gives λ, λ/100, where the coil counts as sitting (middle or
// base), the loading inductance, the radiation resistance, the whip's
// efficiency and that of a λ/4 monopole over the same ground; it sizes the
// base matching to the cable: a shunt coil, a shunt capacitor, or a tuner.
//
// Opened from the chapter 1.2 index; nobody writes into it. It hands the
// loading coil (Image1, Label1, menu "Σπειρες πηνιου φορτισεως") and the
// matching coil (Image3, Label3, menu "Σπειρες πηνιου προσαρμογης") to the
// solenoid page Form11 as the captions show them, on a 5 cm former with
// 1 mm wire, close wound.

#include "app/page.h"
#include "pages/hf_verticals/loaded_whip_page.h"

class Form3202New final : public rf::UiPage<Form3202New> {
public:
    Form3202New() : UiPage(QStringLiteral("Form3202New")) {}

    struct Ui : loaded_whip::CommonUi {
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text8;
        rf::Label *Label5;    // λ
        rf::Label *Label4;    // λ/100 in cm
        rf::Label *Label6;    // coil position
        rf::Label *Label8;    // radiation resistance
        rf::Label *Label2;    // efficiency of the whip
        rf::Label *Label11;   // efficiency of a λ/4 monopole
        rf::Label *Label9, *Label10;
    };

    // The page's loading-coil formulas (see loaded_vertical_calc.h).
    double Zkat(double h, double d) const;
    double FX1(double Z, double h, double lamda) const;   // Z·tan θ
    double FX2(double Z, double h, double lamda) const;   // Z/tan θ
    double L(double f, double H1, double d1, double H2, double d2) const;   // µH; sets Lamda
    double RradKatwL(double lamda, double h) const;
    double RradMesiL(double lamda, double H1, double H2) const;

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Image1_Click();
    void Image3_Click();
    void mnuNmItem_Click();

    // The matching steps; false when the match does not exist (D < 0).
    bool coilMatching();
    bool capacitorMatching();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values, kept for the life of the program.
    double d1 = 0, H1 = 0, d2 = 0, H2 = 0, Q = 0, Rg = 0;
    double Lload = 0;          // µH, resonating loading coil
    double XL = 0, XLb = 0;    // Ω, its reactance and the same referred to the base
    double theta1 = 0;         // rad, electrical height of the coil
    double Rrad = 0, Rs = 0, Rin = 0, eta = 0;
    double Lmatched = 0, Lp = 0, Cmatch = 0;   // µH, µH, pF: the matched design
    double pi = 0;             // 4·arctan 1, formed by each results run
};
