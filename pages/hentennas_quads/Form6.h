#pragma once
// 1.3.9  The simple Hentenna (3 dBd) and the same frame with two straight
// reflectors (7 dBd), from one frequency and one conductor diameter: the
// lengths of the numbered segments (1,7,6 the horizontals, 3,5 the upper
// long sides, 2,4 the lower sides, 8,9 the reflectors, 10,11 their
// spacings), λ, λ/d and the Hentenna factor k of the upper long sides.
//
// Nobody writes into this page: the chapter 1.3 index only shows it. A
// click on the balun photograph Image2 hands the frequency last read, a
// 7 cm former and the RG58 cable to the current-balun page Form6005.

#include "app/page.h"

class Form6 final : public rf::UiPage<Form6> {
public:
    Form6() : UiPage(QStringLiteral("Form6")) {}

    struct Ui {
        rf::Frame *Frame5, *Frame1;
        rf::TextBox *Text1, *Text2;          // f (MHz), d (mm)
        rf::Label *Label32, *Label1;         // "λ=", λ
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label4, *Label5;          // λ/d, k
        rf::Label *Label2, *Label3;          // text blocks 1 and 2
        rf::Image *Image1, *Image3, *Image4; // the two drawings, the photograph
        rf::Image *Image2;                   // the balun photograph (hand-off)
    };

    double frequency() const { return f; }
    double diameter() const { return d; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Image2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, d = 0;   // last read, kept even when refused
};
