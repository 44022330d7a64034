#pragma once
// 1.2.25  The discone: a disc of radial rods above a cone of rods, fed by a
// 50 Ω cable along the axis. Every dimension is a fixed fraction of the
// wavelength at the centre frequency; the page also gives the cone's angle
// and height and the working range f1 … f2.

#include "app/page.h"

class Form33309 final : public rf::UiPage<Form33309> {
public:
    Form33309() : UiPage(QStringLiteral("Form33309")) {}

    struct Ui {
        rf::Frame *Frame1;
        rf::Shape *Shape1;                       // the disc
        rf::Label *Label3, *Label5, *Label4, *Label2, *Label13, *Label12;
        rf::Label *Label1, *Label14, *Label6, *Label7;
        rf::Image *Image2;
        rf::Frame *Frame3, *Frame2, *Frame4;
        rf::Label *Label8, *Label9;
        rf::TextBox *Text1;
        rf::Label *Label10, *Label11, *Label15;
        rf::Image *Image1;
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label16;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, lambda = 0, disc = 0, base = 0, gap = 0, rods = 0;
    double f1 = 0, f2 = 0, tangent = 0, angle = 0, height = 0;
};
