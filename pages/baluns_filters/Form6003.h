#pragma once
// 6.3  Broadband 50 Ω to 75 Ω unbalanced transformer on a toroid: the
// response of a line wound on a core, the circuit with its three windings and
// two capacitors, and the wiring on a ferrite toroid.
//
// The index page loads and shows it; nothing is written into it.

#include "app/page.h"

class Form6003 final : public rf::Page {
public:
    Form6003() : Page(QStringLiteral("Form6003")) {}

    struct Ui {
        rf::Image *Image1, *Image2, *Image3;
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
