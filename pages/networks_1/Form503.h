#pragma once
// 3.3 b  The Π matching network between a transmitter of output resistance
// Rπ and an antenna Rk + jXk at f for a chosen loaded Q, in four
// arrangements (Π1 low-pass, Π2 high-pass, Π3, Π4; one button each):
// element 1 across the transmitter side, element 2 in series, element 3
// across the antenna side. The antenna is taken as Rpar in parallel with
// Xpar; element 3 with Xpar makes the shunt reactance the loaded Q asks
// for. Coil n of the panels belongs to element n; element 2 of no
// reactance (Π3, Π4 with Rπ = Rpar) is a plain wire.
//
// Reached by name (the Π-network pages' buttons open it, handing nothing
// over). Settings section "ATFormas503PI", data files "*.dp503".

#include "pages/networks_1/network_drawing.h"
#include "pages/networks_1/networks_calc.h"

class Form503 final : public rf::UiPage<Form503, networks::NetworkPage> {
public:
    Form503();

    // Page values, in key order.
    enum Input { F, Rp, Rk, Xk, DP1, DP2, DP3, DSP1, DSP2, DSP3, Q };

    struct Ui {
        networks::Ends ends;                                  // Text1 … Text4 and the end pictures
        rf::TextBox *Text9;                                   // Q
        rf::Label *Label15, *Label50, *Label58, *Label56;     // title, Qc, Qk, data-file name
        networks::ElementPlace element1, element2, element3;
        rf::Line *X2Wire;                                     // element 2 of no reactance
        rf::Label *Label5, *Label6, *Label7;                  // reactances
        rf::Label *Label16, *Label17, *Label18;               // element values
        rf::CommandButton *Command1, *Command2, *Command3, *Command4;
    };

    void Text4_Change();
    void Text6_KeyPress(int &keyAscii);
    void Command1_Click() { resultsPress(networks::PiVariant::Pi1); }
    void Command2_Click() { resultsPress(networks::PiVariant::Pi2); }
    void Command3_Click() { resultsPress(networks::PiVariant::Pi3); }
    void Command4_Click() { resultsPress(networks::PiVariant::Pi4); }

    // Turns the three reactances into element values, pictures, coil panels
    // and windings (coils 1 and 2 on the diameters given, coil 3 on the
    // page's own).
    void Apotelesmata(double f, double X1, double X2, double X3, double d1, double ds1, double d2, double ds2);

private:
    void build(rf::Form &f) override;
    void resultsPress(networks::PiVariant v);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
