#pragma once
// 1.1.17  Horizontal folded dipole of 300 Ω or 450 Ω twin line, mounted low
// (0.05 λ) so that it radiates at high angles: short-range work on 160, 80
// and 40 m. From a frequency below 8 MHz the page gives the length and the
// height. Nobody writes into this page; it opens no other page.

#include "app/page.h"

class Form132 final : public rf::UiPage<Form132> {
public:
    Form132() : UiPage(QStringLiteral("Form132")) {}

    struct Ui {
        rf::Frame *Frame1;       // frequency
        rf::TextBox *Text1;      // f, MHz
        rf::CommandButton *Command1, *Command2;
        rf::Frame *Frame2;       // "Μηκος="
        rf::Label *Label1;       // length
        rf::Frame *Frame3;       // "Υψος="
        rf::Label *Label2;       // height
        rf::Label *Label3;       // "RG... 50Ω"
        rf::Label *Label4;       // the construction caption
        rf::Image *Image1;       // transceiver
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0;                    // MHz, reset by every load
    double length = 0, height = 0;   // m, last results
};
