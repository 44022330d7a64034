#pragma once
// 3.1  The L network with its resulting phase: a transmitter of resistance
// Rπ matched to an antenna Rk + jXk at f, high-pass (series capacitor,
// shunt coil) or low-pass (series coil, shunt capacitor). The shunt element
// stands on the side of the higher resistance; the page shows the phase,
// Q and bandwidth of the network, the three positions' reactances and the
// elements, and hands a coil to Form11. Equal resistances leave one series
// element that cancels Xk. The "1" buttons open Form503 (seen) and Form501
// (behind the frequency frame, reached with Tab).

#include "app/page.h"
#include "pages/networks_2/phase_network.h"

class Form515 final : public rf::UiPage<Form515> {
public:
    Form515() : UiPage(QStringLiteral("Form515")) {}

    struct Ui : phase_network::ShuntSeriesShunt {
        rf::Frame *Frame5;                                    // "Φαση φ(μοιρες)="
        rf::OptionButton *Option1, *Option2;                  // high-pass, low-pass
        rf::Label *Label21, *Label17, *Label8, *Label9, *Label18, *Label19;
        rf::CommandButton *Command1, *Command2, *Command3, *Command5;
    };

    void Command1_Click();
    void Command2_Click() { phase_network::clearValues(ui_.net); }
    void Command3_Click();
    void Command5_Click();
    void Option1_Click() { Command1_Click(); }
    void Option2_Click() { Command1_Click(); }
    void Text4_Change();
    void Image9_Click() { phase_network::coilLink(el_.L[0]); }
    void Image10_Click() { phase_network::coilLink(el_.L[1]); }
    void Image3_Click() { phase_network::coilLink(el_.L[2]); }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void QualityFactor(double f, double n, double phi);
    void ElementDisplay(double f, const std::array<double, 3> &X);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Page values: the last inputs, the antenna as Rp ∥ Xp, the ratio, phase
    // and Q of the last design, its elements.
    phase_network::AntennaInputs in_;
    double Rp_ = 0, Xp_ = 0, n_ = 0, phi_ = 0, Q_ = 0;
    phase_network::ElementValues el_;
};
