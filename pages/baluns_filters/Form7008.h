#pragma once
// 7.8  A diplexer for 145 and 434 MHz made of two quarter-wave RG316 lines
// in a small box: its layout with the dimensions, and its circuit.

#include "app/page.h"

class Form7008 final : public rf::UiPage<Form7008> {
public:
    Form7008() : UiPage(QStringLiteral("Form7008")) {}

    struct Ui {
        rf::Image *Image1;
    };

private:
    void build(rf::Form &f) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
