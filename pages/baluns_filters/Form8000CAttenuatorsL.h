#pragma once
// 8.4  Unbalanced Γ (L) attenuator between equal resistances Z: a series
// resistor R1 from the input and a shunt resistor R2 across the output,
// from Z and the attenuation a (dB). Opened from the chapter 8 index; it
// takes and gives no values.

#include "app/page.h"

class Form8000CAttenuatorsL final : public rf::Page {
public:
    Form8000CAttenuatorsL() : Page(QStringLiteral("Form8000CAttenuatorsL")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2;
        rf::TextBox *Text1, *Text2;          // Z, a
        rf::Label *Label5, *Label6;          // their captions
        rf::Label *Label1, *Label2, *Label3; // R1, R2, Z·(Z/R1 + 1)
        rf::Label *Label7, *Label8;          // "R1=", "R2="
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1;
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
    double Z = 0, a = 0;                     // Ω, dB
    double k = 0;                            // output over input voltage
    double R1 = 0, R2 = 0, third = 0;        // Ω, last results
};
