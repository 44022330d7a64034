#pragma once
// 8.4  Unbalanced Γ (L) attenuator between equal resistances Z: a series
// resistor R1 from the input and a shunt resistor R2 across the output,
// from Z and the attenuation a (dB). Opened from the chapter 8 index; it
// takes and gives no values.

#include "app/page.h"
#include "pages/baluns_filters/attenuator_page.h"

class Form8000CAttenuatorsL final : public rf::UiPage<Form8000CAttenuatorsL> {
public:
    Form8000CAttenuatorsL() : UiPage(QStringLiteral("Form8000CAttenuatorsL")) {}

    // Frame1 with Z and a, Command1, Command2 and Frame2 "Γ" with R1 and R2
    // come from the designer.
    struct Ui : attenuator_page::Designer {
        rf::Label *Label3;   // Z·(Z/R1 + 1)
        rf::Image *Image1;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double Z = 0, a = 0;                     // Ω, dB
    double k = 0;                            // output over input voltage
    double R1 = 0, R2 = 0, third = 0;        // Ω, last results
};
