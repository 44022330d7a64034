#pragma once
// 1.3.15  Grid Yagi of 2 to 6 wire-mesh elements, the driven element fed
// through a slot: from the frequency, λ = 30000 / f (cm), the element sides
// a, b, the slot c × t, the spacings of the element count, its gain and SWR
// in one result text, and the mesh-opening limit 0.025 λ in the note.

#include "app/page.h"

#include <array>

class Form15 final : public rf::UiPage<Form15> {
public:
    Form15() : UiPage(QStringLiteral("Form15")) {}

    struct Ui {
        rf::Frame *Frame2;
        rf::TextBox *Text1;                           // f (MHz)
        rf::Frame *Frame3;
        std::array<rf::OptionButton *, 6> Option{};   // Option[1] … Option[5]: N = 2 … 6
        rf::CommandButton *Command1, *Command2;
        rf::Frame *Frame1;
        rf::Label *Label5;                            // the result text
        rf::Label *Label6, *Label7;                   // the note, the mesh opening
        rf::Image *Image1, *Image2, *Image3, *Image4;
        rf::Label *Label1, *Label2, *Label3, *Label4;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, lambda = 0, a = 0, b = 0, c = 0, t = 0, mesh = 0;
    int N = 0;
    double G = 0, SWR = 0;
    std::array<double, 5> s{};
};
