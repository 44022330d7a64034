#pragma once
// 1.6.22  Four bent dipoles in a hooked cross: an omnidirectional,
// horizontally polarised antenna fed by a quarter-wave two-wire line, sized
// from f with its minimum height above ground; a second construction shown
// on request.

#include "pages/slot_arrays/scroll_report_page.h"

class Form215 final : public rf::UiPage<Form215, slot_arrays::ScrollReportPage> {
public:
    Form215() : UiPage(QStringLiteral("Form215")) {}

    struct Ui : slot_arrays::ReportControls {
        rf::CommandButton *Command3;   // "Μία άλλη κατασκευή"
        rf::Frame *Frame2;             // the second construction, hidden at load
        rf::Image *Image1, *Image2, *Image3, *Image4;
    };

    void Calculate() override;

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command3_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    int frameHidden = 1;   // 1 while Frame2 is hidden
    double Lamda = 0, A = 0, B = 0, S = 0, d = 0, E = 0, H = 0;
};
