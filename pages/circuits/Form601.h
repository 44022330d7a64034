#pragma once
// The simplest wide-band tuner: a dipole leg or a monopole cut a little
// longer than λ/4, its inductive reactance cancelled by a motor-driven
// variable capacitor over ±7.5 % of the centre frequency.

#include "app/page.h"

class Form601 final : public rf::UiPage<Form601> {
public:
    Form601() : UiPage(QStringLiteral("Form601")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2;
        rf::Label *Label19, *Label21, *Label17, *Label9, *Label10, *Label11, *Label5, *Label4, *Label13, *Label14;
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, fmin = 0, fmax = 0, lambda = 0, h = 0;
    double cMonopole = 0, cMonopolePerM = 0, cDipole = 0, cDipolePerM = 0;
};
