#pragma once
// 1.1.13  A multiband dipole for 10, 18 and 24 MHz fed by an open line
// without a tuner: one dimensioned drawing and a transceiver. Computes
// nothing; opened by the chapter 1.1 index.

#include "app/page.h"

class Form114 final : public rf::UiPage<Form114> {
public:
    Form114() : UiPage(QStringLiteral("Form114")) {}

    struct Ui {
        rf::Image *Image1;   // the dimensioned antenna
        rf::Image *Image2;   // transceiver
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
