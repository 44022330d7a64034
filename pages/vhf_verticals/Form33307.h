#pragma once
// 1.2.23  A 5/8 λ vertical without a loading coil: the whip, fed at its
// base, passes up through a metal cup joined to it at the top and open at
// the bottom a small gap above the base; four radials slope down from the
// base. From the frequency and the whip diameter the page gives λ, the least
// inner diameter of the cup, the radials, the gap, the whip above the cup,
// the cup and the total height.

#include "app/page.h"

class Form33307 final : public rf::UiPage<Form33307> {
public:
    Form33307() : UiPage(QStringLiteral("Form33307")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame5, *Frame3, *Frame4;
        rf::TextBox *Text1, *Text2;
        rf::Label *Label7, *Label1, *Label4;     // λ, cup diameter, radial
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label2, *Label3, *Label8, *Label9;   // whip, cup, gap, total
        rf::Label *Label5, *Label6, *Label10, *Label11;
        rf::Shape *Shape1, *Shape2, *Shape3, *Shape4;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, d = 0, lambda = 0;
    double cupDiameter = 0, radial = 0, whip = 0, cup = 0, total = 0;
    static constexpr double kGap = 5;   // mm
};
