#pragma once
// 3.6  The L1 network after a transistor stage: series capacitor (its
// reactance −Q·Rs), series coil, shunt capacitor across the antenna; needs Rs < Rk.
// The stage network frame (stage_network_page.h) does the inputs, the
// series equivalent, the Cp pictures and the files; this page its design.

#include "pages/networks_1/stage_network_page.h"

class Form506 final : public networks::StageNetworkPage {
public:
    Form506();

private:
    void design() override;
};
