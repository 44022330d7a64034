#pragma once
// Matching a resonant antenna (resistance Rk only) to its line with one
// parallel stub B, joined through a tee at a distance A from the antenna:
// short-circuited when Rk > Zo, open otherwise. Chapter-2 entry 2.7 and
// chapter-3 entry 3.19 load and show it; nobody writes into it.

#include "app/page.h"
#include "pages/line_calculators/stub_match.h"

class Form490 final : public rf::UiPage<Form490> {
public:
    Form490() : UiPage(QStringLiteral("Form490")) {}

    struct Ui : stub_match::StubUi {
        rf::Label *Label8, *Label13;   // λ/4 in metres and its 90 degrees
        rf::Label *Label10;            // the note on resonant antennas
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    stub_match::StubInputs in_;   // f, Rk, Zo, vf as last read
    double lambda_ = 0, S = 0, A = 0, B = 0, Adeg = 0, Bdeg = 0;
};
