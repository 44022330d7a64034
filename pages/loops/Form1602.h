#pragma once
// 1.7.2  Low-noise receiving loop that tunes three bands at once between
// 1.5 and 30 MHz: the loop as built on a wooden cross, its circuit, and the
// notes on the bands. It computes nothing.

#include "app/page.h"

class Form1602 final : public rf::UiPage<Form1602> {
public:
    Form1602() : UiPage(QStringLiteral("Form1602")) {}

    struct Ui {
        rf::Image *Image1;            // the loop as built
        rf::Image *Image2;            // its circuit
        rf::Label *Label1;            // the three bands
        rf::Label *Label2;            // the note to builders
    };

private:
    void build(rf::Form &f) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
