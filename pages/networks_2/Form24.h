#pragma once
// 3.21  Quarter-wave transformer: a section of line of impedance Z1 and
// velocity factor vf, λ/4 long at f0, between a feed line Z0 and an antenna
// of resistance Rk. Besides Z1 and the length the page gives the band in
// which the standing-wave ratio on the feed line stays at or below VSWR1,
// and the standing-wave ratio on the section itself, all in one text.
//
// Nobody writes into this page: the chapter 3 index only shows it. Its
// start-up computes; activating it again computes nothing.

#include "app/page.h"

class Form24 final : public rf::UiPage<Form24> {
public:
    Form24() : UiPage(QStringLiteral("Form24")) {}

    struct Ui {
        rf::Frame *Given;                        // Frame1(0) "Δίδονται:"
        rf::Label *Label2, *Label4, *Label5, *Label6, *Label8;   // Label8 is Label8(0)
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;      // f0, Z0, vf, Rk, VSWR1
        rf::CommandButton *Command1, *Command2;  // compute, clear
        rf::Frame *Sought;                       // Frame1(1) "Ζητούνται:"
        rf::Label *Label1;                       // the result text
        rf::Image *Image1, *Image2;              // transceiver, the line and its section
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f0 = 0, Z0 = 0, vf = 0, Rk = 0, VSWR1 = 0;   // as last read, refused values too
    double L = 0, Z1 = 0, rho = 0, delta = 0, f1 = 0, f2 = 0, VSWR2 = 0;   // last completed press
};
