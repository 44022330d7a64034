#pragma once
// The power-transformer designer: from the core cross-section, flux density
// and mains frequency the power, efficiency, regulation, turns, currents and
// wire diameters of a mains transformer; from the secondary voltage, the
// diode drop and the allowed ripple the DC voltage, current and power of a
// bridge rectifier with a smoothing capacitor and the capacitance it needs.
// Typing the cross-section or the frequency previews the power at once.

#include "app/page.h"
#include "pages/transformers/transformer_curves.h"

class Form1300 final : public rf::UiPage<Form1300> {
public:
    Form1300() : UiPage(QStringLiteral("Form1300")) {}

    struct Ui {
        rf::Image *Image1;
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9, *Frame10,
            *Frame11, *Frame12, *Frame13, *Frame14, *Frame15, *Frame16, *Frame17, *Frame18, *Frame19, *Frame20,
            *Frame21, *Frame22, *Frame23, *Frame24, *Frame25, *Frame26;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
        rf::OptionButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
        rf::Line *Line31, *Line32;
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
            *Label12, *Label13, *Label14, *Label16, *Label17;
        rf::CommandButton *Command1, *Command2;
    };

    // The efficiency and regulation curves (transformer_curves.h).
    static double ApodosiTr(double P) { return transformers::ApodosiTr(P); }
    static double u2(double P) { return transformers::u2(P); }

private:
    void build(rf::Form &form) override;
    void buildInputs(rf::Form &form);
    void buildOptions(rf::Form &form);
    void buildResults(rf::Form &form);
    void buildRectifier(rf::Form &form);
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Text1_Change();
    void Text3_Change();
    void Option3_Click();   // either type button: "Οχι", then the results
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    // J of the selected transformer type at the power P (A/mm²); false when
    // no type is selected. P is passed on to Log10V, which may rewrite it.
    bool typeCurrentDensity(double &J);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page values: they last until the program ends.
    double A = 0, B = 0, f = 0, U1 = 0, U2 = 0, J = 0, r = 0, Vd = 0;
    double k = 0;                                     // stacking factor of the laminations
    double P = 0, n = 0, N1 = 0, regulation = 0, U2noLoad = 0, N2 = 0, eta = 0, I1 = 0, I2 = 0;
    double d1 = 0, d2 = 0, Vdc = 0, Idc = 0, R = 0, Pdc = 0, C = 0;
};
