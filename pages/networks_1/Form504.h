#pragma once
// 3.4  The T1 network after a transistor stage: a series coil at the stage
// (also cancelling the stage's series reactance), a shunt capacitor and a
// series capacitor at the antenna; needs Rs < Rk and Q above the least Qc.
// The stage network frame (stage_network_page.h) does the inputs, the
// series equivalent, the Cp pictures and the files; this page its design.

#include "pages/networks_1/stage_network_page.h"

class Form504 final : public networks::StageNetworkPage {
public:
    Form504();

private:
    void design() override;
};
