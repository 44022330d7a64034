#pragma once
// Lines of other impedances made of two equal coaxial cables (balanced
// 2·Zo, balanced and unbalanced Zo/2), and 75 Ω matched to 50 Ω with two
// quarter-wave sections of paired cables. A picture page.

#include "app/page.h"

class Form498 final : public rf::UiPage<Form498> {
public:
    Form498() : UiPage(QStringLiteral("Form498")) {}

    struct Ui {
        rf::Image *Image1, *Image2;
        rf::Label *Label1, *Label2;
    };

private:
    void build(rf::Form &f) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
