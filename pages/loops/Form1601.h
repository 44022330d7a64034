#pragma once
// 1.7.1  Shielded low-noise magnetic loop for receiving on 160 m and 80 m:
// the loop of coaxial cable with its tuning capacitor, its plan view with
// the radiation pattern, and a note. It computes nothing.

#include "app/page.h"

class Form1601 final : public rf::UiPage<Form1601> {
public:
    Form1601() : UiPage(QStringLiteral("Form1601")) {}

    struct Ui {
        rf::Image *Image1;            // the loop
        rf::Label *Label1, *Label2;   // "A", "B" at its upper corners
        rf::Frame *Frame1;            // plan view and radiation pattern
        rf::Image *Image2;
        rf::Label *Label3;            // the note
    };

private:
    void build(rf::Form &f) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
