#pragma once
// Loop shapes compared: the gain of a wire bent into rectangles, rhombi and
// ellipses of several proportions, and the feed points, impedances and gains
// of loops one wavelength around with the gain of a circular loop against
// its circumference. Pictures only.
//
// Form3302a opens it (menu "Διάφορες μορφές"); nothing is written into it.

#include "app/page.h"

class Form3302c final : public rf::UiPage<Form3302c> {
public:
    Form3302c() : UiPage(QStringLiteral("Form3302c")) {}

    struct Ui {
        rf::Label *Label1;     // heading
        rf::Image *Image2;     // shapes by height over width
        rf::Image *Image1;     // loops of 1.02 λ and the circular loop's gain
    };

private:
    void build(rf::Form &f) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
