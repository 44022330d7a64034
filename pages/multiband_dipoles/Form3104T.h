#pragma once
// 1.1.25a  A tuner for open lines: the built tuner from the front and from
// inside, the schematic of a balanced link-coupled tuner with its values and
// the construction of the open line. A picture page of the general-coverage
// dipole Form3104U (Frame5 and its menu "TUNER"); nothing is written into it.

#include "app/page.h"

class Form3104T final : public rf::UiPage<Form3104T> {
public:
    Form3104T() : UiPage(QStringLiteral("Form3104T")) {}

    struct Ui {
        rf::Image *Image1, *Image2;   // front, inside
        rf::Image *Image3;            // schematic
        rf::Label *Label1;            // its caption
        rf::Image *Image4;            // line construction
        rf::Line *Line1, *Line2;      // the separators
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
