#pragma once
// 3.2b  The T matching network between a transmitter of output resistance
// Rπ and an antenna Rk + jXk at f for a chosen loaded Q: the series arm X2
// on the transmitter side, the series arm X3 on the antenna side and the
// shunt arm X1 at their junction. T1 (Command1) takes the positive root of
// the design, T2 (Command2) the negative one, which makes its
// transmitter-side arm a capacitor. Each arm is a capacitor or a coil by the
// sign of its reactance (the antenna-side arm a plain wire when X3 = 0);
// coil n of the panels belongs to arm n.
//
// Q must exceed the minimum Qc that the resistance ratio asks for, on
// either side of Rπ = Rk; with Rπ = Rk a press changes only the title.
//
// Reached by name (the T-network page's button opens it, handing nothing
// over). Settings section "ATFormas502T", data files "*.dp502".

#include "pages/networks_1/network_drawing.h"
#include "pages/networks_1/networks_calc.h"

class Form502 final : public rf::UiPage<Form502, networks::NetworkPage> {
public:
    Form502();

    // Page values, in key order.
    enum Input { F, Rp, Rk, Xk, DP1, DP2, DP3, DSP1, DSP2, DSP3, Q };

    struct Ui {
        networks::Ends ends;                        // Text1 … Text4 and the end pictures
        rf::TextBox *Text9;                         // Q
        rf::Label *Label15, *Label50, *Label56;     // title, Qc, data-file name
        networks::ElementPlace arm1, arm2, arm3;    // shunt, transmitter side, antenna side
        rf::Line *X3Wire;                           // arm 3 when X3 = 0
        rf::Label *Label5, *Label6, *Label7;        // reactances
        rf::Label *Label16, *Label17, *Label18;     // component values
        rf::CommandButton *Command1, *Command2;
    };

    void Text4_Change();
    void Command1_Click() { resultsPress(false); }
    void Command2_Click() { resultsPress(true); }

private:
    void build(rf::Form &f) override;
    void resultsPress(bool t2);
    void Stoixeia(const networks::TReactances &x);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
