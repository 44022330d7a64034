#pragma once
// 1.6.14  A slotted rectangular waveguide with horizontal polarisation: N
// longitudinal slots in a broad wall, alternately right and left of its
// centre line and λg/2 apart, fed by a probe λg/4 above the bottom plate.
// From f, N, the inner sides and the probe diameter: λ, the TE10 cut-off,
// λg, the probe height, the gain, the slot length, width and offset, the
// distances along the guide, its total length and the −3 dB angles.

#include "pages/slot_arrays/slotted_guide.h"

class Form209 final : public rf::UiPage<Form209, slot_arrays::SlottedGuidePage> {
public:
    Form209() : UiPage(QStringLiteral("Form209")) {}

    struct Ui : slot_arrays::GuideControls {
        rf::TextBox *Text4;                                  // b
        rf::Label *Label19;                                  // gain
        rf::Label *Label15, *Label10, *Label35, *Label9;     // slot length, width, offset, near edge
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    };

    // The values of the last press; no value where its step faulted or was
    // not reached.
    struct Values {
        rf::Quantity lamda, lg, h, G, L, g1, r, x, thetaV;
    };
    const Values &values() const { return values_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    // The offset of the slots from the centre line (x, then its near edge).
    void slotOffset(rf::FaultTrap &trap, double a, double b, int N, rf::Quantity w);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    Values values_;
};
