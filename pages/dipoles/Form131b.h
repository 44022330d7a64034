#pragma once
// 1.1.16  Broadband two-wire dipole for 3 to 30 MHz (SWR below 2.5:1, so a
// tuner is needed): a fixed design with a 16 µH coil in parallel with a
// 330 Ω resistor in each half. The page computes nothing itself; a click on
// either "16μΗ" label hands the coil to the solenoid page Form11.
// Nobody writes into this page.

#include "app/page.h"

#include <array>

class Form131b final : public rf::UiPage<Form131b> {
public:
    Form131b() : UiPage(QStringLiteral("Form131b")) {}

    struct Ui {
        rf::Label *Label10, *Label12;        // "16μΗ", left and right half
        std::array<rf::Image *, 4> Image1;   // coil ∥ resistor: left top, left bottom, right top, right bottom
        rf::Image *Image2;                   // measured SWR against frequency
    };

private:
    void build(rf::Form &form) override;
    void Label10_Click();   // also Label12

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
