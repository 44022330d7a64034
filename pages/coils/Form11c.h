#pragma once
// 9.5b  Printed square spiral, given the turns N, the outer side d and the
// track width p: computes the gap q and the inductance L (into CoilL).
// Opened only through the options of the spiral pages; switching away
// (Option1 to Form11a, Option3 to Form11d) closes this page.
// Controls and layout: spiral_page.h.

#include "pages/coils/spiral_page.h"

class Form11c final : public SpiralPage {
public:
    Form11c() : SpiralPage(QStringLiteral("Form11c"), Known::TurnsOuterTrack) {}

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click() override;
    std::array<Input, 3> inputs() override;
    void Option1_Click();
    void Option3_Click();
};
