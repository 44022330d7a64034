#pragma once
// Matching a resistive antenna to a line: 1) with a quarter-wave section of
// impedance √(Zo·Rk); 2) with two sections of equal electrical length, the
// one at the antenna of the transmitter line's impedance and the one at the
// transmitter of the antenna's (e.g. 50 Ω and 75 Ω cable). The two
// calculators share nothing but the page. Its menu bar holds one empty
// "Αρχειο" menu.
//
// ---- Caller interface --------------------------------------------------------
// Chapter-2 index entry 2.9 and the repeater-antenna pages Form159a and
// Form159b (a click on their Image1) only load and show the page:
//     rf::openPage("Form492");   // or rf::pages().get<Form492>().show()
// Nothing is written into it; its start-up writes the defaults and every
// activation recomputes both sections.
//
// The page itself hands off to Form493 (Form493::openToBuild): a click on
// Label10 (Zmatch), Label18 (Z1) or Label19 (Z2) asks for a line of that
// impedance, with the values of the last press of the section's results
// button (Label18 and Label19: Rk and Rtx as that press read them, even when
// a later check of the press failed).

#include "app/page.h"

class Form492 final : public rf::UiPage<Form492> {
public:
    Form492() : UiPage(QStringLiteral("Form492")) {}

    struct Ui {
        // section 1: quarter-wave line
        rf::Label *Label11;                                   // heading
        rf::TextBox *Text1, *Text2, *Text3, *Text4;           // f, Zo, vf, Rk
        rf::Label *Label2, *Label10, *Label1, *Label3;        // length, Zmatch, SWRk, SWRπ
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1, *Image3;                           // transmitter, antenna resistor
        // section 2: two line sections
        rf::Label *Label12, *Label21;                         // heading, drawing caption
        rf::TextBox *Text7, *Text5, *Text6, *Text8, *Text9;   // f, Rtx, Rk, vf1, vf2
        rf::Label *Label13, *Label14;                         // section lengths
        rf::Label *Label18, *Label19, *Label20;               // Z1, Z2, the transmitter's line
        rf::CommandButton *Command3, *Command4;
        rf::Image *Image2, *Image4;                           // transmitter, antenna resistor
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Label10_Click();
    void Label18_Click();
    void Label19_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Section 1.
    double f1_ = 0, zo_ = 0, vf_ = 0, rk1_ = 0, length1_ = 0, zmatch_ = 0;
    // Section 2.
    double f2_ = 0, rtx_ = 0, rk2_ = 0, vf1_ = 0, vf2_ = 0, lambda_ = 0, common_ = 0, lengthZ1_ = 0, lengthZ2_ = 0;
};
