#pragma once
// 7.2  Five-element Π low-pass filter C1 L1 C2 L2 C3 from the cut-off
// frequency, the terminating resistance Rin = Rout and a factor QL. The coil
// (L1 = L2) goes to the solenoid page Form11 from its value or its captions.

#include "app/page.h"

class Form7001 final : public rf::UiPage<Form7001> {
public:
    Form7001() : UiPage(QStringLiteral("Form7001")) {}

    struct Ui {
        rf::Image *Image1;
        rf::Label *Label1, *Label2, *Label9;                 // "fc(MHZ)=", "Rin(Ω)=Rout(Ω)=", "QL="
        rf::TextBox *Text1, *Text2, *Text3;                  // fc MHz, R Ω, QL
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label3, *Label5, *Label7;                 // " L1=L2=   ", "C1=C3=", "C2="
        rf::Label *Label4, *Label6, *Label8;                 // L1 = L2 µH, C1 = C3 pF, C2 pF
        rf::Label *Label10;                                  // "fc" on the response sketch
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    // The value and both caption labels hand the coil (L1 = L2) to Form11.
    void Label1_Click();
    void Label3_Click();
    void Label4_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double fc = 0, R = 0, QL = 0;
    double L1 = 0, L2 = 0, C1 = 0, C3 = 0, C2 = 0;   // last successful computation
};
