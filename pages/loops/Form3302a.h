#pragma once
// 1.3.2  Simple full-wave loops of horizontal polarisation: a square and a
// delta (drawn apex up and apex down), each matched to a 50 Ω feed line
// through a quarter-wave 75 Ω cable section. Command1 sizes them by closed
// formulas, the narrow Command4 beside it from the loop-length curve.
//
// Opens Form3302 (button "ΚΑΤΑΚΟΡΥΦΗΣ ΠΟΛΩΣΗΣ") and Form3302c (menu
// "Διάφορες μορφές") without values, and fills the gamma-match page
// Form3302b (menu "Προσαρμογη Γαμμα") before showing it: the frequency and
// diameter last read (even when refused), the two sides as shown, and the
// gamma values of the last calculation that passed its checks.

#include "app/page.h"

class Form3302a final : public rf::UiPage<Form3302a> {
public:
    Form3302a() : UiPage(QStringLiteral("Form3302a")) {}

    struct Ui {
        rf::TextBox *Text1;        // f, MHz
        rf::TextBox *Text2;        // conductor diameter d, mm
        rf::TextBox *Text3;        // velocity factor of the 75 Ω cable
        rf::Label *Label26;        // λ
        rf::Label *Label1, *Label12;                // square: side A, 4A
        rf::Label *Label2, *Label13;                // apex-up delta: side Δ, 3Δ
        rf::Label *Label15, *Label18;               // apex-down delta: side Γ, 3Γ
        rf::Label *Label4, *Label5, *Label22;       // the 75 Ω sections (apex-up delta, square, apex-down delta)
        rf::Label *Label7, *Label11;                // the square's joint and impedance
        rf::CommandButton *Command1, *Command2, *Command3, *Command4;
    };

    // The loop-length curve: K (perimeter in feet × f in MHz) for f in MHz
    // and the conductor diameter d in mm.
    double Quad(double f, double d) const;

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void mnuGamaItem_Click();
    // Reads the three boxes into f, d and VF and checks them in order.
    bool inputsOk();
    // Keeps the gamma values for the wavelength and the loop perimeter P.
    void keepGamma(double perimeter);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, d = 0, vf = 0;       // last read, also when refused
    double lambda = 0;                 // m, last calculation that passed
    double rodLength = 0, rodSpacing = 0, capacitance = 0, height = 0;   // cm, cm, pF, m
};
