#pragma once
// 1.1.4  The short dipole with two loading coils of Form130, hung at the
// height Y above ground. Each half is taken as two line sections over
// ground: the inner one (length B, up to the coil) a shorted line, the outer
// one (length A − B) an open line, with the characteristic impedances of a
// wire of that length and diameter at the height Y. The coil cancels the
// difference of their reactances; winding, radiation resistance, coil loss,
// input resistance, efficiency and VSWR follow as on Form130.
//
// Nobody writes into this page: the chapter 1.1 index only shows it. It
// hands its last frequency with a 15 cm pipe to the current-balun page
// Form6005 (menu "Υπολογισμος BalUn").

#include "app/page.h"
#include "pages/dipoles/loaded_dipole_calc.h"

class Form140 final : public rf::Page, public loaded_dipole::PageOperations {
public:
    Form140() : Page(QStringLiteral("Form140")) {}

    struct Ui {
        rf::Image *Image1;                    // the dipole, A, B, coils, feed, Y
        rf::Label *Label9, *Label10;          // headings "ΔΕΔΟΜΕΝΑ", "ΑΠΟΤΕΛΕΣΜΑΤΑ"
        // Inputs and their captions.
        rf::Label *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
        rf::TextBox *Text1;                   // f, MHz
        rf::TextBox *Text2;                   // A, m
        rf::TextBox *Text3;                   // B, m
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
        rf::CommandButton *Command1;
    };
    Ui &ui()
    {
        load();
        return ui_;
    }

    // The frequency of the last press of the results button (MHz): what the
    // balun hand-off passes, whatever Text1 shows now.
    double frequency() const { return f_; }
    // The height Y as last read (m).
    double height() const { return Y_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Option1_Click();
    void Option2_Click();
    void mnuCurrentBalUnItem_Click();
    ResultLabels resultLabels() override;

    Ui ui_{};
    // Kept while the program runs.
    double f_ = 0;   // MHz
    double Y_ = 0;   // m
};
