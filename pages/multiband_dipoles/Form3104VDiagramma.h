#pragma once
// 1.1.25b  Radiation of wires many wavelengths long: the gain and main-lobe
// angle graph over the λ/2 and 10λ patterns, the pictures of the G5RV page.
// A picture page of the general-coverage dipole Form3104U (its menu
// "Ακτινοβολια κεραιας"); nothing is written into it.

#include "app/page.h"
#include "pages/multiband_dipoles/open_line_page.h"

class Form3104VDiagramma final : public rf::UiPage<Form3104VDiagramma> {
public:
    Form3104VDiagramma() : UiPage(QStringLiteral("Form3104VDiagramma")) {}

    struct Ui {
        openline::RadiationPictures radiation;   // Label1 (bold title), Image1, Image2, Label2 … Label5
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
