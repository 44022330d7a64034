#pragma once
// A 4:1 coaxial U-balun: a loop of 50 Ω cable half a wavelength long in the
// cable turns the unbalanced 50 Ω feeder into a balanced 200 Ω output. The
// frequency lives in the library's Freq (145 MHz at start-up).
//
// Callers (the trough page Form173) hand over a frequency:
//
//   auto &balun = rf::pages().get<Form173a>();
//   balun.ui().Text1->setText(rf::numText(f));   // MHz, a number with a point
//   balun.show();
//
// - Nothing else is written. The first write to a closed page loads it (f 145,
//   velocity factor 0.66) and replaces its frequency; an open page keeps the
//   velocity factor the user typed.
// - Showing activates the page, which computes the loop for the written
//   frequency with its own velocity factor, or gives its message.

#include "app/page.h"

class Form173a final : public rf::UiPage<Form173a> {
public:
    Form173a() : UiPage(QStringLiteral("Form173a")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2;
        rf::TextBox *Text1, *Text3;             // f (MHz), velocity factor
        rf::Label *Label7;                      // loop length
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1;                      // transceiver
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void drawBalun(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The velocity factor and the wavelength (cm) of the last run.
    double vf = 0, lamda = 0;
};
