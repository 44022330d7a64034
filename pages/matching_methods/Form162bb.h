#pragma once
// 5.1.β  Approximate gamma match of a quarter-wave vertical monopole over
// ground on a 50 Ω line: from the frequency and the monopole's diameter,
// λ, the monopole height h (half the library's resonant half-wave element),
// the rod length h/5, the spacing h/35, the rod diameter d/3 and the series
// capacitor (8 pF per metre of λ).
//
// Opened only by the approximate gamma page Form162b (menu " Γ για
// μονοπολο"), which writes nothing into it.

#include "app/page.h"

class Form162bb final : public rf::UiPage<Form162bb> {
public:
    Form162bb() : UiPage(QStringLiteral("Form162bb")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4;   // f, d, dγ, S
        rf::TextBox *Text1, *Text2;                      // f (MHz), d (mm)
        rf::Label *Label1;                               // "λ="
        rf::Label *Label2;                               // λ
        rf::Label *Label3, *Label4, *Label6;             // h, rod length, C (on the drawing)
        rf::Label *Label7, *Label8;                      // dγ, S
        rf::Label *Label5, *Label9;                      // drawing captions
        rf::Image *Image1;                               // transceiver
        rf::CommandButton *Command1, *Command2;
    };

    // The values of the last press.
    double frequency() const { return f_; }
    double diameter() const { return d_; }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0, d_ = 0;
    double lambda_ = 0, h_ = 0;
};
