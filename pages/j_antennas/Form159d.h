#pragma once
// 1.2.33d  The Slim Jim: a folded half-wave radiator over a quarter-wave
// matching section tapped by the 50 Ω coax, and an array of two of them in
// phase. Dimensions are the reference design's fractions of the wavelength
// corrected for the conductor diameter (the design wavelength of the Slim
// Jim family). The frequency comes from the bar hsbF or the box Text1. The
// left arrow shows or hides the photograph over the drawing. Opened by the
// folded J page.

#include "app/page.h"
#include "pages/j_antennas/j_antenna.h"

class Form159d final : public rf::UiPage<Form159d> {
public:
    Form159d() : UiPage(QStringLiteral("Form159d")) {}

    // The frequency row (its caption is Label7) comes from the family.
    struct Ui : j_antennas::FrequencyRow {
        rf::Frame *Frame1, *Frame3, *Frame11;
        rf::Label *Label5, *Label1, *Label8, *Label6, *Label3, *Label2;
        rf::TextBox *Text3;
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image4, *Image3;
        rf::Frame *Frame7, *Frame12, *Frame2;
        rf::Image *Image2, *Image5, *Image1;
    };

    // Stores the bar's frequency; nothing reads it.
    void Initialize();

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command2_Click();
    void Image4_Click();
    void CalculateSlimJim();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; B lives in the library's LengthB.
    double f = 0, scrollF = 0, d = 0, lambda = 0, L = 0;
    double A = 0, As = 0, C = 0, G = 0, H = 0, K = 0, E = 0, total = 0, gain = 0;
    double M = 0, N = 0, A1 = 0, Y = 0, total2 = 0;
    QString pairGain;
    int16_t photoFlag = 1;   // 1: the photograph hidden
};
