#pragma once
// 10.5  Artificial ground and RF probes: three construction drawings, the
// tuned artificial ground with its current indicator, the clip-on RF
// ammeter and the RF voltage probe for a digital voltmeter. No computation.

#include "app/page.h"

class Form741 final : public rf::UiPage<Form741> {
public:
    Form741() : UiPage(QStringLiteral("Form741")) {}

    struct Ui {
        rf::Image *Image1, *Image2;              // artificial ground, RF ammeter
        rf::Frame *Frame1;                       // "RF probe τασεως"
        rf::Label *Label1;                       // its heading
        rf::Label *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
        rf::Image *Image3, *Image4;              // the resistor and the capacitor
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
