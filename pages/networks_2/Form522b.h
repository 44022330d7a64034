#pragma once
// 3.18  A Γ matching unit for almost any monopole: one tapped coil and one
// air-variable capacitor whose ends five 12 V relays switch. The network
// type (low-pass or high-pass Γ) and the antenna length (shorter or longer
// than λ/4) redraw the relay arms; nothing is computed. The button opens
// the Γ, T and Π designer Form518 for exact values, and the coil value is a
// coil link of 20 µH into the solenoid page Form11.

#include "app/page.h"

class Form522b final : public rf::UiPage<Form522b> {
public:
    Form522b() : UiPage(QStringLiteral("Form522b")) {}

    struct Ui {
        rf::Image *Image1, *Image2;                  // coil, capacitor
        rf::Label *Label27, *Label28;                // L µH, C pF
        rf::OptionButton *Option1, *Option2;         // low-pass, high-pass Γ
        rf::OptionButton *Option3, *Option4;         // short, long antenna
        rf::PictureBox *Picture1, *Picture2;         // the control boxes of relays Α … Δ and Ε
        // Relay arms and control switches each option shows or hides.
        rf::Line *Line25, *Line27, *Line28, *Line37, *Line62;   // low-pass
        rf::Line *Line1, *Line2, *Line3, *Line4, *Line76;       // high-pass
        rf::Line *Line77, *Line79, *Line97;                     // short antenna
        rf::Line *Line78, *Line80, *Line98;                     // long antenna
        rf::CommandButton *Command1;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Command1_Click();
    void Label27_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double L = 0;   // µH
    double C = 0;   // pF
};
