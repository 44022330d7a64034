#pragma once
// 1.4.12  Low-cost Yagi on a wooden boom with a half-folded driven element:
// eleven fixed designs for 144.3, 432, 435 and 1296 MHz, chosen by a band
// option and a count option of that band's own group (each band keeps its
// count). The 432, 435 and 1296 MHz designs are held in inches (all but the
// reflector) and shown in centimetres.

#include "app/page.h"

#include <array>

class Form171Jyagi final : public rf::UiPage<Form171Jyagi> {
public:
    Form171Jyagi() : UiPage(QStringLiteral("Form171Jyagi")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame8;
        rf::Frame *Frame2, *Frame3, *Frame4, *Frame6, *Frame9, *Frame5, *Frame7;
        std::array<rf::OptionButton *, 16> Option{};   // Option[1] … Option[15]
        rf::Label *Label1, *Label2;
        rf::CommandButton *Command1;
        rf::Image *Image1, *Image2, *Image3;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void bandClick(rf::Frame *countFrame);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The fields of the design last shown (cm, mm, dBd).
    double A = 0, m1 = 0, m2 = 0, m3 = 0, m4 = 0, m5 = 0, s0 = 0, d = 0, dk = 0, gain = 0;
    std::array<double, 9> k{}, s{};
};
