#pragma once
// 3.2  T network between a transmitter of resistance Rπ and an antenna
// Rk + jXk at f for a prescribed phase shift φ (0 < |φ| < 180°): a positive
// design phase gives series coils and a shunt capacitor (low-pass), a
// negative one series capacitors and a shunt coil; the high-pass option
// reverses the sign typed. The arrangement (standard, non-standard, L) only
// chooses the Q shown and the relation of φ to the L network's phase.
// With Rπ = Rk one series element in arm 1 cancels Xk. The coil pictures
// hand their coils to Form11; the button "1" opens the circuit-Q T page
// Form512. Opened from the chapter 3 index.

#include "app/page.h"
#include "pages/networks_2/t_network_page.h"

class Form513 final : public rf::UiPage<Form513> {
public:
    Form513() : UiPage(QStringLiteral("Form513")) {}

    struct Ui : t_network::TPage {   // drawing, Text1 … Text4, Text5
        rf::Frame *Frame5, *Frame6;
        rf::Label *Label20, *Label21;   // "Δωστε φ", "φ="
        rf::OptionButton *Option1, *Option2;            // high-pass, low-pass
        rf::OptionButton *Option4, *Option5, *Option3;  // standard, non-standard, L
        rf::CommandButton *Command1, *Command2, *Command5;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Text4_Change();
    void arrangementClick(phase_network::Arrangement a);
    void QualityFactor(double N);
    void TDesign(bool stepUp, double N);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs: the inputs as last read (phi in degrees,
    // then in radians with the design's sign), the resistance ratio and the
    // elements of the last design.
    double f = 0, Rp = 0, Rk = 0, Xk = 0, phi = 0, Ro = 0, Q = 0, df = 0;
    phase_network::ElementValues values;
};
