#pragma once
// 1.6.7.a  A pyramidal horn of given dimensions: its gain by the loss-figure
// method (the curves LE and Lh), flare lengths and angles, the slant edge and
// flat-pattern values, beamwidths, and the waveguide data of Form205.
// "ΝΑΙ" switches back to the design for a given gain (Form205).

#include "pages/horns/pyramid_horn.h"

class Form205a final : public rf::UiPage<Form205a, horns::PyramidHornPage> {
public:
    Form205a() : UiPage(QStringLiteral("Form205a")) {}

    struct Ui : horns::PyramidHornControls {
        rf::TextBox *Text3, *Text7, *Text8;    // aperture A, B, depth L (cm)
        rf::Label *Label47;                    // horn gain
        rf::Label *Label27;                    // multimode warning
    };

    // The gain reductions in dB of the E and H planes.
    double LE(double t) const { return horns::LE(t); }
    double Lh(double t) const { return horns::Lh(t); }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs.
    double fr = 0, a = 0, b = 0, d = 0, A = 0, B = 0, L = 0, eta = 0, lamda = 0;
    horns::PyramidPatternLink pattern_;
};
