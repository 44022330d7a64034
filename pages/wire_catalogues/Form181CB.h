#pragma once
// The half-wave J antenna for the 27 MHz CB band: the antenna, its matching
// to 50 Ω coaxial cable and its mounting, three pictures side by side under
// their titles. Computes nothing.

#include "app/page.h"

class Form181CB final : public rf::UiPage<Form181CB> {
public:
    Form181CB() : UiPage(QStringLiteral("Form181CB")) {}

    struct Ui {
        rf::Label *Label1, *Label2, *Label3;   // the titles
        rf::Image *Image1, *Image2, *Image3;
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
