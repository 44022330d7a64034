#pragma once
// 3.11  The RCA2 network: a transistor stage of load resistance Rp matched
// to an antenna Rk for a loaded Q by series C1, series L2, shunt C3 and
// series L4. Q must pass Q² + 1 > Rk/Rp; the guide value Qc = √(Rk/Rp) + 1
// is shown beside the Q box. Coil panel 2 winds L2, panel 3 L4; panel 1
// belongs to no element (read, checked, stored, hidden by every design).
// The frame (network_page.h) does start-up, unload, the data files, the
// checks and the coil panels.

#include "pages/networks_1/network_page.h"

class Form511 final : public networks::NetworkPage {
public:
    Form511();

    // Page values, in key order.
    enum Input { F, Rp, Rk, DP1, DP2, DP3, DSP1, DSP2, DSP3, Q };

    void Command1_Click();

private:
    void build(rf::Form &f) override;
    void ypologismos();

    rf::Label *label(const char *name) { return ctl<rf::Label>(QString::fromUtf8(name)); }
    networks::ElementPlace X1_, X2_, X3_, X4_;
};
