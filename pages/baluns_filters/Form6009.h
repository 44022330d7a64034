#pragma once
// 6.9  HF coax balun 4:1 for 7 to 29 MHz: two coaxial lines fed in parallel
// and joined in series, wound as two chokes on a PVC pipe. Its button shows
// and hides a panel on forming lines of other impedances from coaxial cable.
//
// The index page loads and shows it; nothing is written into it.

#include "app/page.h"

#include <cstdint>

class Form6009 final : public rf::UiPage<Form6009> {
public:
    Form6009() : UiPage(QStringLiteral("Form6009")) {}

    struct Ui {
        rf::Image *Image1, *Image2;
        rf::Label *Label1, *Label2;
        rf::Frame *Frame1;          // the panel, hidden in the design
        rf::Image *Image3;          // inside Frame1
        rf::CommandButton *Command1;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    int16_t panelState_ = 0;   // 1: the panel is hidden, the next press shows it
};
