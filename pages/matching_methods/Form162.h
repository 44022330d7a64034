#pragma once
// 5.2  Exact gamma match of a half-wave dipole: a rod of diameter d2 runs
// beside one half of the dipole (diameter d1) at centre spacing S, is
// strapped to it at its far end and fed at its near end through a series
// capacitor C from the inner conductor of a line of impedance Z0, whose
// braid goes to the dipole's centre. From f, d1, d2, S, Z0 and the dipole's
// own impedance R + jX the page gives the dipole length A, the rod length B,
// C, the impedance at the rod's feed end and the VSWR, in closed form.
//
// Only the chapter 5 index opens the page (entry 5.2), writing nothing into
// it; no other page fills it. Enter in its boxes does nothing, and each
// activation recomputes from the boxes without moving the focus.

#include "pages/matching_methods/exact_gamma_page.h"

class Form162 final : public ExactGammaPage {
public:
    Form162();

private:
    void Form_Load() override;
    void Form_Activate() override;
    void writeElementLength() override;
};
