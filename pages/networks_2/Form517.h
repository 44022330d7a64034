#pragma once
// 3.13  Evolved Γ matching networks: a Γ network from R1 down to R2 whose
// series branch gets an extra reactance Q·R2, cancelled by a second series
// element of the opposite kind. Two versions side by side: C1 shunt with C2
// and L in series (top), L1 shunt with L2 and C in series (bottom). The
// coils L, L1 and L2 go to the solenoid page Form11 (CoilLink: L
// unformatted, 5 cm former, 1 mm wire, p = 1).

#include "app/page.h"

namespace rf {
class LineDrawing;
}

class Form517 final : public rf::UiPage<Form517> {
public:
    Form517() : UiPage(QStringLiteral("Form517")) {}

    struct Ui {
        rf::Frame *Frame1;                        // f and R1
        rf::Label *Label4, *Label5;               // "f(ΜΗΖ)=", "R1(Ω)="
        rf::TextBox *Text1, *Text2, *Text3, *Text4;   // f, R1, R2, Q
        rf::Label *Label10;                       // "Προσοχη R1>R2"
        rf::Label *Label1, *Label2, *Label3;      // C1, C2, L
        rf::Label *Label6, *Label7, *Label8;      // L1, L2, C
        rf::Label *Label9;                        // R2 of the bottom version
        rf::Image *Image2, *Image5, *Image6;      // coils L, L1, L2
        rf::Image *Image1, *Image3, *Image4;      // C1, C2, R2 (top)
        rf::Image *Image7, *Image8;               // C, R2 (bottom)
        rf::CommandButton *Command1, *Command2;
        rf::MenuItem *mnuPiniaItem, *mnuLItem, *mnuL1Item, *mnuL2Item;
    };

    // The coils of the last completed results press (µH), as the links hand them over.
    double coilL() const { return L; }
    double coilL1() const { return L1; }
    double coilL2() const { return L2; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Text3_Change();
    void Image2_Click();
    void Image5_Click();
    void Image6_Click();
    void drawVersion(rf::Form &form, rf::LineDrawing &draw, double rail, int firstShape);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also after a clear, a refusal or a reload.
    double L = 0, L1 = 0, L2 = 0;
};
