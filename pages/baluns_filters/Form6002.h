#pragma once
// 6.2  Broadband 1:4 unbalanced-to-balanced transformer on a toroid: the
// response of a line wound on a core, the 1:4 circuit and winding, a combined
// 1:1 and 4:1 HF balun, and a note on stacking cores for more power.
//
// Callers (the index page, Form3304) load and show it; nothing is written
// into it.

#include "app/page.h"

#include <array>

class Form6002 final : public rf::UiPage<Form6002> {
public:
    Form6002() : UiPage(QStringLiteral("Form6002")) {}

    struct Ui {
        rf::Image *Image1, *Image2, *Image3;
        rf::Label *Label1;                     // the stacked-cores note
        std::array<rf::Line *, 6> lines;       // Line1..Line6
    };

private:
    void build(rf::Form &f) override;
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
