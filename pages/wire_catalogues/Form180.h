#pragma once
// 1.8.4  The simple wire antennas catalogue: 28 dipoles, loops, Zepp and
// Windom antennas, long wires, V and rhombic antennas, Franklin arrays and
// end-fed antennas. For the chosen entry and frequency the page writes the
// wire dimensions, each rounded to the centimetre as soon as it is computed
// (a later formula takes the rounded value); entries 4, 27 and 28 open the
// loaded short dipole, the end-fed dipole and the multiband end-fed pages
// instead, at every computation while they are chosen. The shared
// PatternIndex names the chosen entry.

#include "pages/wire_catalogues/wire_catalogue.h"

class Form180 final : public wirecat::CataloguePage {
public:
    Form180();

private:
    void branch(int index) override;

    // The last computed entry's values (m; L in µH), kept between runs.
    double A = 0, B = 0, C = 0, S = 0, T = 0;
    double side = 0, L = 0, element = 0, radial = 0, height = 0;
};
