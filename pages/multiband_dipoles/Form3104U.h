#pragma once
// 1.1.24  General-coverage dipole (3.5 to 30 MHz) fed by an open line and
// tuned at the line's lower end by a balanced tuner. With L the dipole, H
// the line and vf its velocity factor, L + H / vf equals one of four
// preferred totals T; from a given L the page computes H, from a given H it
// computes L (mode options Option6, Option7), and shows the halves of L.
//
// Opened by the chapter 1.1 index only. Opens its tuner page Form3104T
// (Frame5, menu "TUNER") and its radiation page Form3104VDiagramma; neither
// receives a value.

#include "app/page.h"
#include "pages/multiband_dipoles/open_line_page.h"

class Form3104U final : public rf::UiPage<Form3104U> {
public:
    Form3104U() : UiPage(QStringLiteral("Form3104U")) {}

    struct Ui {
        rf::Frame *Frame1;                       // "Μηκος διπολου L(m) ="
        rf::TextBox *Text1;                      // L (mode L)
        rf::Label *Label1;                       // computed L (mode H)
        openline::LineTypes lineTypes;           // Frame2, Label5, Text2 (vf), Frame3, Option1 … Option5
        rf::Frame *Frame4;                       // "Μηκος γραμμης H(m) ="
        rf::TextBox *Text3;                      // H (mode H)
        rf::Label *Label4;                       // computed H (mode L)
        rf::CommandButton *Command1, *Command2;  // compute, clear
        rf::Frame *Frame6;                       // "Επιλεξτε τι γνωριζετε"
        rf::OptionButton *Option6, *Option7;     // L given, H given
        rf::Frame *Frame7;                       // "Προτιμητεα ολικα μηκη L+H ="
        std::array<rf::OptionButton *, 4> totals;   // Option8 … Option11: 34.6, 40.5, 54, 64.8 m
        rf::Label *Label3, *Label2;              // left and right half
        rf::Label *Label6, *Label7, *Label8;     // wire on each half and on the line
        rf::Label *Label9, *Label10;             // "10cm", "αποσταση αγωγων"
        rf::Frame *Frame5;                       // "         TUNER"
        rf::Frame *Frame8;                       // "SWR   W"
        rf::Image *Image1;                       // transceiver
        rf::TextBox *Text4;                      // the remarks
    };

    // The page's values (vf, L and H in m) as the last press left them.
    double velocityFactor() const { return vf; }
    double dipole() const { return L; }
    double line() const { return H; }

private:
    void build(rf::Form &form) override;
    void drawAntenna(rf::Form &form);
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Option6_Click();
    void Option7_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double vf = 0, L = 0, H = 0;
};
