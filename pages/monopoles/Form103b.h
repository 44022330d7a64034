#pragma once
// 1.5.4.β  A tower of any height fed through one of its guy wires: the
// picture of the arrangement, with the matching unit at the guy wire's foot
// (C = 800 pF and a tapped 70-turn coil). Opened by Form103's
// "Αλλη διαταξη"; it computes nothing.

#include "app/page.h"

class Form103b final : public rf::UiPage<Form103b> {
public:
    Form103b() : UiPage(QStringLiteral("Form103b")) {}

    struct Ui {
        rf::Image *Image1;
    };

private:
    void build(rf::Form &f) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
