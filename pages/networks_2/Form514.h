#pragma once
// 3.3  The Π network with a prescribed phase shift φ between a transmitter
// of resistance Rπ and an antenna Rk + jXk at f: low-pass (series coil) for
// a positive design phase, high-pass (series capacitor) for a negative one
// (the high-pass option negates the entered φ). The antenna is taken as
// Rp ∥ Xp; the antenna-side shunt element combines with Xp. The arrangement
// (standard, non-standard, L) chooses the Q shown and the relation of φ to
// the L network's phase. Equal resistances leave one series element that
// cancels Xk; Rp = Rπ with Rk ≠ Rπ leaves only Xp to cancel, across the
// antenna side. Coils go to Form11; "1" opens Form503.

#include "app/page.h"
#include "pages/networks_2/phase_network.h"

class Form514 final : public rf::UiPage<Form514> {
public:
    Form514() : UiPage(QStringLiteral("Form514")) {}

    struct Ui : phase_network::ShuntSeriesShunt {
        rf::Frame *Frame5, *Frame6;                           // phase (purple), arrangement
        rf::Label *Label21;                                   // "φ="
        rf::TextBox *Text5;
        rf::OptionButton *Option2, *Option1;                  // low-pass, high-pass
        rf::OptionButton *Option4, *Option5, *Option3;        // standard, non-standard, L
        rf::Label *Label20, *Label16, *Label17, *Label8, *Label9, *Label18, *Label19;
        rf::CommandButton *Command1, *Command2, *Command3;
    };

    void Command1_Click();
    void Command2_Click() { phase_network::clearValues(ui_.net); }
    void Command3_Click();
    void Option1_Click() { Command1_Click(); }
    void Option2_Click() { Command1_Click(); }
    void Option3_Click() { arrangementClick(phase_network::Arrangement::L); }
    void Option4_Click() { arrangementClick(phase_network::Arrangement::Standard); }
    void Option5_Click() { arrangementClick(phase_network::Arrangement::NonStandard); }
    void Text4_Change();
    void Image9_Click() { phase_network::coilLink(el_.L[0]); }
    void Image10_Click() { phase_network::coilLink(el_.L[1]); }
    void Image3_Click() { phase_network::coilLink(el_.L[2]); }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void arrangementClick(phase_network::Arrangement a);
    void QualityFactor(double f, double N, double phi);
    void ElementDisplay(double f, const std::array<double, 3> &X);
    void XpOnly(double f);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Page values: the last inputs (φ in degrees as read, then radians with
    // the design's sign), the antenna as Rp ∥ Xp, the ratio, L phase, Q and
    // Δf, the elements.
    phase_network::AntennaInputs in_;
    double phi_ = 0, Rp_ = 0, Xp_ = 0, N_ = 0, phiL_ = 0, Q_ = 0, df_ = 0;
    phase_network::ElementValues el_;
};
