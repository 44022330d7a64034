#pragma once
// 1.4.11  The W8JK two-element multiband beam for 14 to 28 MHz as a
// construction picture with its parts list and dimensions, a detail of the
// Δ match and four notes. Nothing is computed.

#include "app/page.h"

class Form174 final : public rf::UiPage<Form174> {
public:
    Form174() : UiPage(QStringLiteral("Form174")) {}

    struct Ui {
        rf::Image *Image2, *Image3;           // the beam, the Δ-match detail
        rf::Label *Label1, *Label2, *Label3, *Label4;
        rf::Line *Line1, *Line2, *Line3;
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
