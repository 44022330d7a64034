#pragma once
// 9.5c  Printed square spiral, given the inductance L (into CoilL), the
// track width p and the gap q: computes the turns N and the outer side d.
// Opened only through the options of the spiral pages, which mark its
// Option3 (its own start-up marks none); switching away (Option1 to Form11a,
// Option2 to Form11c) closes this page. Controls and layout: spiral_page.h.

#include "pages/coils/spiral_page.h"

class Form11d final : public SpiralPage {
public:
    Form11d() : SpiralPage(QStringLiteral("Form11d"), Known::InductanceTrackGap) {}

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click() override;
    std::array<Input, 3> inputs() override;
    void Option1_Click();
    void Option2_Click();
};
