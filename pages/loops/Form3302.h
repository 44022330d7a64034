#pragma once
// 1.3.2 b  Simple full-wave loops of vertical polarisation: a rectangle fed
// at the middle of a short vertical side (about 50 Ω) and a delta fed at a
// corner, drawn apex up and apex down (about 120 Ω), all three from the
// loop-length curve.
//
// Form3302a opens it without values (button "ΚΑΤΑΚΟΡΥΦΗΣ ΠΟΛΩΣΗΣ"). The menu
// "Υπολογισμος BalUn" hands the frequency last read by Command1 (also a
// refused one) and a 15 cm pipe to the current-balun page Form6005.

#include "app/page.h"

class Form3302 final : public rf::UiPage<Form3302> {
public:
    Form3302() : UiPage(QStringLiteral("Form3302")) {}

    struct Ui {
        rf::TextBox *Text1;                 // f, MHz
        rf::TextBox *Text2;                 // conductor diameter d, mm
        rf::Label *Label32;                 // λ
        rf::Label *Label1, *Label2;         // rectangle: short side A, long side B
        rf::Label *Label12;                 // rectangle: total wire length
        rf::Label *Label11;                 // A / 2, feed point to corner
        rf::Label *Label7, *Label13;        // apex-up delta: side, perimeter
        rf::Label *Label15, *Label18;       // apex-down delta: side, perimeter
        rf::Label *Label3;                  // the red note in the rectangle
        rf::CommandButton *Command1, *Command2;
    };

    // The loop-length curve, as Form3302a::Quad.
    double Quad(double f, double d) const;

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, d = 0;   // last read by Command1, also when refused
};
