/*
 * Declares the cubic page. Ui adds twelve result labels to polynomial::Controls, in the same order
 * results() returns them. The double fields keep the coefficients, Cardano's intermediates and the
 * three roots between the steps of Command1_Click.
 */
#pragma once
// 4.2  The monic cubic x³ + αx² + βx + γ = 0 by Cardano's method.

#include "app/page.h"
#include "pages/maths/polynomial_page.h"

class Form4001 final : public rf::UiPage<Form4001> {
public:
    Form4001() : UiPage(QStringLiteral("Form4001")) {}

    struct Ui : polynomial::Controls {
        rf::Label *Label7, *Label8, *Label9, *Label13, *Label10, *Label11, *Label12, *Label19, *Label16, *Label17,
            *Label18, *Label20;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    std::vector<rf::Label *> results() const;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double a = 0, b = 0, c = 0, Q = 0, R = 0, D = 0, S = 0, T = 0, theta = 0, pi = 0, x1 = 0, x2 = 0, x3 = 0;
};
