#pragma once
// 11.3  Power levels: ten small calculators (path loss, W/dBm/dBW/µV
// conversions, nepers, reflection and mismatch, EIRP).

#include "app/page.h"
#include "pages/maths/complex_polar.h"

class Form34 final : public rf::UiPage<Form34> {
public:
    Form34() : UiPage(QStringLiteral("Form34")) {}

    struct Ui {
        std::array<rf::TextBox *, 15> Text{};   // Text1 … Text14 (0 unused)
        std::array<rf::Label *, 23> Label{};    // result labels by their number
        rf::CommandButton *Command1, *Command2;
    };

    // The page's polar form and the reflection Γ = (Z2 − R1)/(Z2 + R1) of
    // Z2 = R2 + jX2, both kept in the page's variables.
    complex_polar::Polar kp(double x, double y);
    complex_polar::Polar NewReflectionFactorG2(double R2, double X2, double R1);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void computeAll();
    void Command2_Click();
    // The calculators in their order; 11.3.8 has two results.
    void pathLoss();
    void wattsToLevels();
    void dbmToWatts();
    void microvoltsToDbm();
    void dbmToMicrovolts();
    void dbwToMicrovolts();
    void dbuvToDbm();
    void decibelsToNepers();
    void nepersToDecibels();
    void reflection();
    void eirp();
    double in(int box) const;
    void put(int label, double value);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double modulus = 0, angle = 0;      // left by kp
    double G2mag = 0, G2ang = 0;        // left by NewReflectionFactorG2
};
