#pragma once
// 6.3  Broadband 50 Ω to 75 Ω unbalanced transformer on a toroid: the
// response of a line wound on a core, the circuit with its three windings and
// two capacitors, and the wiring on a ferrite toroid.
//
// The index page loads and shows it; nothing is written into it.

#include "app/page.h"

class Form6003 final : public rf::UiPage<Form6003> {
public:
    Form6003() : UiPage(QStringLiteral("Form6003")) {}

    struct Ui {
        rf::Image *Image1, *Image2, *Image3;
    };

private:
    void build(rf::Form &f) override;
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
