#pragma once
// 2.2  A source of peak voltage Vg and internal resistance Zg feeds an
// antenna R2 + jX2 through a line (Zo, vf, loss, length d), in four matching
// cases chosen by an option: the line's electrical length, the reflection
// and SWR at both ends, the input impedance R1 + jX1, the matched, added and
// total line loss, and the power P2 that the source delivers into the line
// (and so, on the lossless line the page is meant for, into the antenna).

#include "app/page.h"
#include "pages/line_calculators/line_loss_page.h"
#include "pages/line_calculators/lossy_line.h"

class Form402 final : public rf::UiPage<Form402> {
public:
    Form402() : UiPage(QStringLiteral("Form402")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text10;
        rf::OptionButton *Option1, *Option2, *Option3, *Option4;
        rf::Label *Label1, *Label11, *Label14, *Label8;
        rf::CommandButton *Command5, *Command2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command5_Click();
    void Command2_Click();
    // Option1 … Option4: the case's Zg, Zo, R2 and X2 into the boxes, then
    // the results.
    void chooseCase(int option);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    line_loss_page::FeedInputs in_;   // f, d, Zo, vf, a100, R2, X2, Zg and Vg
    lossy_line::LineQuantities line_;
    double A = 0, Lt = 0, Lad = 0;
    double gamma2_ = 0, gamma1_ = 0, VSWR2 = 0, VSWR1 = 0, P2 = 0;
    double R1 = 0, X1 = 0;
};
