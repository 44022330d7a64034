#pragma once
// 1.6.5  Four square loops in mixed connection in front of a flat
// reflector (about 110 Ω): the loops by the loop-length curve, the
// reflector, the fixed performance figures and the quarter-wave 75 Ω
// matching section for the cable's velocity factor.

#include "pages/patch_arrays/loop_array.h"

class Form204 final : public rf::UiPage<Form204, loop_arrays::LoopArrayPage> {
public:
    Form204() : UiPage(QStringLiteral("Form204")) {}

    struct Ui : loop_arrays::LoopArrayUi {
        rf::TextBox *Text5;        // velocity factor vf of the matching cable
        rf::Label *Label17;        // 0.25·vf·λ, m
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    loop_arrays::LoopArrayUi &common() override { return ui_; }
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double vf = 0;
};
