#pragma once
// 1.6.16  A slotted rectangular waveguide with slanted slots on a narrow
// wall, vertical polarisation: successive slots alternately λg/2 and λg/u
// apart, the first λg/8 below the top plate, the last 3λg/4 above the bottom
// plate, the probe λg/4 above it. From f, N, the broad side, the probe
// diameter and u: λ, the TE10 cut-off, λg, the probe height, the gain, the
// slot length and width, the distances, the total length, the −3 dB angles
// and the narrow side b, which the slot length sets.

#include "pages/slot_arrays/slotted_guide.h"

class Form211 final : public rf::UiPage<Form211, slot_arrays::SlottedGuidePage> {
public:
    Form211() : UiPage(QStringLiteral("Form211")) {}

    struct Ui : slot_arrays::GuideControls {
        rf::TextBox *Text6;                                  // u
        rf::Label *Label30;                                  // probe above the bottom plate
        rf::Label *Label15, *Label10, *Label23, *Label19;    // gain, slot length, width, narrow side b
        rf::Label *Label9, *Label43, *Label6, *Label7, *Label8;
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label44, *Label45, *Label46;        // λg/2
        rf::Label *Label5, *Label35, *Label36, *Label37, *Label38, *Label39, *Label40;     // λg/u
    };

    // The values of the last press; no value where its step faulted or was
    // not reached.
    struct Values {
        rf::Quantity Lx, G, Ltot, thetaV, b;
    };
    const Values &values() const { return values_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    Values values_;
};
