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

class Form141 final : public rf::UiPage<Form141>, public loaded_dipole::PageOperations {
public:
    Form141() : UiPage(QStringLiteral("Form141")), PageOperations(ui_) {}

    // Image1 shows the dipole, A, f1, f2, the coils, the feed point and Y.
    struct Ui : loaded_dipole::layout::Controls {
        rf::Label *Label3, *Label4;           // B on the drawing, left and right half
        // Inputs and their captions, in the page's order: Text1, Text3,
        // Text2, Text4 … Text7.
        rf::Label *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
        rf::TextBox *Text1;                   // f1, MHz
        rf::TextBox *Text3;                   // f2, MHz
        rf::Label *Label18;                   // the mark ">f1" beside f2
        rf::TextBox *Text2;                   // A, m
        rf::TextBox *Text4;                   // antenna wire diameter d, mm
        rf::TextBox *Text5;                   // height Y above ground, m
        rf::TextBox *Text6;                   // coil former diameter D, cm
        rf::TextBox *Text7;                   // coil wire diameter dw, mm
        rf::CommandButton *Command2;          // clears the results
    };

    // frequency() (the page operations') is f1. f2 (MHz), λ2 (m) and the height Y (m) as last read or computed.
    double frequency2() const { return f2_; }
    double lamda2() const { return lamda2_; }
    double height() const { return Y_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs.
    double f2_ = 0;       // MHz
    double lamda2_ = 0;   // m
    double Y_ = 0;        // m
};
