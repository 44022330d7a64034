#pragma once
// 1.9.6  The field regions of an antenna: from f and the antenna's largest
// dimension D, the wavelength, the reach r1 = λ/2π of the reactive near
// field and the distance r2 = 2D²/λ where the far field begins. The
// frequency is typed or set on the scroll bar; every bar move recomputes.

#include "app/page.h"

class Form3a final : public rf::UiPage<Form3a> {
public:
    Form3a() : UiPage(QStringLiteral("Form3a")) {}

    struct Ui {
        rf::ScrollBar *hsbF;
        rf::TextBox *Text1, *Text2;   // f (MHz), D (m)
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
        rf::Frame *Frame1, *Frame8;
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1;
    };

    // The bar's frequency from its position.
    void Initialize();
    void CalculateRegions();
    void Command2_Click();

private:
    void build(rf::Form &f) override;
    void Form_Load() override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, D = 0, lambda = 0, r1 = 0, r2 = 0;
    double barF = 0;   // MHz, the scroll bar's frequency
};
