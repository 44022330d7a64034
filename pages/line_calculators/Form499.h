#pragma once
// A coaxial line from its construction: impedance, capacitance and
// inductance per metre, cut-off of the first higher mode, penetration depth
// and RF resistance of both conductors, and the attenuation (conductors,
// dielectric, leakage) per metre and for the chosen length. Materials of the
// conductors and of the insulation are chosen from short tables or typed.
// Opened by chapter-2 index entry 2.21 only.

#include "app/page.h"

#include <cstdint>

class Form499 final : public rf::UiPage<Form499> {
public:
    Form499() : UiPage(QStringLiteral("Form499")) {}

    struct Ui {
        // conductor materials
        rf::OptionButton *Option3, *Option4, *Option11, *Option5;   // inner: copper, aluminium, brass, other
        rf::OptionButton *Option6, *Option7, *Option12, *Option8;   // outer
        rf::TextBox *Text3, *Text4, *Text5, *Text6;                 // ρ1, μr1, ρ2, μr2
        // the line's diameters and its lossless impedance
        rf::TextBox *Text1, *Text2, *Text12;                        // d1, d2, d3 (mm)
        rf::Label *Label14;
        rf::Label *Label10, *Label11;                               // A1, A2
        // insulation
        rf::OptionButton *Option10, *Option1, *Option2, *Option9;   // air, polyethylene, PTFE, other
        rf::OptionButton *Option13, *Option14;                      // εr known, vf known
        rf::TextBox *Text7, *Text11, *Text8, *Text13;               // εr, vf, tan δ, exponent n
        // frequency, results, length
        rf::ScrollBar *hsbF, *HScroll1;
        rf::TextBox *Text9, *Text10;                                // f (MHz), L (m)
        rf::Label *Label1, *Label13, *Label7;
        rf::CommandButton *Command2, *Command3;                     // clear, results
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override {}
    void CoaxResults();
    void Command2_Click();
    void conductor(rf::TextBox *rho, rf::TextBox *mur, const char *rhoText, const char *murText);
    void insulation(const char *er, const char *tanDelta, const char *n);
    void Option9_Click();
    void Option13_Click();
    void Option14_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Working storage of the last computation.
    double f_ = 0, d1_ = 0, d2_ = 0, d3_ = 0, rho1_ = 0, mur1_ = 0, rho2_ = 0, mur2_ = 0, er_ = 0, vf_ = 0;
    double tanDelta_ = 0, length_ = 0;
    int16_t n_ = 0;
};
