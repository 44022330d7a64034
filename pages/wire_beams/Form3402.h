#pragma once
// 1.4.3  Two-element X-beam: four equal tubular arms at right angles in a
// horizontal plane, two forming the driven element, two the director, and a
// wire tail at every arm tip running along the side of the square towards
// the other element. From f, the arm diameter and the small or large version
// the page gives the arms (corrected for their diameter against 25.4 mm),
// the tails, the element totals and the side of the square. The balun item,
// and a click on the balun of the drawing, hand the frequency last read to
// the current-balun page.

#include "app/page.h"

class Form3402 final : public rf::UiPage<Form3402> {
public:
    Form3402() : UiPage(QStringLiteral("Form3402")) {}

    struct Ui {
        rf::Frame *Frame10, *Frame3, *Frame9;
        rf::TextBox *Text1, *Text2;
        rf::Label *Label13;                   // "Διαμετρος (mm)"
        rf::OptionButton *Option1, *Option2;  // small, large
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label6;                    // arm length
        rf::Frame *Frame5, *Frame6, *Frame7, *Frame8;   // the four tails
        rf::Label *Label10, *Label4, *Label2, *Label8;  // their lengths
        rf::Label *Label11, *Label5, *Label3, *Label9;  // their conductor "1.5 mm2"
        rf::Frame *Frame4, *Frame11, *Frame12;
        rf::Label *Label7, *Label18, *Label29;          // director total, driven total, side
        rf::Label *Label24, *Label25, *Label19, *Label26;   // gain, front-to-back, "SWR=", SWR
        rf::Frame *Frame1, *Frame2;                     // balun, line
        rf::Label *Label1;                              // "Ζο=50Ω"
        rf::Label *Label27, *Label28, *Label30, *Label31;
    };

    double frequency() const { return f_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnuCurrentBalUnItem_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0, d_ = 0;   // MHz, mm: the values last read
};
