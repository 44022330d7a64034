#pragma once
// 3.7  The Π1 network after a transistor stage: shunt capacitor across Rp,
// series coil, shunt capacitor across the antenna; needs Q² + 1 > Rp/Rk. Cp
// enters only the series-equivalent display.
// The stage network frame (stage_network_page.h) does the inputs, the
// series equivalent, the Cp pictures and the files; this page its design.

#include "pages/networks_1/stage_network_page.h"

class Form507 final : public networks::StageNetworkPage {
public:
    Form507();

private:
    void design() override;
};
