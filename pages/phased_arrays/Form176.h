#pragma once
// 1.5.1  Lazy-H: two horizontal wires one wavelength long, each of two
// collinear half-wave halves, stacked 0.48 λ apart with the lower one λ/4
// above ground, fed at their centres by an open two-wire line with a half
// twist midway; the line goes on below the lower wire as a shorted λ/4 stub,
// and the 50 Ω coax meets the stub through a balun at a point found by
// sliding it up and down. From the frequency the page gives the wavelength,
// the wire and half-wire lengths, the spacings, heights and the stub.
//
// Hand-offs (menu "BalUn / Γραμμη", or a click on the drawing):
//   "BulUn" / item 1: Form6005::handIn(f, "15"): the frequency of the last
//                     computation (3.75 before any, also a refused one);
//   the open line / item 2: Form493::openFeedLine(): 1.5 mm wires 120 mm
//                     apart, whatever the frequency.

#include "app/page.h"

class Form176 final : public rf::UiPage<Form176> {
public:
    Form176() : UiPage(QStringLiteral("Form176")) {}

    struct Ui {
        rf::Frame *Frame1;
        rf::TextBox *Text1;                              // f, MHz
        rf::CommandButton *Command1, *Command2;          // compute, clear
        rf::Frame *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5;   // in their frames
        rf::Label *Label15, *Label16, *Label17, *Label18;        // on the drawing
        rf::Label *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14;
        rf::Label *Label19, *Label20;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnuCurrentBalUnItem_Click();
    void mnuLineItem_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0;            // page frequency, MHz (kept when refused)
    double lambda_ = 0;       // wavelength, m
    double spacing_ = 0;      // 0.48125 λ between the wires
    double quarter_ = 0;      // λ/4: lower wire height and stub
};
