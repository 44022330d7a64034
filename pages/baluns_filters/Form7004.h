#pragma once
// 7.4  Image-parameter low-pass and high-pass filters: the constant-k
// prototype (Lk, Ck) and the m-derived sections (L1, C1, L2, C2) for a
// cut-off frequency fc, a terminating resistance R (source = load) and a
// factor 0 < m < 1. Every inductance is a link into the solenoid page Form11.

#include "app/page.h"

#include <array>

namespace filters {
class PressChecks;
struct KSection;
struct MSection;
} // namespace filters

class Form7004 final : public rf::UiPage<Form7004> {
public:
    Form7004() : UiPage(QStringLiteral("Form7004")) {}

    struct Ui {
        rf::Image *Image1;
        rf::Frame *Frame1;                                   // the inputs
        rf::Label *Label1, *Label2, *Label23;                // their captions
        rf::TextBox *Text1, *Text2, *Text3;                  // fc MHz, R Ω, m
        rf::CommandButton *Command1, *Command2;
        // Results, each in a small frame named after its element:
        // low-pass Label3 Lk, Label4 Ck; m-derived Label5..Label8 (L1, C1,
        // L2, C2) and the same in the end-section column Label9..Label12;
        // high-pass Label13 Lk, Label14 Ck, Label15..Label18, Label19..Label22.
        std::array<rf::Frame *, 20> resultFrames;            // Frame2 .. Frame21
        rf::Label *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12;
        rf::Label *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22;
        std::array<rf::Label *, 4> Label24;                  // "1" .. "4" on the response sketches
        std::array<rf::Label *, 6> Label25;                  // "fc" and "foo" marks of the sketches
    };

private:
    void build(rf::Form &f) override;
    void buildSketches(rf::Form &f);
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    // One computation of the results button: a constant-k prototype into
    // its two labels, or an m-derived section into its four; each reads and
    // checks the boxes itself and keeps its coil values.
    using KFormula = filters::KSection (*)(double fc, double R);
    using MFormula = filters::MSection (*)(double fc, double R, double m);
    void kSection(filters::PressChecks &check, KFormula formula, double &Lk, rf::Label *l, rf::Label *c);
    void mSection(filters::PressChecks &check, MFormula formula, double &L1, double &L2,
                  const std::array<rf::Label *, 4> &labels);
    bool readInputs(filters::PressChecks &check, bool withM);
    void Label3_Click();
    void Label5_Click();
    void Label7_Click();
    void Label9_Click();
    void Label11_Click();
    void Label13_Click();
    void Label15_Click();
    void Label17_Click();
    void Label19_Click();
    void Label21_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double fc = 0, R = 0, m = 0;
    // Coil values of the last successful computations, handed to Form11.
    double lowLk = 0, lowL1 = 0, lowL2 = 0;
    double highLk = 0, highL1 = 0, highL2 = 0;
};
