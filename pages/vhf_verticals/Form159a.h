#pragma once
// 1.2.18  A repeater antenna of four vertical dipoles spaced one wavelength
// apart, fed in phase through a 75 Ω harness, with an extra piece of line in
// front of each dipole (L, 2L, 3L, 4L) so that the main lobe tilts by α below
// the horizon towards the town under the mountain.
//
// The extra pieces give a phase step of 360°·sin α between neighbouring
// dipoles, the step that turns the beam of dipoles spaced λ by α; angles of
// 90° and above are refused.

#include "app/page.h"

class Form159a final : public rf::UiPage<Form159a> {
public:
    Form159a() : UiPage(QStringLiteral("Form159a")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3;
        rf::TextBox *Text1, *Text2, *Text3;
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1, *Image2, *Image3;
        rf::Label *Label1, *Label2, *Label3, *Label4;    // 3/4 λ lines
        rf::Label *Label5, *Label6;                      // 5/4 λ lines
        rf::Label *Label7, *Label8, *Label9, *Label10;   // L, 2L, 3L, 4L
        rf::Label *Label11, *Label12, *Label13;          // spacings
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, vf = 0, alpha = 0, lambda = 0, deltaL = 0;
};
