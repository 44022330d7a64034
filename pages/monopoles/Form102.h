#pragma once
// 1.9.3  Monopoles of arbitrary length: for one frequency, the parts of the
// three networks that match a monopole worked against ground to a 50 Ω line
// (λ/4 and its odd multiples, λ/2 and its multiples, any length: a T), with
// the quarter- and half-wave lengths. Each part belongs to a fixed reactance
// at f. The coil labels hand their coil to the solenoid page Form11; the
// random-length network's C1 label hands f to the current-balun page.

#include "app/page.h"
#include "pages/monopoles/base_match_page.h"

class Form102 final : public rf::UiPage<Form102> {
public:
    Form102() : UiPage(QStringLiteral("Form102")) {}

    // Frame1, Text1, Command1, Command2 and the transceiver Image2.
    struct Ui : base_match::InputControls {
        rf::Image *Image1;   // the three networks
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    };

    void Command1_Click();
    void Command2_Click();

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void drawArrows(rf::Form &form);
    void ShowCurrentBalun();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, lambda = 0;
    double Lq = 0, Lh = 0, Lr = 0;          // µH
    double Cq = 0, Ch = 0, C1r = 0, C2r = 0; // pF
};
