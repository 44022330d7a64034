#pragma once
// 6.4  Broadband unbalanced transformer with eight ratios on a toroid: the
// response of a line wound on a core, the four-wire circuit with its ratio
// switch, the table of ratios, terminals and frequency ranges, and the built
// transformer.
//
// The index page loads and shows it; nothing is written into it.

#include "app/page.h"

class Form6004 final : public rf::UiPage<Form6004> {
public:
    Form6004() : UiPage(QStringLiteral("Form6004")) {}

    struct Ui {
        rf::Image *Image1, *Image2, *Image3, *Image4;
    };

private:
    void build(rf::Form &f) override;
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
