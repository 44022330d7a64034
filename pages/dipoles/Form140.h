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

class Form140 final : public rf::UiPage<Form140>, public loaded_dipole::PageOperations {
public:
    Form140() : UiPage(QStringLiteral("Form140")), PageOperations(ui_) {}

    // Image1 shows the dipole, A, B, the coils, the feed point and Y.
    struct Ui : loaded_dipole::layout::Controls {
        // Inputs and their captions.
        rf::Label *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
        rf::TextBox *Text1;                   // f, MHz
        rf::TextBox *Text2;                   // A, m
        rf::TextBox *Text3;                   // B, m
        rf::TextBox *Text4;                   // antenna wire diameter d, mm
        rf::TextBox *Text5;                   // height Y above ground, m
        rf::TextBox *Text6;                   // coil former diameter D, cm
        rf::TextBox *Text7;                   // coil wire diameter dw, mm
    };

    // The height Y as last read (m); frequency() is the page operations'.
    double height() const { return Y_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double Y_ = 0;   // m, kept while the program runs
};
