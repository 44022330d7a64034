#pragma once
// 1.1.3  Short centre-fed dipole in free space, each half A shorter than a
// quarter wave, brought to resonance by two equal loading coils at the
// distance B from the feed point. From the frequency, A, B and the wire
// diameter the page gives the reactance and inductance of each coil, its
// single-layer winding on a former of given diameter with a given wire and
// pitch, then the radiation resistance, the input resistance with the coil
// losses, the efficiency and the VSWR on a 50 Ω line.
//
// Nobody writes into this page: the chapter 1.1 index only shows it. It
// opens the table-based loaded-dipole page Form130b (button "Μια
// διαφορετικη παρουσιαση") and hands its last frequency with a 15 cm pipe to
// the current-balun page Form6005 (menu "Υπολογισμος BalUn").

#include "app/page.h"
#include "pages/dipoles/loaded_dipole_calc.h"

class Form130 final : public rf::Page, public loaded_dipole::PageOperations {
public:
    Form130() : Page(QStringLiteral("Form130")) {}

    struct Ui {
        rf::Image *Image1;                    // the dipole, A, B, coils, feed
        rf::Label *Label9, *Label10;          // headings "ΔΕΔΟΜΕΝΑ", "ΑΠΟΤΕΛΕΣΜΑΤΑ"
        // Inputs and their captions.
        rf::Label *Label11, *Label12, *Label13, *Label14, *Label15, *Label16;
        rf::TextBox *Text1;                   // f, MHz
        rf::TextBox *Text2;                   // A, m
        rf::TextBox *Text3;                   // B, m
        rf::TextBox *Text4;                   // antenna wire diameter d, mm
        rf::TextBox *Text5;                   // coil former diameter D, cm
        rf::TextBox *Text6;                   // coil wire diameter dw, mm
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
        rf::CommandButton *Command1, *Command4;
    };
    Ui &ui()
    {
        load();
        return ui_;
    }

    // The coil reactance of the page's computation (public like the other
    // page operations, which come from PageOperations).
    double FNXP(double f, double a, double b, double d) const { return loaded_dipole::FNXP(f, a, b, d); }

    // The frequency of the last press of the results button (MHz): what the
    // balun hand-off passes, whatever Text1 shows now.
    double frequency() const { return f_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command4_Click();
    void Option1_Click();
    void Option2_Click();
    void mnuCurrentBalUnItem_Click();
    ResultLabels resultLabels() override;

    Ui ui_{};
    double f_ = 0;   // MHz, kept while the program runs
};
