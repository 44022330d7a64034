#pragma once
// 1.3.6  The Hula-Hoop antenna (vertical polarisation): a ring of copper
// tube a small height above a grounded base, fed by a coaxial cable near one
// end and tuned by a capacitor from its other end to the base. The
// dimensions are not computed: each of nine bands from 160 m to 70 cm has a
// row of reference dimensions, shown at the marks of the drawing when the
// band is chosen. A button opens the photograph of a built antenna
// (Form33306b). Opened from the chapter 1.3 index; nothing is written into it.

#include "app/page.h"

#include <array>

class Form33306 final : public rf::UiPage<Form33306> {
public:
    Form33306() : UiPage(QStringLiteral("Form33306")) {}

    struct Ui {
        rf::Frame *Frame1;
        std::array<rf::OptionButton *, 9> Option;   // Option1 … Option9
        rf::Image *Image1, *Image2;                 // drawing, transceiver
        rf::Frame *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8;
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
        rf::CommandButton *Command1, *Command2;
    };

    // One band's reference dimensions: total tube, ring diameter (d2), tube
    // diameter (d1), h, A, B and the capacitor in pF; metres for the total
    // and the ring, centimetres for the rest, except 70 cm (the total in
    // centimetres, the other lengths in millimetres).
    struct Band {
        double total, d2, d1, h, A, B, C;
    };
    static const std::array<Band, 9> kBands;

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void writeLabels(const QString &ringMask, const QString &lengthMask, const QString &totalMask);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The last band shown, kept while the program runs.
    double total = 0, A = 0, B = 0, d1 = 0, d2 = 0, h = 0, C = 0;
};
