#pragma once
// Single-turn inductance: one turn of round wire bent into a circle, a
// square or an equilateral triangle. One size (mean diameter of the circle,
// side of the square and of the triangle) and one wire diameter give all
// three inductances at once. No page writes into this one.

#include "app/page.h"

class Form11b final : public rf::UiPage<Form11b> {
public:
    Form11b() : UiPage(QStringLiteral("Form11b")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2;
        rf::Label *Label1, *Label2, *Label5, *Label6, *Label10, *Label11, *Label12, *Label13;
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double D = 0;   // mm as entered (cm during the calculation)
    double d = 0;   // mm as entered (cm during the calculation)
};
