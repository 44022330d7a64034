#pragma once
// 1.8.1  The vertical simple antennas catalogue: monopoles of λ/4 to 3/4 λ,
// with radials or a cup, a collinear of three half-wave dipoles, phased
// groups of quarter-wave monopoles and the J monopole. Lengths come from
// free-space feet (k / f · 0.3048 m), each rounded to the centimetre; entry 7
// takes the rounded wavelength. Entries 12 to 14 open the C-shaped antenna,
// the CB J-pole and the 2 m / 70 cm coax antenna pages instead, at every
// computation while they are chosen.

#include "pages/wire_catalogues/wire_catalogue.h"

class Form181 final : public wirecat::CataloguePage {
public:
    Form181();

private:
    void branch(int index) override;

    // The last computed entry's values, m.
    double A = 0, B = 0, C = 0, D = 0;
};
