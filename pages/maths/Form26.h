#pragma once
// 11.2  Complex impedances: an impedance in polar form with its admittance,
// and two impedances in series or in parallel.

#include "app/page.h"

class Form26 final : public rf::UiPage<Form26> {
public:
    Form26() : UiPage(QStringLiteral("Form26")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
        rf::Label *Label4, *Label6, *Label8, *Label9, *Label10, *Label11;
        rf::Label *Label24, *Label23, *Label7, *Label12, *Label22, *Label21, *Label20, *Label19, *Label13, *Label14,
            *Label15, *Label16;
        rf::Frame *Frame1_4;
        rf::OptionButton *Option1, *Option2;
        rf::CommandButton *Command1, *Command2, *Command7, *Command8;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command7_Click();
    void Command8_Click();
    void Option1_Click();
    void Option2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double R = 0, X = 0, R1 = 0, X1 = 0, R2 = 0, X2 = 0, Ro = 0, Xo = 0;
};
