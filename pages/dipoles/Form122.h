#pragma once
// 1.1.23  Half-wave dipole strung above a horizontal reflector wire that is
// itself strung low (3 m) above the ground: for sites whose ground conducts
// poorly (rock, sand), where even a horizontal dipole loses much power in
// the ground. From the frequency the page gives λ and λ/4, the dipole and
// its halves, the reflector, the spacing of the two wires and the heights
// of both above the ground. Nobody writes into this page; it opens no other.

#include "app/page.h"

class Form122 final : public rf::UiPage<Form122> {
public:
    Form122() : UiPage(QStringLiteral("Form122")) {}

    struct Ui {
        rf::Frame *Frame1;                 // frequency with λ and λ/4
        rf::TextBox *Text1;                // f, MHz
        rf::Label *Label8, *Label11;       // "λ=" and λ
        rf::Label *Label9, *Label20;       // "λ/4=" and λ/4
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label1;                 // dipole
        rf::Label *Label2, *Label3;        // its left and right halves
        rf::Label *Label4;                 // reflector
        rf::Label *Label5;                 // spacing dipole – reflector
        rf::Label *Label6;                 // reflector height
        rf::Label *Label7;                 // dipole height
        // Captions of the drawing and the four notes.
        rf::Label *Label10, *Label12, *Label13, *Label14, *Label15, *Label16;
        rf::Label *Label17, *Label18, *Label19, *Label21;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0;   // MHz, reset by every load
    double lambda = 0, quarter = 0, dipole = 0, reflector = 0, spacing = 0, reflectorHeight = 0, dipoleHeight = 0;
};
