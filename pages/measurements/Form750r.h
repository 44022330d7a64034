#pragma once
// 10.4a  Input resistance chart of a vertical monopole over perfect ground,
// with a calculator over it: from f, h (up to λ/4) and d the wavelength, the
// electrical height, h/d, the approximate impedance R + jX of the monopole,
// the shortening factor K and the resonant quarter-wave height ho.

#include "app/page.h"

class Form750r final : public rf::UiPage<Form750r> {
public:
    Form750r() : UiPage(QStringLiteral("Form750r")) {}

    struct Ui {
        rf::Image *Image1;                       // the resistance chart
        rf::Frame *Frame1;                       // the calculator
        rf::Frame *Frame2, *Frame3, *Frame4;     // f, h, d
        rf::TextBox *Text1, *Text2, *Text3;
        rf::Frame *Frame5, *Frame6, *Frame7;     // λ, λ/2, λ/4
        rf::Label *Label1, *Label5, *Label6;
        rf::Frame *Frame8, *Frame9;              // 360h/λ, h/d
        rf::Label *Label2, *Label3;
        rf::Label *Label28, *Label31;            // "Z=", "+j"
        rf::Label *Label29, *Label30;            // R, X
        rf::Frame *Frame10, *Frame11;            // K, ho
        rf::Label *Label7, *Label8;
        rf::Label *Label4;                       // the note on the dipole
        rf::CommandButton *Command1;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, h = 0, d = 0, lambda = 0, theta = 0, ratio = 0, K = 0, ho = 0;
};
