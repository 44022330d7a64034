#pragma once
// 1.1.7  Low-noise half-wave dipole made partly of coaxial cable (Bazooka),
// in three forms: single, double and triple. From the frequency and the
// velocity factor of the coax the page gives λ, λ/2, λ/4 and the five
// construction lengths A to E as one multi-line text beside a drawing of
// the chosen form. The options change only the drawing.
//
// Nobody writes into this page: the chapter 1.1 index only shows it, and it
// opens no other page. Unlike most pages it is not centred when it loads.

#include "app/page.h"

class Form33 final : public rf::UiPage<Form33> {
public:
    Form33() : UiPage(QStringLiteral("Form33")) {}

    struct Ui {
        rf::Frame *Frame2;                 // "Διδονται"
        rf::Frame *Frame3, *Frame4;        // around Text1 and Text2
        rf::TextBox *Text1;                // f, MHz
        rf::TextBox *Text2;                // velocity factor of the coax
        rf::Frame *Frame5;                 // "Μορφη κεραιας"
        rf::CommandButton *Command1, *Command2;
        rf::OptionButton *Option1, *Option2, *Option3;
        rf::Label *Label1;                 // the results, one multi-line text
        // The drawings, one visible at a time.
        rf::Frame *Frame1;                 // single Bazooka
        rf::Image *Image1;
        rf::Frame *Frame8;                 // double Bazooka: two constructions
        rf::Frame *Frame6, *Frame7;        // "Λυση 2", "Λυση 3"
        rf::Image *Image2, *Image3;
        rf::Frame *Frame10;                // triple Bazooka
        rf::Image *Image4;
        rf::Label *Label4;                 // why the third section
        // Always visible.
        rf::Label *Label2;                 // advantages over the plain dipole
        rf::Frame *Frame9;                 // "Διπολο με μονό Bazooka"
        rf::Label *Label3;                 // single against double
        rf::Image *Image5;                 // the third section on the feed line
        rf::Label *Label5;                 // the decimal point reads as a comma
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Inputs as last read (reset to 7.1 MHz and 0.66 by every load) and the
    // last results (m).
    double f = 0, vf = 0;
    double lambda = 0, A = 0, B = 0, C = 0, D = 0, E = 0;
};
