#pragma once
// 1.2.14  Short vertical with a capacitive top hat: a mast shorter than λ/4
// brought to resonance by a hat shaped as a disc, a single wire (Γ), two
// opposite wires (Τ), four wires in a cross (+) or two sloping wires (Λ).
// From the frequency, the mast and the hat wire the page gives the mast's
// impedance and electrical length, the hat capacitance and electrical length
// and the chosen hat's size; then the radiation and input resistance, the
// efficiency and an L section (low- or high-pass) to the line, designed
// with the loss of its coil.
//
// Opened from the chapter 1.2 index; nobody writes into it. It hands the
// matching coil of its last section (Image1, Image4, Label6) to the solenoid
// page Form11 on a 2 cm former with 1 mm wire, close wound.

#include "app/page.h"
#include "pages/hf_verticals/tophat_page.h"

class Form3202Hat1 final : public rf::UiPage<Form3202Hat1> {
public:
    Form3202Hat1() : UiPage(QStringLiteral("Form3202Hat1")) {}

    struct Ui {
        tophat::InputsColumn inputs;     // Text1 f, Text8 Rg, Text7 Q with Option1-3, Option9/10, shapes, buttons
        tophat::HatFrames hats;          // Frame8 … Frame19, Text14 … Text18, the Ck labels
        rf::Label *Label5, *Label30, *Label31, *Label32, *Label33;   // disc diameter, wire lengths
        rf::TextBox *Text2, *Text3, *Text6;   // d, h, Z0
        rf::Label *Label24;                   // Zk
        rf::Label *Label36;                   // θ of the mast
        rf::Label *Label1;                    // ψ of the hat
        tophat::Section section;         // Frame5, Frame9, Label3, Label7, Label34, Label35, Image1 … Image4
        tophat::Results results;         // Label8, Label25, Label4
    };

    // The page's formulas (see loaded_vertical_calc.h).
    double Zkat(double h, double d) const;
    double Zh(double h, double d) const;
    double RradHat(double f, double h) const;

    // The matching coil of the last designed section, µH (0 before any).
    double matchingInductance() const { return L; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void chooseHat(tophat::Hat hat, rf::TextBox *diameter);
    void Option3_Click();
    void Image1_Click();

    void HatDesign(double f, double h, double d, double dG, double dT, double dP, double dL, double phi);
    void MatchingNetwork(double f, double Z0, double Rrad, double Rg, double Q);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values, kept for the life of the program.
    double d = 0, h = 0, Q = 0, Rg = 0;
    double dG = 0, dT = 0, dP = 0, dL = 0, phi = 0;   // hat wire diameters (mm), Λ angle (°)
    double Rrad = 0, Rin = 0, eta = 0;
    double L = 0;   // µH, the matching coil that the hand-off passes on
};
