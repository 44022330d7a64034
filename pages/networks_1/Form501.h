#pragma once
// 3.1b  The L matching network between a transmitter of output resistance
// Rπ and an antenna Rk + jXk at f: the low-pass (Command1) and the high-pass
// (Command2) design, the reactance and component value of the shunt and the
// series element beside a drawing of the network, and the winding of each
// element that comes out as a coil (coil 1: the shunt element, coil 2: the
// series element).
//
// The shunt element stands across the higher resistance: across the
// transmitter when Rπ > Rk, across the antenna when Rπ < Rk; with Rπ = Rk no
// shunt element is needed and only the series element remains, cancelling
// Xk. A series reactance of no size is a plain wire.
//
// Reached by name (the L-network page's button opens it, handing nothing
// over). Settings section "ATFormas501L", data files "*.dp501". The frame
// (network_page.h) does start-up, unload, the data files, the checks and
// the coil panels.

#include "pages/networks_1/network_page.h"

class Form501 final : public rf::UiPage<Form501, networks::NetworkPage> {
public:
    Form501();

    // Page values, in key order.
    enum Input { F, Rp, Rk, Xk, DP1, DP2, DSP1, DSP2 };

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4;     // f, Rπ, Rk, Xk
        rf::Label *Label15;                             // design title
        rf::Image *Image1, *Image6;                     // transmitter and antenna resistors
        rf::Image *Image8, *Image7;                     // antenna reactance: capacitor, coil
        rf::Line *Line38;                               // … or a plain wire
        networks::ElementPlace sourceShunt;             // Image2 / Image4
        rf::Line *Line6, *Line7;
        rf::Label *Label5, *Label16;                    // its reactance and value
        networks::ElementPlace antennaShunt;            // Image9 / Image10
        rf::Line *Line12, *Line13;
        rf::Label *Label7, *Label18;
        networks::ElementPlace series;                  // Image5 / Image3
        rf::Line *seriesWire;                           // the series element when X2 = 0
        rf::Label *Label6, *Label17;
        rf::Label *Label19, *Label37;                   // pitch legend, data-file name
        rf::CommandButton *Command1, *Command2;
    };

    void Text4_Change();
    void Command1_Click() { resultsPress(false); }
    void Command2_Click() { resultsPress(true); }

private:
    void build(rf::Form &f) override;
    void resultsPress(bool highPass);
    void Bima();
    void arrangeSourceSide();
    void arrangeAntennaSide();
    void arrangeSeriesOnly();
    void seriesAsWire(bool wire);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
