#pragma once
// 27.  A half-wave wire fed at one end through two sections of coaxial
// cable: from the frequency, the cable's velocity factor and its impedance
// (50 Ω or 75 Ω) the wire length A and the section lengths B and C, with
// B + C = λ/4 · vf. Opened by entry 27 of the wire antenna catalogue, which
// writes nothing into it; every activation recomputes from the boxes.

#include "app/page.h"

class Form180_26 final : public rf::UiPage<Form180_26> {
public:
    Form180_26() : UiPage(QStringLiteral("Form180_26")) {}

    struct Ui {
        rf::Frame *Frame1;          // frequency
        rf::TextBox *Text1;         // f, MHz
        rf::Frame *Frame2;          // the coaxial lines
        rf::OptionButton *Option1;  // 50 Ω
        rf::OptionButton *Option2;  // 75 Ω
        rf::Frame *Frame3;          // velocity factor
        rf::TextBox *Text2;         // vf
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label1;          // results
        rf::Image *Image1;          // construction drawing
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, vf = 0;        // MHz, velocity factor
    double A = 0, B = 0, C = 0;  // m
};
