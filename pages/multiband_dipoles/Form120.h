#pragma once
// 1.1.2  Two-band trap dipole whose traps are coils wound from coaxial
// cable on a plastic pipe: the cable's own capacitance between braid and
// centre conductor is the trap capacitor, so the number of turns fixes both
// L and C. From f1 < f2, the pipe diameter, the conductor diameters of the
// inner and outer sections and the cable the page gives the turns, the
// cable and coil length of each trap, the trap's L and C, two ratios, and
// the inner sections A (resonant at f2) and outer sections B (completing
// the resonance at f1).
//
// Opened from the chapter 1.1 index only; nobody writes into it. It has no
// activation handler: start-up computes when the stored cable is one of
// the four cables of the table. The inputs are remembered in the settings
// file (section "ATFormas120Trap": F1, F2, D1, DA, DB, rg) and in data
// files "*.k120" (section "Dipolo me Traps", the same keys); neither holds
// the cable's capacitance and diameter.
//
// Hand-offs, always of the page's own values of the last completed
// computation (L, C) or of the last reading (f1, d):
//   balun menu   Form6005: Text1 = f1, Text2 = "15", shown;
//   Label33      Form12: the cable option of the same number (when one is
//                selected here), Label3 = C, shown;
//   Label34      Form11: Label23 = L, Text5 = d, shown (wire and pitch kept);
//   Image2/3     Label33's hand-off, then Label34's: Form11 ends in front.

#include "app/page.h"

#include <array>
#include <cstdint>
#include <functional>

class Form120 final : public rf::UiPage<Form120> {
public:
    Form120() : UiPage(QStringLiteral("Form120")) {}

    struct Ui {
        rf::Label *Label39;                                // path of the last data file
        rf::Label *Label12;                                // "ΔΕΔΟΜΕΝΑ"
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;   // f1, f2 (MHz), d (cm), dA, dB (mm)
        rf::Frame *Frame1;                                 // the cable of the traps
        rf::OptionButton *Option1, *Option2, *Option3, *Option4, *Option5;
        rf::TextBox *Text6, *Text7;                        // Ck (pF/cm), dκ (mm)
        rf::CommandButton *Command1;
        // Results beside their captions.
        rf::Label *Label20, *Label21, *Label22;            // N, ℓ (cm), ℓc (cm)
        rf::Label *Label33, *Label34;                      // C (pF), L (µH): hand-offs
        rf::Label *Label41, *Label43;                      // L/C, d/ℓc
        rf::Label *Label44;                                // note on coaxial traps
        // The drawing.
        rf::Label *Label11, *Label10;                      // f1, f2 on their dimension lines
        rf::Label *Label2, *Label3, *Label4, *Label5;      // B left and right, A left and right
        rf::Label *Label23, *Label24;                      // ℓc over the left and right trap
        rf::Label *Label8, *Label9, *Label35, *Label36;    // "Α", "Α", "Β", "Β"
        rf::Label *Label26, *Label27, *Label25, *Label28;  // "dA", "dA", "dB", "dB"
        rf::Label *Label1;                                 // "Z0=50 Ω η 75Ω "
        rf::Image *Image5, *Image1;                        // the coaxial traps, left and right
        rf::Image *Image2, *Image3;                        // coil pictures: hand-offs
        rf::MenuItem *mnuOpenItem, *mnuSaveAsItem;
    };

    // The page's variables (they outlive the window).
    double lowerFrequency() const { return f1; }
    double trapInductance() const { return L; }    // µH
    double trapCapacitance() const { return C; }   // pF
    int cableCode() const { return rg; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Unload() override;
    void Command1_Click();
    void cableChosen(int code);   // Option1_Click … Option4_Click
    void Option5_Click();
    void mnuOpenItem_Click();
    void mnuSaveAsItem_Click();
    void mnuCurrentBalUnItem_Click();
    void Label33_Click();
    void Label34_Click();
    void coilPicture_Click();     // Image2_Click, Image3_Click

    // Inputs read from a settings or data file section, then shown.
    void readInputs(const std::function<QString(const QString &key)> &read);
    void writeInputs(const std::function<void(const QString &key, const QString &value)> &write);
    // The number of the selected cable option, 0 when none is.
    int selectedCable();
    std::array<rf::OptionButton *, 5> cableOptions();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f1 = 0, f2 = 0, d = 0, dA = 0, dB = 0;
    double Ck = 0, dk = 0;   // pF/cm, mm
    int16_t rg = 0;          // cable code 1 … 5
    double L = 0, C = 0;     // µH, pF of the last completed computation
};
