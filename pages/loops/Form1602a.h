#pragma once
// 1.7.3  Low-noise multi-turn receiving loop tuned by a varactor diode: for
// a triangle, square, hexagon or octagon of N turns, side α and winding
// width β, the loop inductance and the capacitance the varactor must reach
// at the lowest operating frequency.
//
// Its activation brings the square back each time the page becomes the
// active page (computing when another shape was chosen) and puts the
// focus in Text1. A click on "Σπειρες Ν =" opens the line-impedance page
// for an open two-wire line (Form493::openFeedLine); a click on
// "Varactor diode" hands the current-balun page the frequency read by the
// last results press and a 15 cm former (Form6005::handIn).

#include "app/page.h"
#include "pages/loops/receiving_loop_calc.h"

class Form1602a final : public rf::UiPage<Form1602a> {
public:
    Form1602a() : UiPage(QStringLiteral("Form1602a")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4;    // loop, inductance, shape, data
        rf::Frame *Frame5, *Frame6, *Frame7, *Frame8;    // outlines: triangle, square, hexagon, octagon
        rf::Frame *Frame9;                               // the lowest frequency, inside the loop
        rf::OptionButton *Option1, *Option2, *Option3, *Option4;
        rf::TextBox *Text1, *Text2, *Text3, *Text4;      // N, α (cm), β (cm), f (MHz)
        rf::Label *Label11;                              // "Σπειρες Ν =" (opens Form493)
        rf::Label *Label9;                               // "Varactor diode" (opens Form6005)
        rf::Label *Label10, *Label24;                    // L, C
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1;                               // the loop and its tuning circuit
    };

    // The frequency kept from the last results press, MHz.
    double frequency() const { return f_; }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void chooseShape(int option);
    void Label11_Click();
    void Label9_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double N_ = 0, a_ = 0, b_ = 0, f_ = 3.7;
    receiving_loop::Shape k_{0, 0, 0, 0};
    double L_ = 0, C_ = 0;
};
