#pragma once
// LC resonance and reactances: seven rows, each solving one relation between
// f, L, C, XL and XC. A result label computes its row when clicked; a double
// click hands the row's inductance to the solenoid page (Form11) and its
// capacitance to the coax-capacitor page (Form12), but only when the click
// that came just before it computed the row.

#include "app/page.h"

#include <array>

class Form710 final : public rf::UiPage<Form710> {
public:
    Form710() : UiPage(QStringLiteral("Form710")) {}

    static constexpr int kRows = 7;

    struct Ui {
        std::array<rf::TextBox *, 2 * kRows> Text{};   // Text1 … Text14
        std::array<rf::Label *, kRows> Result{};       // Label32 … Label38
        rf::CommandButton *Command2, *Command3;
        rf::Image *Image1, *Image2, *Image3, *Image4, *Image5;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void computeRow(int row);       // Label32_Click … Label38_Click
    void handOff(int row);          // Label32_DblClick … Label38_DblClick
    void Command2_Click();
    void Command3_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The row's two inputs as last read and its result as last computed.
    std::array<double, kRows> first_{}, second_{}, result_{};
    // Whether the latest computation of the row got past its checks.
    std::array<bool, kRows> computed_{};
};
