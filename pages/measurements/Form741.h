#pragma once
// 10.5  Artificial ground and RF probes: three construction drawings, the
// tuned artificial ground with its current indicator, the clip-on RF
// ammeter and the RF voltage probe for a digital voltmeter. No computation.

#include "app/page.h"

class Form741 final : public rf::Page {
public:
    Form741() : Page(QStringLiteral("Form741")) {}

    struct Ui {
        rf::Image *Image1, *Image2;              // artificial ground, RF ammeter
        rf::Frame *Frame1;                       // "RF probe τασεως"
        rf::Label *Label1;                       // its heading
        rf::Label *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
        rf::Image *Image3, *Image4;              // the resistor and the capacitor
    };
    Ui &ui() { load(); return ui_; }

private:
    void build(rf::Form &form) override;

    Ui ui_{};
};
