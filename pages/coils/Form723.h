#pragma once
// Multilayer air coil on a bobbin: from the wanted inductance, the former
// and wire diameters and the number of layers, the turns, the winding
// thickness and length, the diameter-to-length ratio and the wire length.
// No page writes into this one.

#include "app/page.h"
#include "pages/coils/aircoil_calc.h"

#include <cstdint>

class Form723 final : public rf::UiPage<Form723> {
public:
    Form723() : UiPage(QStringLiteral("Form723")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4;
        rf::Label *Label1, *Label2, *Label3, *Label5, *Label6;
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double L = 0;          // µH
    double d1 = 0;         // cm, former diameter
    double d0 = 0;         // wire diameter: mm as entered, cm once read
    int16_t n = 0;         // layers
    aircoil::MultilayerCoil coil;   // the last design
};
