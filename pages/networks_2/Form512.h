#pragma once
// 3.2c  T network between a transmitter of resistance Rπ and an antenna
// Rk + jXk at f for a chosen circuit Q: high-pass (series capacitors, shunt
// coil) or low-pass (series coils, shunt capacitor). Arm 2, on the antenna
// side, is Q·Rk and takes up Xk. When Rπ > Rk the page shows the least
// usable Q, Qk, and refuses a Q that does not exceed it; with Rπ = Rk one
// series element in arm 1 cancels Xk. The coil pictures hand their coils to
// Form11; the button "1" opens the T designer Form502. Opened only by the
// button "1" of Form513.

#include "app/page.h"
#include "pages/networks_2/t_network_page.h"

class Form512 final : public rf::UiPage<Form512> {
public:
    Form512() : UiPage(QStringLiteral("Form512")) {}

    struct Ui : t_network::TPage {   // drawing, Text1 … Text4, Text5 (Q)
        rf::Frame *Frame5;
        rf::OptionButton *Option1, *Option2;   // high-pass, low-pass
        rf::Label *Label8, *Label9;            // "Qk>=" / "Qk=" / "", Qk
        rf::CommandButton *Command1, *Command2, *Command3;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text4_Change();
    void TDesign();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs: the inputs as last read, Qk and the
    // elements of the last design.
    double f = 0, Rp = 0, Rk = 0, Xk = 0, Q = 0, Qk = 0;
    phase_network::ElementValues values;
};
