#pragma once
// The half-wave J antenna for the 27 MHz CB band: the antenna, its matching
// to 50 Ω coaxial cable and its mounting, three pictures side by side under
// their titles. Computes nothing.

#include "app/page.h"

class Form181CB final : public rf::Page {
public:
    Form181CB() : Page(QStringLiteral("Form181CB")) {}

    struct Ui {
        rf::Label *Label1, *Label2, *Label3;   // the titles
        rf::Image *Image1, *Image2, *Image3;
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
