#pragma once
// 1.1.20  Dipole for small spaces: each leg ABΓ runs from the centre A on a
// mast down to a point B, tied out with a rope, and bends back to its end
// Γ, tied to the foot of the mast. AB is 2/3 and BΓ 1/3 of the leg, and the
// leg is 0.906 λ / 4 of wire.
//
// Nobody writes into this page: the chapter 1.1 index only shows it. The
// label "Με ή χωρις BalUn 1:1" opens the picture page of the 1:1 toroid
// balun Form6001, writing nothing into it.

#include "app/page.h"
#include "pages/dipoles/dipole_page.h"

class Form116 final : public rf::UiPage<Form116> {
public:
    Form116() : UiPage(QStringLiteral("Form116")) {}

    // Frame1 "Συχνοτητα f(MHZ)=" with Text1, Command1 and Command2 come from
    // the frequency panel.
    struct Ui : dipoles::FrequencyPanel {
        rf::Label *Label21;           // "λ="
        rf::Label *Label22;           // λ
        rf::Label *Label6, *Label7;   // AB, left and right leg
        rf::Label *Label8, *Label9;   // BΓ, left and right leg
        rf::Label *Label5;            // "Με ή χωρις BalUn 1:1": opens Form6001
        rf::Image *Image1;            // transceiver
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Label5_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0;             // MHz, reset by every load
    double AB = 0, BG = 0;    // last results (m)
};
