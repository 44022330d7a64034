#pragma once
// 3.8  The Π2 network after a transistor stage: a shunt coil resonating
// Cp away, series capacitor, series coil, shunt capacitor across the
// antenna; needs Rp < Rk. Without Cp there is no shunt coil.
// The stage network frame (stage_network_page.h) does the inputs, the
// series equivalent, the Cp pictures and the files; this page its design.

#include "pages/networks_1/stage_network_page.h"

class Form508 final : public networks::StageNetworkPage {
public:
    Form508();

private:
    void design() override;
};
