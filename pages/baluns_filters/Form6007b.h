#pragma once
// 6.7  The 1:1 sleeve balun: a metal tube of inner diameter d3 slid over the
// outer insulation (d1 to d2) of the coaxial cable and joined to the braid at
// one end. Tube and braid form a λ/4 line filled with two layers (insulation
// ε1, gap ε2); the page gives the filling's permittivity, the line's
// velocity factor and the tube length h = vf·λ/4. Opened from the chapter 6
// index; it takes and gives no values.

#include "app/page.h"

class Form6007b final : public rf::UiPage<Form6007b> {
public:
    Form6007b() : UiPage(QStringLiteral("Form6007b")) {}

    struct Ui {
        rf::Frame *Frame1;                                  // "Δεδομένα"
        rf::Frame *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6; // f, d1, d2, d3, ε1, ε2
        rf::Frame *Frame8;                                  // cable type
        rf::OptionButton *Option1, *Option2, *Option4, *Option5, *Option3;
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label2;                                  // results heading
        rf::Label *Label1;                                  // the eight result lines
        rf::Image *Image1, *Image2, *Image3;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    // A cable of the list: its insulation diameters into the boxes.
    void chooseCable(double inner, double outer, bool compute);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0;                      // MHz
    double d1 = 0, d2 = 0, d3 = 0;     // mm
    double eps1 = 0, eps2 = 0;
    double lambda = 0, quarter = 0;    // m, cm
    double eps = 0, vf = 0, h = 0;     // h in cm
};
