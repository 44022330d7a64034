#pragma once
// Coil made of a short-circuited piece of line: the piece whose input
// reactance equals the coil's at the operating frequency. Chapter-2 index
// entry 2.22 loads and shows it; nobody writes into it. No menu bar: the
// close box closes it. It sets the program-wide Zo to 50 at load and to
// Text3 at every press of Command1, before the checks.

#include "app/page.h"
#include "pages/line_calculators/line_sections.h"

class Form12b final : public rf::UiPage<Form12b> {
public:
    Form12b() : UiPage(QStringLiteral("Form12b")) {}

    // Text1 L µH, Text2 f MHz, Text3 Zo Ω, Text4 Vf; Label1 the line length.
    struct Ui : line_sections::SectionUi {
        rf::Label *Label7;   // XL, inside the inductance caption
        rf::Label *Label8;   // the electrical length, degrees
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double L = 0, f_ = 0, Vf = 0, XL = 0, length_ = 0, degrees_ = 0;
};
