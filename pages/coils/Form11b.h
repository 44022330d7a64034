#pragma once
// Single-turn inductance: one turn of round wire bent into a circle, a
// square or an equilateral triangle. One size (mean diameter of the circle,
// side of the square and of the triangle) and one wire diameter give all
// three inductances at once. No page writes into this one.

#include "app/page.h"

class Form11b final : public rf::Page {
public:
    Form11b() : Page(QStringLiteral("Form11b")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2;
        rf::Label *Label1, *Label2, *Label5, *Label6, *Label10, *Label11, *Label12, *Label13;
        rf::CommandButton *Command1, *Command2;
    };
    Ui &ui()
    {
        load();
        return ui_;
    }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    Ui ui_{};
    double D = 0;   // mm as entered (cm during the calculation)
    double d = 0;   // mm as entered (cm during the calculation)
};
