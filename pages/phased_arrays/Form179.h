#pragma once
// 1.5.3  Two quarter-wave vertical monopoles 0.3 λ apart, fed in
// anti-phase: the left one through an RG213 line λ/4 long electrically
// (0.165 λ with the cable's velocity factor 0.66), the right one through a
// line 3/4 λ long (0.495 λ), both from a T junction that the tuner feeds.
// From the frequency and the monopole diameter the page gives the
// wavelength, the spacing, the monopole height and the two line lengths.

#include "pages/phased_arrays/vertical_array_page.h"

class Form179 final : public rf::UiPage<Form179, phased_arrays::VerticalArrayPage> {
public:
    Form179() : UiPage(QStringLiteral("Form179"), 3.8, 50) {}

    struct Ui : phased_arrays::ArrayControls, phased_arrays::TunerAndRig {
        rf::Frame *Frame5, *Frame6, *Frame7;
        rf::Label *Label1;                               // spacing 0.3 λ
        rf::Label *Label9, *Label3;                      // λ/4 and 3/4 λ lines
        rf::Label *Label5, *Label7;                      // heights, left and right
        rf::Label *Label2;                               // "Ταφ" at the junction
        rf::Label *Label14, *Label15;
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
