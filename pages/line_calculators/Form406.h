#pragma once
// 2.6  An antenna fed from a transmitter through a line of another
// impedance (typically 50 Ω antenna, 50 Ω transmitter, 75 Ω line). The line
// is lossy with the complex impedance R0 − jX0; the page gives the
// electrical length, the SWR at both ends, the input impedance R1 + jX1 the
// transmitter sees, its mismatch loss, the line's matched, added and total
// loss and the power at the antenna. The length is typed, set with the
// scroll bar (100 steps per metre, or 1000 with the fine steps), or set to
// λ/2 or λ/4 on the line; the results always use the length rounded to the
// bar's step, as Text2 shows it.

#include "app/page.h"
#include "pages/line_calculators/line_loss_page.h"
#include "pages/line_calculators/lossy_line.h"

class Form406 final : public rf::UiPage<Form406> {
public:
    Form406() : UiPage(QStringLiteral("Form406")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
        rf::ScrollBar *HScroll1;
        rf::OptionButton *Option1, *Option2, *Option3;
        rf::CheckBox *Check1, *Check2;
        rf::Label *Label1, *Label11, *Label12, *Label16, *Label17, *Label18, *Label8;
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void HScroll1_Change();
    void Text2_LostFocus();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Check1_Click();
    void Check2_Click();
    // λ/2 or λ/4 on the line from f and vf of the last computation.
    void lineFraction(double fraction, rf::Label *shown, rf::Label *cleared);
    // A length in range onto the bar, rounded to its step, and computed.
    void applyLength(double length);
    bool lengthOk(double length);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    line_loss_page::FeedInputs in_;   // f, d, Zo, vf, a100, R2, X2, Zg and Pg
    int lengthScale_ = 100;              // bar steps per metre
    bool gammaShown_ = false, fineSteps_ = false;
    lossy_line::LineQuantities line_;
    double X0 = 0, A = 0, Lt = 0, Lad = 0;
    double gamma2_ = 0, gamma1_ = 0, VSWR2 = 0, VSWR1 = 0;
    double R1 = 0, X1 = 0, Lg = 0, L = 0, Pk = 0, gammaG_ = 0, VSWRg = 0;
};
