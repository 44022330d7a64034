#pragma once
// 3.9  The LyCxCyLx network: a resistance Rp brought down to a smaller Rk
// by two L sections in cascade (shunt coil X4, series capacitor X1, shunt
// capacitor X3, series coil X2). No Q input: Rp/Rk alone fixes the four
// elements. Coil panel 1 winds X4's coil, panel 2 X2's; panel 3 is kept
// (read, checked, stored) but hidden by every design.
// The frame (network_page.h) does start-up, unload, the data files, the
// checks and the coil panels.

#include "pages/networks_1/network_page.h"

class Form509 final : public rf::UiPage<Form509, networks::NetworkPage> {
public:
    Form509();

    // Page values, in key order.
    enum Input { F, Rp, Rk, DP1, DP2, DP3, DSP1, DSP2, DSP3 };

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3;   // f, Rp, Rk
        rf::Label *Label15, *Label2;           // design title, data-file name
        rf::Image *Image1, *Image6;            // Rp and antenna resistors
        networks::ElementPlace X1, X2, X3, X4;
        rf::Label *Label5, *Label16;           // X1 and its capacitance
        rf::Label *Label6, *Label17;           // X2 and its inductance
        rf::Label *Label7, *Label18;           // X3 and its capacitance
        rf::Label *Label49, *Label50;          // X4 and its inductance
        rf::CommandButton *Command1;
    };

    void Command1_Click();

private:
    void build(rf::Form &f) override;
    void ypologismos();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
