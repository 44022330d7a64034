#pragma once
// 1.8.3  The horizontal simple antennas catalogue, with one entry: the Halo,
// a half-wave element bent into a ring and fed by a gamma match. Its scroll
// bar steps by 0.1 MHz (value / 10); the wavelength and the results stay
// unrounded and are only formatted for display, in mm and pF. The page
// offers no radiation pattern: its pattern button stays hidden.

#include "pages/wire_catalogues/wire_catalogue.h"

class Form183 final : public wirecat::CataloguePage {
public:
    Form183();

private:
    void branch(int index) override;

    // The Halo of the last computation: lengths in mm, C in pF.
    double L1 = 0, L2 = 0, S1 = 0, S2 = 0, D = 0, C = 0;
};
