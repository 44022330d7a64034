#pragma once
// 1.5.2  Three quarter-wave vertical monopoles in a row, λ/2 apart, fed in
// phase: each outer monopole through one RG213 line and the centre one
// through two in parallel, all three lines 3/4 λ long electrically (0.495 λ
// with the cable's velocity factor 0.66), from a common junction above the
// tuner. From the frequency and the monopole diameter the page gives the
// wavelength, the spacings, the monopole height and the three line lengths.
// The narrow yellow button right of the two buttons opens the related page
// of three monopoles with a gamma feed, Form177, writing nothing into it.

#include "pages/phased_arrays/vertical_array_page.h"

class Form178 final : public rf::UiPage<Form178, phased_arrays::VerticalArrayPage> {
public:
    Form178() : UiPage(QStringLiteral("Form178"), 3.8, 50) {}

    struct Ui : phased_arrays::ArrayControls, phased_arrays::TunerAndRig {
        rf::CommandButton *Command3;                     // opens Form177
        rf::Frame *Frame5, *Frame6, *Frame7;
        rf::Label *Label9, *Label8, *Label3;             // RG213 lengths: left, centre pair, right
        rf::Label *Label1, *Label2;                      // spacings
        rf::Label *Label5, *Label6, *Label7;             // heights, left to right
        rf::Label *Label11, *Label12, *Label13, *Label14, *Label15;
    };

private:
    void build(rf::Form &form) override;
    void Command3_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
