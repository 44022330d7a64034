#pragma once
// 1.2.21b  A finished short helical vertical for 80 m with a 50 Ω input, of
// the variable-pitch kind: a picture with the turn counts of its sections.
// Opened only from Form150b; it computes nothing.

#include "app/page.h"

class Form150c final : public rf::UiPage<Form150c> {
public:
    Form150c() : UiPage(QStringLiteral("Form150c")) {}

    struct Ui {
        rf::Image *Image1;
        rf::Label *Label1[5];    // turns of the sections, top first
        rf::Label *Label2;       // the wire
        rf::Line *Line1;         // joins Label2 to the picture
    };

private:
    void build(rf::Form &form) override;
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
