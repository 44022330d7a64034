#pragma once
// 1.6.15  A slotted rectangular waveguide with vertical polarisation: N
// transverse slots centred across a broad wall, the first λg/2 below the top
// plate and the others λg apart, fed by a probe λg/4 above the bottom plate.
// From f, N, the inner sides and the probe diameter: λ, the TE10 cut-off,
// λg, the probe height, the gain, the slot length and width, where the slot
// ends lie across the wall, the distances along the guide, a total length
// and the −3 dB angles.

#include "pages/slot_arrays/slotted_guide.h"

class Form210 final : public rf::UiPage<Form210, slot_arrays::SlottedGuidePage> {
public:
    Form210() : UiPage(QStringLiteral("Form210")) {}

    struct Ui : slot_arrays::GuideControls {
        rf::TextBox *Text4;                                  // b
        rf::Label *Label19;                                  // gain
        rf::Label *Label15, *Label10, *Label23, *Label9;     // slot length, width, L/2, a/2 − L/2
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
