#pragma once
// 9.5α  Printed square spiral, given the turns N, the track width p and the
// gap q: computes the outer side d and the inductance L (into CoilL).
// Opened from entry 9.5 of the coil chapter; its options open Form11c
// (Option2) and Form11d (Option3), which it leaves open in front of it.
// Controls and layout: spiral_page.h.

#include "pages/coils/spiral_page.h"

class Form11a final : public SpiralPage {
public:
    Form11a() : SpiralPage(QStringLiteral("Form11a"), Known::TurnsTrackGap) {}

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click() override;
    std::array<Input, 3> inputs() override;
    void Option2_Click();
    void Option3_Click();
};
