#pragma once
// 1.3.7  Extended X-Q antenna, gain 4.5 dBd: a square of wire with sides of
// λ/2 · 0.976, broken by an insulator in the middle of its top side and fed
// in the middle of its bottom side through a quarter-wave open-wire section
// (λ/4 · 0.943) that leads to a tuner. From the frequency the page gives λ,
// the width and height, the section and the total wire. A second
// arrangement, a diamond on a mast, is drawn without values. Opened from the
// chapter 1.3 index; nothing is written into it.

#include "app/page.h"

class Form4 final : public rf::UiPage<Form4> {
public:
    Form4() : UiPage(QStringLiteral("Form4")) {}

    struct Ui {
        rf::Frame *Frame2;
        rf::TextBox *Text1;
        rf::Label *Label16, *Label15;            // "λ=", λ
        rf::Frame *Frame3;
        rf::Label *Label17;                      // total wire
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label5, *Label14;             // width
        rf::Label *Label6, *Label13;             // height
        rf::Label *Label7, *Label12;             // line section
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label18;
        rf::Label *Label8, *Label9, *Label10, *Label11;
        rf::Frame *Frame1;                       // tuner
        rf::Image *Image1;                       // transceiver
        rf::Frame *Frame4;                       // the diamond on a mast
        rf::Label *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label27, *Label28;
        rf::Label *Label26[2];
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void drawSquare(rf::Form &form);
    void drawDiamond(rf::Form &form, int firstLine);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, lambda = 0, width = 0, height = 0, section = 0;
};
