#pragma once
// Velocity factor and characteristic impedance of an unknown line from two
// measurements with an antenna analyser: the lowest frequency f at which a
// piece M metres long, open at its far end, reads about 0 Ω (a quarter
// wave: Vf = M·f/75), and the resistance R that, at the far end, makes the
// analyser read SWR 1:1 (a quarter-wave transformer to 50 Ω: Zo = √(50·R)).

#include "app/page.h"

class Form42 final : public rf::UiPage<Form42> {
public:
    Form42() : UiPage(QStringLiteral("Form42")) {}

    struct Ui {
        rf::Frame *Frame1;
        rf::TextBox *Text1, *Text2, *Text3;   // M (m), f (MHz), R (Ω)
        rf::Label *Label1;                    // the two-line answer
        rf::PictureBox *Picture1, *Picture2, *Picture3;
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double M = 0, fz = 0, R = 0, Vf = 0, Zo = 0;   // fz: the frequency f of the 0 Ω reading
};
