#pragma once
// 1.1.25  Single-band one-wavelength wire: about 0.951 λ of wire between two
// insulators, fed a quarter of its length from one end through a 1:1 balun
// and a 50 Ω coaxial cable of any length.
//
// Nobody writes into this page: the chapter 1.1 index only shows it, and it
// opens no other page (the "BalUn 1/1" caption on the drawing is not a link).

#include "app/page.h"

class Form3106 final : public rf::UiPage<Form3106> {
public:
    Form3106() : UiPage(QStringLiteral("Form3106")) {}

    struct Ui {
        rf::Frame *Frame1;     // "Συχνοτητα Υπολογισμου MHZ"
        rf::TextBox *Text1;    // f, MHz
        rf::Frame *Frame2;     // "Μηκος κυματος λ(m)="
        rf::Label *Label4;     // λ
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label1;     // L, the whole wire
        rf::Label *Label2;     // 3·L/4, feed point to the far end
        rf::Label *Label3;     // L/4, feed point to the near end
        rf::Label *Label5;     // "BalUn 1/1"
        rf::Label *Label8;     // "Ζο=50Ω" with its tool tip
        rf::Label *Label10;    // notes on the antenna
        rf::Image *Image1;     // transceiver
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0;      // MHz, reset by every load
    double wire = 0;   // last result (m)
};
