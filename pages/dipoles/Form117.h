#pragma once
// 1.1.21  The extended double Zepp: 2 × 0.64 λ fed at the centre by an open
// line of any length through a tuner, with two smaller relatives drawn
// beside it: the end-fed λ/2 Zepp with its λ/4 matching section, and the
// 2 × λ/2 centre-fed Zepp.
//
// Nobody writes into this page: the chapter 1.1 index only shows it. A
// click on the right leg's length (Label5) opens the picture page of the
// 1:1 toroid balun Form6001, writing nothing into it.

#include "app/page.h"
#include "pages/dipoles/dipole_page.h"

class Form117 final : public rf::UiPage<Form117> {
public:
    Form117() : UiPage(QStringLiteral("Form117")) {}

    // Frame1 "Συχνοτητα f(MHZ)=" with Text1, Command1 and Command2 come from
    // the frequency panel.
    struct Ui : dipoles::FrequencyPanel {
        rf::Label *Label2;            // "λ="
        rf::Label *Label3;            // λ
        rf::Label *Label4, *Label5;   // 0.64 λ, left and right leg (Label5 opens Form6001)
        rf::Label *Label8;            // 1.28 λ overall
        rf::Frame *Frame2;            // "H Ζeppelin λ/2 απολαβης 0dbd"
        rf::Label *Label9;            // λ/2 radiator
        rf::Label *Label10;           // λ/4 matching section
        rf::Frame *Frame3;            // "H Ζeppelin  2x λ/2 απολαβης 1.6dbd"
        rf::Label *Label13, *Label14; // λ/2, left and right half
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
    double f = 0;   // MHz, reset by every load
    double leg = 0; // last result (m)
};
