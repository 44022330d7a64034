#pragma once
// 8.1  Symmetrical T and Π attenuators between equal source and load
// resistances Z: from Z and the attenuation a (dB), the series arms R1 and
// shunt R2 of the T and the series arm R3 and shunts R4 of the Π. The
// balanced forms split each series arm into two halves, one in each wire.
// Opened from the chapter 8 index; it takes and gives no values.

#include "app/page.h"
#include "pages/baluns_filters/attenuator_page.h"

class Form8000 final : public rf::UiPage<Form8000> {
public:
    Form8000() : UiPage(QStringLiteral("Form8000")) {}

    // Frame1 with Z and a, Command1, Command2 and Frame2 come from the
    // designer.
    struct Ui : attenuator_page::Designer {
        rf::Frame *Frame3;            // Π (Frame2, the T, with R1 and R2 come from the designer)
        rf::Label *Label3, *Label4;   // R3, R4
        rf::Label *Label9, *Label10;  // "R3=", "R4="
        rf::Image *Image1, *Image2;                   // the T and the Π
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double Z = 0, a = 0;                   // Ω, dB
    double R1 = 0, R2 = 0, R3 = 0, R4 = 0; // Ω, last results
};
