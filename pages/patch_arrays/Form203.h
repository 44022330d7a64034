#pragma once
// 1.6.4  Two square loops in parallel in front of a flat reflector: loop
// length by the loop-length curve (method 1, Command1) or by a closed
// formula in λ/d (method 2, the narrow Command5 at the right edge), spacing,
// reflector size and the fixed performance figures.

#include "pages/patch_arrays/loop_array.h"

class Form203 final : public rf::UiPage<Form203, loop_arrays::LoopArrayPage> {
public:
    Form203() : UiPage(QStringLiteral("Form203")) {}

    struct Ui : loop_arrays::LoopArrayUi {
        rf::Label *Label24;        // λ, cm
        rf::Label *Label9;         // circular reflector diameter
        rf::Label *Label26;        // the note on circular loops
        rf::CommandButton *Command5;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    loop_arrays::LoopArrayUi &common() override { return ui_; }
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    bool read(const QString &diameterMessage);
    void writeReflector(double g);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
