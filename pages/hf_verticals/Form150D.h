#pragma once
// 1.2.21  Short helical HF vertical with a 50 Ω input, variable-pitch
// version: six equal sections whose pitch grows from close-wound at the top
// to 48 wire diameters at the bottom, tuned by a telescopic whip of λ/100.
// Opened only from Form150b; an open page only comes forward.

#include "app/page.h"
#include "pages/hf_verticals/helical_calc.h"

class Form150D final : public rf::UiPage<Form150D> {
public:
    Form150D() : UiPage(QStringLiteral("Form150D")) {}

    struct Ui {
        rf::Frame *Frame6, *Frame7, *Frame8;            // f, d1, d2
        rf::TextBox *Text1, *Text2, *Text3;
        rf::Frame *Frame10;
        rf::Label *Label18;                             // total wire
        rf::Label *Label7, *Label8;                     // whip, winding
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;   // sections
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5;
        rf::Label *Label10;                             // caption of N5
        rf::Label *Label11, *Label12, *Label13, *Label14, *Label15, *Label16;   // N1 … N6
        rf::TextBox *Text4;
        rf::Label *Label17, *Label9;                    // "Μαστιγιο πτυσσομενο", "50Ω"
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void drawAntenna(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; the start-up resets the inputs.
    double f = 0, d1 = 0, d2 = 0;                       // MHz, mm, mm
    hf_verticals::VariablePitchHelical last;            // λ, H, s, W, N1 … N6, wire
};
