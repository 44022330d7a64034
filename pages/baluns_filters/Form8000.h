#pragma once
// 8.1  Symmetrical T and Π attenuators between equal source and load
// resistances Z: from Z and the attenuation a (dB), the series arms R1 and
// shunt R2 of the T and the series arm R3 and shunts R4 of the Π. The
// balanced forms split each series arm into two halves, one in each wire.
// Opened from the chapter 8 index; it takes and gives no values.

#include "app/page.h"

class Form8000 final : public rf::Page {
public:
    Form8000() : Page(QStringLiteral("Form8000")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3;
        rf::TextBox *Text1, *Text2;                   // Z, a
        rf::Label *Label5, *Label6;                   // their captions
        rf::Label *Label1, *Label2, *Label3, *Label4; // R1, R2, R3, R4
        rf::Label *Label7, *Label8, *Label9, *Label10;
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1, *Image2;                   // the T and the Π
    };
    Ui &ui()
    {
        load();
        return ui_;
    }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    Ui ui_{};
    double Z = 0, a = 0;                   // Ω, dB
    double R1 = 0, R2 = 0, R3 = 0, R4 = 0; // Ω, last results
};
