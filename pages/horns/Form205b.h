#pragma once
// 1.6.7 b  The flat pattern of a pyramidal horn's four side plates: plate
// sizes, the slanted edge, the plate heights, the apex and corner angles.
// It computes nothing: the horn pages fill it through
// horns::PyramidPatternLink::show() and show it.

#include "app/page.h"

class Form205b final : public rf::UiPage<Form205b> {
public:
    Form205b() : UiPage(QStringLiteral("Form205b")) {}

    struct Ui {
        rf::Label *Label28, *Label29;                      // φ1, φ2
        rf::Label *Label7, *Label8, *Label36;              // k, MN, PQ
        rf::Label *Label3, *Label4, *Label1, *Label2;      // a, b, A, B
        rf::Label *Label39, *Label40, *Label41, *Label42;  // φ^, ω^, θ^, q^
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
