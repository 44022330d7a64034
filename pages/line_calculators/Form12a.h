#pragma once
// Capacitor made of an open-ended piece of coaxial cable, the exact method:
// the piece whose input reactance equals the capacitor's at the operating
// frequency. Chapter-2 index entry 2.10 loads and shows it; nobody writes
// into it. It sets the program-wide Zo to 50 at load and to Text3 at every
// press of Command1, before the checks.

#include "app/page.h"
#include "pages/line_calculators/line_sections.h"

class Form12a final : public rf::UiPage<Form12a> {
public:
    Form12a() : UiPage(QStringLiteral("Form12a")) {}

    // Text1 C pF, Text2 f MHz, Text3 Zo Ω, Text4 Vf; Label1 the cable length.
    struct Ui : line_sections::SectionUi {};

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double C = 0, f_ = 0, Vf = 0, Xc = 0, k = 0, length_ = 0;
};
