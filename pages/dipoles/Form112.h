#pragma once
// 1.1.10  Wide-band dipole: each leg is made of two parallel wires held apart
// by insulating rods, which widens the dipole's bandwidth to 13.3 % of its
// frequency. From the frequency alone the page gives the overall length,
// the gap at the centre, the spacing of the two wires of each leg and the
// lowest height above ground, all as fixed fractions of λ.
//
// Nobody writes into this page: the chapter 1.1 index only shows it. The
// page hands its frequency to the current-balun page Form6005 (menu
// "Υπολογισμος BalUn" or the "BalUn 1/1" label on the drawing).

#include "app/page.h"

class Form112 final : public rf::UiPage<Form112> {
public:
    Form112() : UiPage(QStringLiteral("Form112")) {}

    struct Ui {
        rf::Frame *Frame1;           // frequency
        rf::TextBox *Text1;          // f, MHz
        rf::Frame *Frame2;           // "BW (MHZ)=" inside Frame1
        rf::Label *Label11;          // bandwidth
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label1;           // overall length
        rf::Label *Label2;           // centre gap
        rf::Label *Label3, *Label4;  // wire spacing, left and right leg
        rf::Frame *Frame3;           // "Υψος  >="
        rf::Label *Label6;           // lowest height
        rf::Label *Label5;           // "BalUn 1/1": the balun hand-off
        rf::Label *Label7, *Label8, *Label9, *Label10;   // fixed captions
        rf::Image *Image1;           // transceiver
    };

    // The frequency of the last press of the results button (MHz).
    double frequency() const { return f; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnuCurrentBalUnItem_Click();
    void Label5_Click() { mnuCurrentBalUnItem_Click(); }

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0;                                             // MHz, reset by every load
    double overall = 0, gap = 0, height = 0, bandwidth = 0;   // last results
};
