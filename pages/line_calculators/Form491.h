#pragma once
// Matching an antenna of any impedance Rk + jXk to its line with one
// parallel stub B, joined through a tee at a distance A from the antenna:
// short-circuited when Rk > Zo, open otherwise. Chapter-2 entry 2.8 loads
// and shows it; nobody writes into it. With Xk = 0 it gives what the
// resonant-antenna page Form490 gives.

#include "app/page.h"
#include "pages/line_calculators/stub_match.h"

class Form491 final : public rf::UiPage<Form491> {
public:
    Form491() : UiPage(QStringLiteral("Form491")) {}

    struct Ui : stub_match::StubUi {
        rf::TextBox *Text5;            // Xk, + inductive, − capacitive
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void StubMatch();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    stub_match::StubInputs in_;   // f, Rk, Zo, vf as last read
    double Xk = 0, lambda_ = 0;
    double r = 0, x = 0, g = 0, b = 0, y2 = 0, s = 0, P = 0, M = 0, D = 0, gamma = 0, swr = 0;
    double A = 0, B = 0, Adeg = 0, Bdeg = 0;
};
