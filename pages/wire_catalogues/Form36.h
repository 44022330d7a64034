#pragma once
// The 2 m / 70 cm antenna made of RG58 coaxial cable: one dimensioned
// drawing and a note on the antenna. Computes nothing; it has no start-up,
// so it is not centred. Its print item is named PrintItem.

#include "app/page.h"

class Form36 final : public rf::Page {
public:
    Form36() : Page(QStringLiteral("Form36")) {}

    struct Ui {
        rf::Image *Image1;
        rf::Label *Label1;   // the note
    };
    Ui &ui()
    {
        load();
        return ui_;
    }

private:
    void build(rf::Form &form) override;

    Ui ui_{};
};
