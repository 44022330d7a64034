#pragma once
// More 2 m / 70 cm diplexers: a measured response, a design with trimmers
// and one with fixed 13.8 nH and 22 pF parts, with a note that the
// crossover is set in the middle between the bands. Opened by Form7009's
// menu item; the page pops up no contents menu.

#include "app/page.h"

#include <array>

class Form7009a final : public rf::UiPage<Form7009a> {
public:
    Form7009a() : UiPage(QStringLiteral("Form7009a")) {}

    struct Ui {
        rf::Image *Image1, *Image2, *Image3;                 // response, with trimmers, fixed parts
        rf::Label *Label1;                                   // the crossover note
        std::array<rf::Line *, 3> arrow;                     // Line1 .. Line3, from the note to the response
    };

private:
    void build(rf::Form &f) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
