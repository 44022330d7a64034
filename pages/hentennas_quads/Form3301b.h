#pragma once
// Principle of the Hentenna: the frame unfolded into three λ/6 sections,
// the currents a to j along it and the note on which of them cancel and
// which add up. Opened only by the theory item of Form3301; nothing is
// written into it.

#include "app/page.h"

class Form3301b final : public rf::UiPage<Form3301b> {
public:
    Form3301b() : UiPage(QStringLiteral("Form3301b")) {}

    struct Ui {
        rf::Image *Image1;
        rf::TextBox *Text1;
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
