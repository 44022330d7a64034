#pragma once
// RF suppression on a long ground lead: why a long lead AB brings RF into
// the shack, three remedies, and for remedy a) (the lead replaced by RG8
// with a capacitor at its upper end) the RF voltage across that capacitor
// from the power, the frequency and the capacitance.

#include "app/page.h"

class Form44a final : public rf::UiPage<Form44a> {
public:
    Form44a() : UiPage(QStringLiteral("Form44a")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4;
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label1, *Label2, *Label3;
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
        rf::Image *Image1, *Image2;
        rf::PictureBox *Picture1;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, P = 0, C = 0;   // MHz, W, nF
    double Xc = 0, U = 0;         // Ω, V
};
