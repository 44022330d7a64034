#pragma once
// Principle of the Hentenna: the frame unfolded into three λ/6 sections,
// the currents a to j along it and the note on which of them cancel and
// which add up. Opened only by the theory item of Form3301; nothing is
// written into it.

#include "app/page.h"

class Form3301b final : public rf::Page {
public:
    Form3301b() : Page(QStringLiteral("Form3301b")) {}

    struct Ui {
        rf::Image *Image1;
        rf::TextBox *Text1;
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
