#pragma once
// 1.9.1  A cylindrical monopole turned into an equivalent monopole of N = 2
// … 8 sections of decreasing diameter: the user gives the diameters of all
// sections and the lengths of all but the tip; the page gives the tip's
// length and the total. One section, chosen by N, has the cylinder's own
// diameter, written in by the page, locked and marked bright yellow.

#include "app/page.h"

#include <array>

class Form100 final : public rf::UiPage<Form100> {
public:
    Form100() : UiPage(QStringLiteral("Form100")) {}

    // Controls by their number (Text[5] is Text5); unused numbers are null
    // (there is no Text18).
    struct Ui {
        std::array<rf::TextBox *, 20> Text{};
        std::array<rf::Label *, 47> Label{};
        std::array<rf::Shape *, 9> Shape{};
        std::array<rf::OptionButton *, 8> Option{};
        std::array<rf::CommandButton *, 8> Command{};
    };

    // The method's two element functions (natural logarithms).
    static double FNX(double k);
    static double FNDELTAX(double k);

    void Option_Click(int k);     // Option1 … Option7: N = k + 1
    void Command_Click(int k);    // Command1 … Command7: the results for N = k + 1

private:
    void build(rf::Form &f) override;
    void Form_Load() override;

    void Text_Change(int box);
    void HideCalcButtons();
    void HideSectionInputs();
    void ShowSectionInputs();
    void MarkLastSectionLabel();
    void ResetDiameterColours();
    void UnlockDiameterBoxes();
    void ShowUniformCase();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, H = 0, D = 0;
    short N = 0;
    std::array<double, 9> L{}, d{};   // sections 1 … 8, index 0 unused
};
