#pragma once
// 8.3  Star–delta (T–Π) transformation of three resistors, both ways at
// once: the upper half turns the T of R1T, R2T, R3T into its Π, the lower
// half a Π of R1Π, R2Π, R3Π into its T. The two halves are computed
// independently. Opened from the chapter 8 index; it takes and gives no
// values. Its boxes keep Enter as typed (no move to the next box).

#include "app/page.h"
#include "pages/baluns_filters/attenuator_calc.h"

#include <array>

class Form8000D final : public rf::UiPage<Form8000D> {
public:
    Form8000D() : UiPage(QStringLiteral("Form8000D")) {}

    // Index 0: the upper half (T to Π), index 1: the lower half (Π to T).
    struct Ui {
        rf::Label *Label4, *Label5;                    // headings of the halves
        std::array<rf::TextBox *, 2> Text1, Text2, Text3;
        std::array<rf::Label *, 2> Label1, Label2, Label3;
        std::array<rf::Frame *, 2> Frame1, Frame2, Frame3, Frame4, Frame5, Frame6;
        std::array<rf::Image *, 6> Image1;             // horizontal resistor symbols
        std::array<rf::Image *, 6> Image2;             // vertical resistor symbols
        rf::Line *Line1;                               // between the halves
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void teeToPiStep();
    void piToTeeStep();
    // One half: its index, its given and found resistors (page variables),
    // the three input messages and the transformation.
    struct Half {
        int index;
        double &in1, &in2, &in3;
        double &out1, &out2, &out3;
        QString messages[3];
        attenuator::Three (*transform)(const attenuator::Three &);
    };
    void convert(const Half &h);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double R1T = 0, R2T = 0, R3T = 0;                  // upper half, given
    double R1P = 0, R2P = 0, R3P = 0;                  // upper half, results
    double R1Pin = 0, R2Pin = 0, R3Pin = 0;            // lower half, given
    double R1Tout = 0, R2Tout = 0, R3Tout = 0;         // lower half, results
};
