#pragma once
// 5.5  Hairpin match of a dipole: the formulas of the Yagi hairpin page
// (Form165) for a stand-alone dipole, with λ = 299.8/f, L and M with three
// decimals, Xδ in Label19, and messages of its own for a resistance that
// needs no hairpin (Rδ = Z0) or cannot be matched with one (Rδ > Z0).
// Enter moves on from box to box; activation recomputes and puts the focus
// in Text1.
//
// Only the chapter 5 index opens the page (entry 5.5), writing nothing into
// it; no page hands data to it. Every computation stores the hairpin's
// inductance in the library's CoilL (µH).

#include "pages/matching_methods/hairpin_page.h"

class Form165b final : public HairpinPage {
public:
    Form165b();

private:
    void Form_Load() override;
    bool resistanceOk(double R, double Z0) override;
    void addHelp() override;
};
