#pragma once
// 1.6.21  Window slot antennas: three flat slots cut in a metal foil on a
// window pane (a full-wave slot fed at its middle, a half-wave slot fed near
// one end, a 0.361 λ slot matched with a capacitor), sized from f.

#include "pages/slot_arrays/scroll_report_page.h"

class Form214b final : public slot_arrays::ScrollReportPage {
public:
    Form214b() : ScrollReportPage(QStringLiteral("Form214b")) {}

    struct Ui : slot_arrays::ReportControls {
        rf::Image *Image1, *Image2;
        rf::Label *Label5, *Label6, *Label7, *Label8, *Label9;   // the gains of the slots
        rf::Label *Label10;                                      // the note
    };
    Ui &ui() { load(); return ui_; }

    void Calculate() override;

private:
    void build(rf::Form &form) override;
    void Form_Load() override;

    Ui ui_{};
    double Lamda = 0, C = 0;
};
