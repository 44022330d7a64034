#pragma once
// 2.5  The losses of a line from the SWR measured at both of its ends: the
// reflection falls by the matched-loss power ratio a on its way back from
// the antenna, so a = Γ2/Γ1 gives the matched loss; with VSWR2 it gives the
// added and total loss and the power at the antenna.

#include "app/page.h"
#include "pages/line_calculators/line_loss_page.h"

class Form405 final : public rf::UiPage<Form405> {
public:
    Form405() : UiPage(QStringLiteral("Form405")) {}

    using Ui = line_loss_page::MeasuredUi;

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double Zg = 0, Zo = 0, P1 = 0, VSWR1 = 0, VSWR2 = 0;
    double gamma1_ = 0, gamma2_ = 0, a = 0, Lm = 0, Lt = 0, Lad = 0, P2 = 0;
};
