#pragma once
// 1.6.7  An optimum-gain pyramidal horn for a given gain, on a rectangular
// waveguide fed by a coaxial probe: the E-plane parameter χ from the horn
// design equation by bisection, the aperture, flare lengths and angles, the
// slant edge and flat-pattern values, beamwidths, and the waveguide data
// with its cut-offs and the multimode warning. "ΟΧΙ" switches to the
// analysis of a horn of given dimensions (Form205a).

#include "pages/horns/pyramid_horn.h"

#include <cstdint>
#include <optional>

class Form205 final : public rf::UiPage<Form205, horns::PyramidHornPage> {
public:
    Form205() : UiPage(QStringLiteral("Form205")) {}

    struct Ui : horns::PyramidHornControls {
        rf::TextBox *Text3;                        // gain G (dBi)
        rf::Label *Label28, *Label27, *Label22;    // A, B, depth ph
        rf::Label *Label55;                        // multimode warning
    };

    // The horn design equation in χ, on the page's a, b, λ and G0.
    double f(double chi) const;
    // Its root between x1 and x2; no value (after the message) without a
    // sign change.
    std::optional<double> RTBIS(double x1, double x2, double tol, int16_t jmax);

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Option2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs.
    double fr = 0, a = 0, b = 0, eta = 0, G = 0, d = 0, lamda = 0, G0 = 0;
    horns::PyramidPatternLink pattern_;
};
