#pragma once
// 1.4.4c  The four-element Moxon: two rectangles one behind the other on
// one boom, the reflector and driven element in the first, two directors in
// the second. The width and the tails come from the dimension curve
// (moxon_curve.h), the driven tails 1.2 times the curve's; the depths and
// the spacing are 0.2 λ each, the gaps follow by difference, each director
// is 0.95 times the driven element's stretched length. Opened only by
// Form3403b; its balun item hands the frequency last read to Form6005.

#include "pages/wire_beams/moxon_page.h"

class Form3403c final : public rf::UiPage<Form3403c, moxon::CurvePage> {
public:
    Form3403c();

    using Ui = moxon::CurvePageUi;

private:
    void build(rf::Form &form) override;
    QStringList resultLines(double f, double d) override;
    moxon::CurvePageUi &curveUi() override { return ui_; }

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
