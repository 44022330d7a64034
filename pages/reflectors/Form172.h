#pragma once
// 1.6.9  A half-wave dipole in front of a plane reflector of parallel rods,
// and one inside a corner reflector of 90° or 60°: every dimension from the
// wavelength, the dipole from the resonant half-wave length, the dipole and
// rod diameters by band (6 mm below 450 MHz, 2.5 mm from 450 MHz on), the
// rod counts rounded half to even.

#include "app/page.h"

class Form172 final : public rf::UiPage<Form172> {
public:
    Form172() : UiPage(QStringLiteral("Form172")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8;
        rf::TextBox *Text1;
        rf::OptionButton *Option1, *Option2;        // 90°, 60°
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label23;                          // λ
        // plane reflector: width, rod length, feed distance, spacing, rod
        // and dipole diameters, dipole length, rod count
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label21, *Label7;
        // corner reflector: rod length, side, apex to dipole, spacing, rod
        // diameter, dipole length and diameter, rod count
        rf::Label *Label12, *Label9, *Label8, *Label10, *Label11, *Label15, *Label16, *Label19;
        rf::Label *Label26;                          // the note on sheet or mesh
        rf::Image *Image1, *Image2;                  // mesh corner reflector, transceiver
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void drawPlane(rf::Form &form);
    void drawCorner(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs.
    double f = 0, lamda = 0, s = 0;              // MHz, cm, cm
    double dipoleD = 0, rodD = 0, Ld = 0;        // mm, mm, cm
    double a = 0, b = 0, c = 0;                  // cm: rod length, width, distance
    int16_t n = 0;                               // rods
};
