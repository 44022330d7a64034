#pragma once
// 1.6.21  Window slot antennas: three flat slots cut in a metal foil on a
// window pane (a full-wave slot fed at its middle, a half-wave slot fed near
// one end, a 0.361 λ slot matched with a capacitor), sized from f.

#include "pages/slot_arrays/scroll_report_page.h"

class Form214b final : public rf::UiPage<Form214b, slot_arrays::ScrollReportPage> {
public:
    Form214b() : UiPage(QStringLiteral("Form214b")) {}

    struct Ui : slot_arrays::ReportControls {
        rf::Image *Image1, *Image2;
        rf::Label *Label5, *Label6, *Label7, *Label8, *Label9;   // the gains of the slots
        rf::Label *Label10;                                      // the note
    };

    void Calculate() override;

private:
    void build(rf::Form &form) override;
    void Form_Load() override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double Lamda = 0, C = 0;
};
