#pragma once
// 4.1  The quadratic equation αx² + βx + γ = 0 with real coefficients.

#include "app/page.h"
#include "pages/maths/polynomial_page.h"

class Form4000 final : public rf::UiPage<Form4000> {
public:
    Form4000() : UiPage(QStringLiteral("Form4000")) {}

    struct Ui : polynomial::Controls {
        rf::Label *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    std::vector<rf::Label *> results() const;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double a = 0, b = 0, c = 0, D = 0, x1 = 0, x2 = 0;
};
