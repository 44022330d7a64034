#pragma once
// 10.11  Coil inductance with a frequency meter: the coil closes the tank of
// a Colpitts oscillator with C1, C2 and C in series; from the frequency read
// on the meter the page gives L. The first opening in a run shows the
// example's result; later openings wait for a press.

#include "app/page.h"

#include <cstdint>

class Form21 final : public rf::UiPage<Form21> {
public:
    Form21() : UiPage(QStringLiteral("Form21")) {}

    struct Ui {
        rf::Frame *Frame1;                       // picture and description
        rf::Image *Image1;                       // the oscillator
        rf::TextBox *Text5;                      // how it works, how to use it
        rf::Frame *Frame2;                       // inputs, result and buttons
        rf::Label *Label2, *Label3, *Label4, *Label5, *Label6;
        rf::TextBox *Text1, *Text2, *Text3, *Text4;
        rf::Label *Label1;                       // L
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    bool pressedAtFirstOpening_ = false;         // the example's press, once per run
    double C1 = 0;
    int16_t C2 = 0;
    double C = 0, f = 0, Cs = 0, omega = 0, L = 0;
};
