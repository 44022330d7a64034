#pragma once
// 1.1.22  The ZS6BKW antenna: the G5RV arrangement with computer-optimised
// dimensions, shown as a finished design (27.5 m flat top, 13.4 m
// electrical of 450 Ω open line, a 1:1 balun, coax to a tuner). Computes
// nothing; its button opens the G5RV page Form3104 without writing into it.
// It keeps the window system's place for a new window, has no right-button
// menu and does nothing on activation (app/page_traits.cpp).

#include "app/page.h"
#include "pages/multiband_dipoles/open_line_page.h"

class Form23 final : public rf::UiPage<Form23> {
public:
    Form23() : UiPage(QStringLiteral("Form23")) {}

    struct Ui {
        openline::FlatTopDrawing drawing;        // Label1, Label3, Label2, Label6, Label7, Frame4, Label8, Label5, Frame5
        rf::Label *Label1, *Label2, *Label3;     // "27.5 m", "13.75 m"
        rf::Label *Label12, *Label4, *Label11;   // the line: "13.4 * VF" and the two line lengths
        rf::Label *Label10;                      // note on the line length
        openline::RadiationPictures radiation;   // Label9, Image1, Image2, Label13 … Label16
        rf::TextBox *Text1;                      // the design note
        rf::CommandButton *Command1;             // "Κεραια G5RV"
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
