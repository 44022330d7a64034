#pragma once
// 6.6  The 4:1 balun of a half-wave loop of coaxial cable bent into a U,
// feeding a folded dipole of 200 Ω from a 50 Ω cable (VHF, UHF, SHF). From
// the frequency, the element diameter and the cable's velocity factor it
// gives the folded dipole's length, the spacing of its two conductors and
// the length of the U loop. Opened from the chapter 6 index (6.6) and the
// chapter 5 index (5.10); it takes and gives no values. It sets the shared
// Freq at its start-up and at every computation.

#include "app/page.h"

class Form6006 final : public rf::UiPage<Form6006> {
public:
    Form6006() : UiPage(QStringLiteral("Form6006")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3;
        rf::TextBox *Text1, *Text2, *Text3;      // f, element diameter, vf
        rf::Label *Label4;                       // "Συντελ.βραχυνσης RG...="
        rf::Label *Label2, *Label3, *Label7;     // L, S, U loop
        rf::Label *Label1, *Label5, *Label6;     // drawing texts
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1;                       // the transceiver
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double d = 0, vf = 0;                        // mm, velocity factor (f is in Freq)
    double lambda = 0, x = 0, ratio = 0;         // cm, d/λ, L/λ
    double L = 0, S = 0, loop = 0;               // cm
};
