#pragma once
// 1.8.4.28)  End-fed multiband half-wave antennas matched by a 64:1 UnUn:
// pictures of the RF choke, the whole antenna with its band table, the
// wires and loading coils to scale, the transformer in its box and its
// schematic, with the ferrite of each. Computes nothing; not centred.

#include "app/page.h"

class Form44 final : public rf::UiPage<Form44> {
public:
    Form44() : UiPage(QStringLiteral("Form44")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4;
        rf::Image *Image1, *Image2, *Image3, *Image4, *Image5;
        rf::Label *Label2[6];        // the ferrite of each picture
        rf::Label *Label1;           // the power note
        rf::Line *Line1;             // pointer to the ring in the box
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
