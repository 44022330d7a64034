#pragma once
// 7.1  LC traps resonant at one frequency: a parallel L1C1 trap whose
// reactances are 250 Ω and a series L2C2 trap whose reactances are 1000 Ω.
// A click on an inductance hands the coil to the solenoid page Form11.

#include "app/page.h"

class Form7000 final : public rf::UiPage<Form7000> {
public:
    Form7000() : UiPage(QStringLiteral("Form7000")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3;
        rf::TextBox *Text1;                                  // frequency, MHz
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label3, *Label4;                          // L1 µH, C1 pF (parallel trap)
        rf::Label *Label1, *Label2;                          // L2 µH, C2 pF (series trap)
        rf::Label *Label5, *Label6, *Label7, *Label8;        // "L1=", "C1=", "L2=", "C2="
        rf::Label *Label9;                                   // the note
        rf::Image *Image1;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Label3_Click();
    void Label1_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The last successful computation; the coil links hand these over.
    double f = 0, L1 = 0, C1 = 0, L2 = 0, C2 = 0;
};
