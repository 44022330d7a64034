#pragma once
// 1.9.2  Three quarter-wave vertical monopoles in a row, λ/2 apart, fed in
// phase: a wire joins their bases and the centre monopole is fed from a 50 Ω
// coax through a gamma match. From the frequency and the monopole diameter
// the page gives the wavelength, the spacings, the monopole height and the
// gamma match: rod length h/5 from the base, rod spacing h/35, rod diameter
// d/3 and the matching capacitor, about 8 pF per metre of wavelength.
//
// Caller interface: Form178's small button loads and shows the page, writing
// nothing; a fresh page computes its own example (29.3 MHz, 25 mm), an open
// one recomputes the user's inputs at activation.

#include "pages/phased_arrays/vertical_array_page.h"

class Form177 final : public rf::UiPage<Form177, phased_arrays::VerticalArrayPage> {
public:
    Form177() : UiPage(QStringLiteral("Form177"), 29.3, 25) {}

    struct Ui : phased_arrays::ArrayControls {
        rf::Frame *Frame5, *Frame6, *Frame7;
        rf::Label *Label9, *Label11, *Label8;            // S, dγ, C
        rf::Label *Label1, *Label2;                      // spacings
        rf::Label *Label5, *Label6, *Label7;             // heights, left to right
        rf::Label *Label3;                               // gamma rod length
        rf::Label *Label10, *Label12, *Label13, *Label14, *Label15;
        rf::Image *Image3;                               // transceiver
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
