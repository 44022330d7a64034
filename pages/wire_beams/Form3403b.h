#pragma once
// 1.4.4b  The two-element Moxon rectangle: a driven element and a reflector
// whose ends are folded back toward each other. From the frequency and the
// conductor diameter the page sizes it with the dimension curve
// (moxon_curve.h) and shows λ, A … E, the stretched element lengths and the
// fixed gain, SWR and F/B as one text beside the dimensioned drawing and a
// UHF photograph. The photograph's tiny corner button opens the page by
// fixed fractions of λ (Form3403), "Moxon 4 στοιχείων" the four-element page
// (Form3403c); neither gets anything. The balun item hands the frequency last
// read to the current-balun page Form6005.

#include "pages/wire_beams/moxon_page.h"

class Form3403b final : public rf::UiPage<Form3403b, moxon::CurvePage> {
public:
    Form3403b();

    struct Ui : moxon::CurvePageUi {
        rf::Frame *Frame5;       // "Φωτογραφια κεραιας UHF"
        rf::Image *Image2;       // the photograph
        rf::CommandButton *Command3, *Command4;
    };

private:
    void build(rf::Form &form) override;
    QStringList resultLines(double f, double d) override;
    moxon::CurvePageUi &curveUi() override { return ui_; }
    void Command3_Click();
    void Command4_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
