#pragma once
// 3.16  Tapped tank with a capacitive divider: R1 at the coil's tap, the
// supply at its top end, C2 over C1 across the coil and R2 at their middle
// node. The tap ratio κ = (N1 + N2)/N1 shows R1 across the whole coil as
// κ²·R1; the design figures g2 and g1 must come out positive. The coil goes
// to the solenoid page Form11 (CoilLink: L unformatted, 5 cm former, 1 mm
// wire, p = 1).

#include "pages/networks_2/tank_network.h"

class Form520 final : public rf::UiPage<Form520, tank_network::TappedTankPage> {
public:
    Form520();

    // The common controls (tank_network::TankControls): Frame1 with Label6
    // " f(MHZ)=", Text1, Label7 "Q=", Text2; Frame7 with Label14
    // "κ=(N1+N2)/Ν1=", Text5, Label15 "L=", Label16; the coil Image7 with
    // Shape2, Label8 "Vdc", Label9 "N1", Label10 "N2", Label3 "κ=οο", Label2
    // "κ=2", Label1 "κ=1"; Command1, Command2; mnuPinioItem.
    struct Ui : tank_network::TankControls {
        rf::Frame *Frame8, *Frame9, *Frame10, *Frame11;
        rf::TextBox *Text6, *Text7;                       // R1, R2
        rf::Label *Label18, *Label17;                     // C1, C2
        rf::Label *Label4, *Label5;                       // g2, g1
        rf::Image *Image6, *Image8, *Image10, *Image9;    // C2, C1, R1, R2
    };

    // The figures of the last press that reached them.
    double figureG2() const { return g2; }
    double figureG1() const { return g1; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click() override;
    void Image7_Click();   // the coil link (also Label16 and mnuPinioItem)

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double g2 = 0, g1 = 0;   // kept while the program runs
};
