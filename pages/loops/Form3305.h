#pragma once
// 1.3.5  Square magnetic loop of copper tube, perimeter at most λ/3: from
// the frequency, the power, the side and the tube diameter, the radiation
// and loss resistance, efficiency, inductance, Q, bandwidth, tuning
// capacitor with its peak voltage, the current, the tube length and the
// length of the Faraday coupling loop.
//
// The square and circular pages switch to each other through their loop
// type options: Option2 here opens Form3305b and then marks its Option2;
// Form3305b's Option1 closes it, marks Option1 here and shows this page
// (loading it when it is closed).

#include "pages/loops/magnetic_loop_page.h"

class Form3305 final : public rf::UiPage<Form3305, magnetic_loop::MagneticLoopPage> {
public:
    Form3305() : UiPage(QStringLiteral("Form3305")) {}

    struct Ui : magnetic_loop::Controls {
        rf::Label *Label26;           // current
        rf::Frame *Frame6;            // "Συνολικο μηκος Βροχου Faraday ="
        rf::Label *Label11;           // coupling loop length
        rf::Label *Label12;           // "α" on the drawing
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    magnetic_loop::Controls &controls() override { return ui_; }
    void Command1_Click() override;
    void Command2_Click() override;
    void Option2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double faraday_ = 0;   // coupling loop length, m
};
