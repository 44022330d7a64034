#pragma once
// 7.5  Constant-k band-pass filters between the cut-off frequencies
// f1 < f2 for a terminating resistance R (source = load): the constant-k
// sections and two families of three-element sections, one with its
// resonant arms tuned to f1 and one tuned to f2. Every inductance is a link
// into the solenoid page Form11.

#include "app/page.h"

#include <array>

namespace filters {
class PressChecks;
}

class Form7003 final : public rf::UiPage<Form7003> {
public:
    Form7003() : UiPage(QStringLiteral("Form7003")) {}

    struct Ui {
        rf::Image *Image1;
        rf::Frame *Frame1;                                   // the inputs
        rf::Label *Label1, *Label2, *Label3, *Label17;       // their captions and the "<"
        rf::TextBox *Text1, *Text2, *Text3;                  // f1 MHz, f2 MHz, R Ω
        rf::CommandButton *Command1, *Command2;
        std::array<rf::Frame *, 16> resultFrames;            // Frame2 .. Frame17
        rf::Label *Label5, *Label6, *Label7, *Label8;        // L1k, C1k, L2k, C2k
        rf::Label *Label9, *Label10, *Label11, *Label12;     // L1, C1, L2, C2 tuned to f1
        rf::Label *Label15, *Label16;                        // L'1, C'2
        rf::Label *Label18, *Label19, *Label20;              // C'1, L2, C2 of the Π section tuned to f2
        rf::Label *Label21, *Label22, *Label4;               // L1, C1, L'2 of the T section tuned to f2
        std::array<rf::Label *, 2> Label13;                  // "1" on the sketch and in the constant-k cell
        std::array<rf::Label *, 2> Label14;                  // "f1", "f2" on the sketch
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    bool readInputs(filters::PressChecks &check);
    void constantK(filters::PressChecks &check);
    void tunedToF1(filters::PressChecks &check);
    void tunedToF2(filters::PressChecks &check);
    void Label5_Click();
    void Label7_Click();
    void Label9_Click();
    void Label11_Click();
    void Label15_Click();
    void Label19_Click();
    void Label21_Click();
    void Label4_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f1 = 0, f2 = 0, R = 0;
    // Coil values of the last successful computations, handed to Form11.
    double L1k = 0, L2k = 0;
    double L1f1 = 0, L2f1 = 0, Lp1 = 0;   // tuned to f1: L1, L2, L'1
    double L1f2 = 0, L2f2 = 0, Lp2 = 0;   // tuned to f2: L1, L2, L'2
};
