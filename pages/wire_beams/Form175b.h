#pragma once
// 1.4.10b  Directional arrays of Hentenna loops: a two-element and a
// three-element design side by side, every dimension a fixed fraction of
// the wavelength, rounded to centimetres and written as plain numbers under
// the two drawings. The menu-bar item hands the frequency last read to the
// one-element Hentenna page Form3301.

#include "app/page.h"

class Form175b final : public rf::UiPage<Form175b> {
public:
    Form175b() : UiPage(QStringLiteral("Form175b")) {}

    struct Ui {
        rf::Frame *Frame5;                  // "Συχνοτητα f(MHZ)="
        rf::TextBox *Text1;
        rf::Label *Label32, *Label31;       // "λ=", λ
        rf::CommandButton *Command1, *Command2;
        rf::Frame *Frame2, *Frame3;         // the two designs
        rf::Image *Image1, *Image2;
        rf::Label *Label19, *Label20;       // two elements: elements 1, 2
        rf::Label *Label13, *Label14, *Label15;   // three elements: elements 1, 2, 3
        rf::Label *Label25;                 // note
    };

    double frequency() const { return f_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnu1elItem_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0;   // MHz, the value last read (also a refused one)
};
