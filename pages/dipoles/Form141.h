#pragma once
// 1.1.18  Horizontal dipole at the height Y above ground working on two
// frequencies f1 < f2 with two loading coils. The wire from the feed point
// to each coil is a quarter wave at f2 shortened by 5 %, which puts the
// coils at B = 0.95 · λ2 / 4 from the centre and makes the inner part a
// half-wave dipole at f2; the coils are sized so that the whole half-length
// A resonates at f1, from the line-section model over ground of Form141
// evaluated at f1. Winding, radiation resistance, coil loss, input
// resistance, efficiency and VSWR at f1 follow as on Form130.
//
// Nobody writes into this page: the chapter 1.1 index only shows it. It
// hands its last f1 with a 15 cm pipe to the current-balun page Form6005
// (menu "ΒalUn").

#include "app/page.h"
#include "pages/dipoles/loaded_dipole_calc.h"

class Form141 final : public rf::Page, public loaded_dipole::PageOperations {
public:
    Form141() : Page(QStringLiteral("Form141")) {}

    struct Ui {
        rf::Image *Image1;                    // the dipole, A, f1, f2, coils, feed, Y
        rf::Label *Label3, *Label4;           // B on the drawing, left and right half
        rf::Label *Label9, *Label10;          // headings "ΔΕΔΟΜΕΝΑ", "ΑΠΟΤΕΛΕΣΜΑΤΑ"
        // Inputs and their captions.
        rf::Label *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
        // In the page's order: Text1, Text3, Text2, Text4 … Text7.
        rf::TextBox *Text1;                   // f1, MHz
        rf::TextBox *Text3;                   // f2, MHz
        rf::Label *Label18;                   // the mark ">f1" beside f2
        rf::TextBox *Text2;                   // A, m
        rf::TextBox *Text4;                   // antenna wire diameter d, mm
        rf::TextBox *Text5;                   // height Y above ground, m
        rf::TextBox *Text6;                   // coil former diameter D, cm
        rf::TextBox *Text7;                   // coil wire diameter dw, mm
        rf::Frame *Frame1;                    // winding pitch
        rf::Label *Label8;                    // what p = 1 and p = 2 mean
        rf::OptionButton *Option1, *Option2;  // p = 1, p = 2
        // Results and their captions.
        rf::Label *Label21, *Label22, *Label23, *Label24, *Label25, *Label26, *Label27, *Label28;
        rf::Label *Label29;                   // L of each coil, µH
        rf::Label *Label30;                   // turns N
        rf::Label *Label31;                   // winding length, cm
        rf::Label *Label32;                   // wire length, m
        rf::Label *Label33;                   // radiation resistance, Ω
        rf::Label *Label34;                   // input resistance, Ω
        rf::Label *Label35;                   // VSWR on 50 Ω
        rf::Label *Label36;                   // efficiency, %
        rf::CommandButton *Command1, *Command2;
    };
    Ui &ui()
    {
        load();
        return ui_;
    }

    // The f1 of the last press of the results button (MHz): what the balun
    // hand-off passes, whatever Text1 shows now.
    double frequency() const { return f_; }
    // f2 (MHz), λ2 (m) and the height Y (m) as last read or computed.
    double frequency2() const { return f2_; }
    double lamda2() const { return lamda2_; }
    double height() const { return Y_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void mnuCurrentBalUnItem_Click();
    ResultLabels resultLabels() override;

    Ui ui_{};
    // Kept while the program runs.
    double f_ = 0;        // f1, MHz
    double f2_ = 0;       // MHz
    double lamda2_ = 0;   // m
    double Y_ = 0;        // m
};
