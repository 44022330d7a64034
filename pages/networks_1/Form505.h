#pragma once
// 3.5  The T2 network after a transistor stage: series coil, shunt
// capacitor, series coil at the antenna; with Rs > Rk any Q will do.
// The stage network frame (stage_network_page.h) does the inputs, the
// series equivalent, the Cp pictures and the files; this page its design.

#include "pages/networks_1/stage_network_page.h"

class Form505 final : public networks::StageNetworkPage {
public:
    Form505();

private:
    void design() override;
};
