#pragma once
// 1.1.14  Multiband dipole with loading coils for 80/40/20/10 m: a fixed
// design for 3.78, 7.05, 14.2 and 28.6 MHz with three pairs of coils. The
// page computes nothing itself: it shows the dimensioned design, and a click
// on a coil (on either half, or from the menu) hands that coil to the
// solenoid page Form11, which computes its winding. The balun menu hands
// 3.78 MHz and a 15 cm pipe to the current-balun page Form6005.
// Nobody writes into this page.

#include "app/page.h"

#include <array>

class Form131 final : public rf::UiPage<Form131> {
public:
    Form131() : UiPage(QStringLiteral("Form131")) {}

    struct Ui {
        // The coil labels: L1, L2, L3 on the left half, L3, L2, L1 on the right.
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
        std::array<rf::Image *, 6> Image1;   // coil symbols, left to right
        rf::Image *Image2;                   // transceiver
        rf::TextBox *Text1;                  // tuning order
    };

private:
    void build(rf::Form &form) override;
    void Label1_Click();   // L1, also Label4 and the menu
    void Label2_Click();   // L2, also Label5 and the menu
    void Label3_Click();   // L3, also Label6 and the menu
    void mnuCurrentBalUnItem_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
