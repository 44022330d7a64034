#pragma once
// Broadband match between two resistances R1 < R2 with an air-spaced
// two-wire line whose spacing grows from one end to the other: the centre
// spacings at both ends for the conductor diameter, and the shortest length
// (one wavelength at the lowest frequency). Opened by chapter-2 index entry
// 2.15 only.

#include "app/page.h"

class Form496 final : public rf::UiPage<Form496> {
public:
    Form496() : UiPage(QStringLiteral("Form496")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4;   // f (MHz), R1, R2 (Ω), d (mm)
        rf::Label *Label1, *Label2;                   // captions of f and R1
        rf::Label *Label3, *Label4, *Label5;          // a1, a2, length
        rf::Label *Label6;                            // note R1 < R2
        rf::Image *Image1;                            // the load resistor
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Working storage.
    double f_ = 0, r1_ = 0, r2_ = 0, d_ = 0, a1_ = 0, a2_ = 0, length_ = 0;
};
