#pragma once
// 1.2.4b  Construction of the coaxial collinear: how a section is cut and
// prepared, how two sections are joined crosswise, the whole antenna with
// its copper tube and ferrites, the variant γ with a decoupling cup, and two
// photographs. Opened by Form3203 and Form3203c; no inputs, no buttons.

#include "app/page.h"

class Form3203b final : public rf::UiPage<Form3203b> {
public:
    Form3203b() : UiPage(QStringLiteral("Form3203b")) {}

    struct Ui {
        rf::Image *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7;
        rf::Label *Label1;
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
