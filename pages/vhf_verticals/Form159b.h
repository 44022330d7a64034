#pragma once
// 1.2.19  A repeater antenna of four folded dipoles on a support tube beside
// a tower, fed in phase through RG-59/U lines: the harness lengths for the
// cables' velocity factor and the fixed proportions of the folded dipole,
// its bracket and the spacing of the dipoles.

#include "app/page.h"

class Form159b final : public rf::UiPage<Form159b> {
public:
    Form159b() : UiPage(QStringLiteral("Form159b")) {}

    struct Ui {
        rf::Frame *Frame1;
        rf::Label *Label1, *Label2;
        rf::TextBox *Text1, *Text2;
        rf::CommandButton *Command1, *Command2;
        rf::Frame *Frame2, *Frame3;
        rf::Label *Label3, *Label4;                          // lines A…D, E and F
        rf::Image *Image1, *Image2;
        rf::Label *Label5, *Label6, *Label7, *Label8, *Label9; // folded dipole, bracket
        rf::Label *Label10, *Label11, *Label12, *Label13;      // spacings, bracket again
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, vf = 0, lambda = 0;
};
