#pragma once
// 1.2.44  A vertical wire collinear of k half-wave sections (1 to 20) joined
// by k − 1 phasing coils and fed at the bottom by a quarter-wave J section
// with a sliding 50 Ω tap. From the frequency, k, the conductor diameter and
// the coil former and wire diameters it writes the wavelength and gain, the
// dimensions with the total height and the coil data, beside fixed
// construction notes. Computes at opening; not centred.

#include "app/page.h"

#include <cstdint>

class Form32 final : public rf::UiPage<Form32> {
public:
    Form32() : UiPage(QStringLiteral("Form32")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3;
        rf::Image *Image1;
        rf::Frame *Frame4, *Frame8, *Frame5, *Frame6, *Frame7;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label1, *Label2, *Label3;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; M lives in the library's ShowValue1.
    double f = 0, dk = 0, dt = 0, ds = 0;
    int16_t k = 0;
    double lambda = 0, G = 0, K = 0, R = 0, Rk = 0, J = 0, h = 0, xx = 0, Y = 0, Ms = 0, N = 0;
};
