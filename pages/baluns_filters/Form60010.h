#pragma once
// 6.10  Coax-line baluns: the 1:1 balun of two branches of the same cable,
// vf·λ/4 and vf·3λ/4 long, and the vf·λ/4 section of two cables in
// parallel that matches 12.5 Ω (1:4) or 28 Ω (1:1.8) to 50 Ω. From the
// frequency and the velocity factor the page gives the wavelength and the
// two line lengths. Opened from the chapter 6 index; it takes and gives no
// values. It computes at load and on request only, not on activation.

#include "app/page.h"

#include <array>

class Form60010 final : public rf::UiPage<Form60010> {
public:
    Form60010() : UiPage(QStringLiteral("Form60010")) {}

    struct Ui {
        rf::Frame *Frame1;                       // "Διδονται:"
        std::array<rf::Frame *, 2> Frame3;       // (0) frequency, (1) the arrow
        rf::Frame *Frame2;                       // velocity factor
        rf::TextBox *Text1, *Text2;              // f, vf
        rf::Frame *Frame4;                       // "Αποτελέσματα"
        rf::Label *Label1;                       // the six result lines
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1, *Image2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Frame3_Click(int index);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, vf = 0;                        // MHz, velocity factor
    double lambda = 0, L1 = 0, L3 = 0;           // m
};
