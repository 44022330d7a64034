#pragma once
// The 2 m / 70 cm antenna made of RG58 coaxial cable: one dimensioned
// drawing and a note on the antenna. Computes nothing; it has no start-up,
// so it is not centred. Its print item is named PrintItem.

#include "app/page.h"

class Form36 final : public rf::UiPage<Form36> {
public:
    Form36() : UiPage(QStringLiteral("Form36")) {}

    struct Ui {
        rf::Image *Image1;
        rf::Label *Label1;   // the note
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
