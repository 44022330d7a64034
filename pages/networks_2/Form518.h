#pragma once
// 3.14  Γ, T and Π matching networks side by side. Each network has its own
// panel (inputs, results and clear buttons, reactances) and is drawn twice:
// low-pass on the left, high-pass on the right, with the component values
// beside the symbols. The eight coils L1 … L8 hand their inductance to the
// solenoid page Form11 from the picture, the value label and the coil menu.
//
// The inductances handed on are the ones stored at the last completed
// results press of their panel: a clear button or a refused press leaves
// them, and they outlive the window.

#include "app/page.h"

#include <array>

// The three networks as pure functions: f in MHz, resistances and
// reactances in Ω, coils in µH, capacitors in pF; ω = 6.28318530717958·f.
namespace form518 {

inline constexpr double kTwoPi = 6.28318530717958;

// Π: shunt Xp1 across R1, series Xs, shunt Xp2 across R2 (Q its section's Q).
struct PiNetwork {
    double Xp2, Xp1, Xs;
    double C6, L6, C7, L7, C8, L8;
};
// Whether the R2-side section leaves a real R1-side section: with
// Rv = R2/(Q² + 1), R1/Rv − 1 > 0, that is R2 < R1·(Q² + 1).
bool piReachable(double R1, double R2, double Q);
PiNetwork piNetwork(double f, double R1, double R2, double Q);

// T: series Xs1t on the R1 side, shunt Xpt, series Xs2t on the R2 side.
struct TNetwork {
    double Xs1t, Xs2t, Xpt;
    double C3, L3, L4, L5, C4, C5;
};
// With Rv = R1·(QT² + 1): Rv/R2 − 1 > 0, that is R2 < R1·(QT² + 1).
bool tReachable(double R1, double R2, double QT);
TNetwork tNetwork(double f, double R1, double R2, double QT);

// Γ: shunt Xp across R1, series Xs towards R2 (R1 > R2).
struct GammaNetwork {
    double Xp, Xs, Q;
    double C1, L1, C2, L2;
};
GammaNetwork gammaNetwork(double f, double R1, double R2);

} // namespace form518

class Form518 final : public rf::UiPage<Form518> {
public:
    Form518() : UiPage(QStringLiteral("Form518")) {}

    struct Ui {
        // Π, T and Γ inputs; the note.
        rf::TextBox *Text1, *Text2, *Text3, *Text4;
        rf::TextBox *Text5, *Text6, *Text7, *Text8;
        rf::TextBox *Text9, *Text10, *Text11;
        rf::TextBox *Text12;
        rf::Label *Label38, *Label39, *Label40;            // advice above the Γ, T, Π panels
        // Component values: Γ, T, Π.
        rf::Label *Label19, *Label20, *Label21, *Label22;  // C1, L1, L2, C2
        rf::Label *Label23, *Label24, *Label25, *Label26, *Label27, *Label28;   // C3, L3, L4, L5, C4, C5
        rf::Label *Label29, *Label30, *Label31, *Label32, *Label33, *Label34;   // C6, L6, C7, L7, C8, L8
        // Reactances and QΓ.
        rf::Label *Label60, *Label61, *Label43;            // Γ: Xs, Xp, QΓ
        rf::Label *Label57, *Label58, *Label59;            // T: Xs1t, Xs2t, Xpt
        rf::Label *Label63, *Label62, *Label64;            // Π: Xs, Xp1, Xp2
        // The coil pictures L1 … L8.
        rf::Image *Image2, *Image5, *Image6, *Image12, *Image16, *Image21, *Image27, *Image28;
        rf::CommandButton *Command1, *Command2, *Command4, *Command5, *Command6, *Command7;
    };

    // The inductance coil link n (1 … 8) hands on, µH.
    double storedL(int n) const { return L_[n - 1]; }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();   // Π
    void Command4_Click();   // T
    void Command6_Click();   // Γ
    void Command2_Click();
    void Command5_Click();
    void Command7_Click();
    void coilLink(int n);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    std::array<double, 8> L_{};   // L1 … L8, µH
};
