#pragma once
// 1.2.21  Short helical HF vertical: half a wavelength of wire wound on a PVC
// tube λ/20 high, resonated by a capacitive top hat, with four radials and a
// matching network of two capacitors and a coil for the feed line. Its two
// extra buttons open the 80 m picture page Form150c and the variable-pitch
// calculator Form150D; the matching coil goes to the solenoid page Form11
// (CoilLink: Lm unformatted, 5 cm former, 1 mm wire, close-wound).

#include "app/page.h"
#include "pages/hf_verticals/helical_calc.h"

class Form150b final : public rf::UiPage<Form150b> {
public:
    Form150b() : UiPage(QStringLiteral("Form150b")) {}

    struct Ui {
        rf::Label *Label4, *Label5;                 // "f(ΜΗΖ)=", "Zo(Ω)="
        rf::TextBox *Text1, *Text2, *Text3;         // f, d, Z0
        rf::Frame *Frame2;
        rf::Frame *Frame1, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9, *Frame10;
        rf::Label *Label1, *Label2, *Label11, *Label10, *Label3, *Label9, *Label7, *Label6, *Label8;
        rf::Label *Label12, *Label13, *Label14, *Label15, *Label16;
        rf::TextBox *Text4;                         // tuning instructions
        rf::Image *Image1, *Image2, *Image3;        // C1, L, C2
        rf::Shape *Shape1;                          // the top-hat disc
        rf::CommandButton *Command1, *Command2, *Command3, *Command4;
    };

    // The matching coil of the last results (µH), as handed to Form11.
    double matchingCoil() const { return Lm; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Image2_Click();
    void drawAntenna(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; the start-up resets them.
    double f = 0, d = 0, Z0 = 0;     // MHz, mm, Ω
    double Lm = 0;                   // µH
    hf_verticals::HelicalVertical last;
};
