#pragma once
// 3.15  Parallel LC tank with a tapped coil: R1 at the tap, C1 tuning the
// whole coil, the supply at its top end and a series capacitor C2 coupling
// the other end to R2. The tap ratio k = (N1 + N2)/N1 shows R1 across the
// whole coil as k²·R1. The coil goes to the solenoid page Form11 (CoilLink:
// L unformatted, 2.5 cm former, 1 mm wire, p = 1).

#include "pages/networks_2/tank_network.h"

class Form519 final : public rf::UiPage<Form519, tank_network::TappedTankPage> {
public:
    Form519();

    // The common controls (tank_network::TankControls): Frame1 with Label6
    // " f(MHZ)=", Text1, Label7 "Q=", Text2; Frame6 with Label11
    // "k=(N1+N2)/Ν1=", Text5, Label13 "L=", Label12; the coil Image1 with
    // Shape1, Label1 "Vdc", Label4 "N1", Label5 "N2", Label9 "k=oo", Label10
    // "k=2", Label8 "k=1"; Command1, Command2; mnuPinioItem.
    struct Ui : tank_network::TankControls {
        rf::Frame *Frame2, *Frame3, *Frame4, *Frame5;
        rf::TextBox *Text3, *Text4;                       // R1, R2
        rf::Label *Label3, *Label2;                       // C1, C2
        rf::Image *Image2, *Image3, *Image4, *Image5;     // C1, C2, R1, R2
    };

    // The limits of the last press that reached them.
    double ratioLimit() const { return k1; }
    double qLimit() const { return Q1; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click() override;
    void Image1_Click();   // the coil link (also Label12 and mnuPinioItem)

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double k1 = 0, Q1 = 0;   // kept while the program runs
};
