#pragma once
// 3.20  A 50 Ω transmitter feeds a 50 Ω antenna through a 75 Ω line of any
// length: two sections of 29.34 electrical degrees at each end of the line
// (75 Ω, then 50 Ω on the transmitter's side; 50 Ω, then 75 Ω on the
// antenna's side). From the frequency and the velocity factors of the two
// cables the page gives the wavelength and the length of each section.
//
// Nobody writes into this page: the chapter 3 index only shows it.

#include "app/page.h"

class Form20 final : public rf::UiPage<Form20> {
public:
    Form20() : UiPage(QStringLiteral("Form20")) {}

    struct Ui {
        rf::Frame *Frame2;                       // the inputs
        rf::Frame *Frame3, *Frame5, *Frame6;
        rf::TextBox *Text1, *Text2, *Text3;      // f (MHz), vf1 (50 Ω), vf2 (75 Ω)
        rf::Frame *Frame4;
        rf::Label *Label5;                       // λ
        rf::CommandButton *Command1, *Command2;  // compute, clear
        rf::Frame *Frame1;                       // the drawing
        rf::Image *Image1;
        rf::Label *Label6;                       // "~": the source
        rf::Label *Label1, *Label3, *Label4, *Label2;   // L75, L50, L50, L75 from left to right
        rf::TextBox *Text4;                      // the note
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, vf1 = 0, vf2 = 0;            // as last read, refused values too
    double lambda = 0, L50 = 0, L75 = 0;       // last completed press
};
