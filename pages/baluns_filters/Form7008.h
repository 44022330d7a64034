#pragma once
// 7.8  A diplexer for 145 and 434 MHz made of two quarter-wave RG316 lines
// in a small box: its layout with the dimensions, and its circuit.

#include "app/page.h"

class Form7008 final : public rf::Page {
public:
    Form7008() : Page(QStringLiteral("Form7008")) {}

    struct Ui {
        rf::Image *Image1;
    };
    Ui &ui()
    {
        load();
        return ui_;
    }

private:
    void build(rf::Form &f) override;

    Ui ui_{};
};
