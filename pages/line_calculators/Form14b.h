#pragma once
// Cutting a line to an exact λ/4 or λ/2 with an SWR meter: the bench set-up
// (transmitter, SWR meter, 50 Ω load, tee and the line AB hanging from the
// tee) with its procedure, and two calculators: the frequency f2 at which a
// line wanted M1 degrees long at f1 is M2 degrees long, and the velocity
// factor of a line cut by the method from its length and frequency.

#include "app/page.h"

class Form14b final : public rf::UiPage<Form14b> {
public:
    Form14b() : UiPage(QStringLiteral("Form14b")) {}

    struct Ui {
        rf::Frame *Frame1;                          // the set-up and its procedure
        rf::Image *Image1;                          // transmitter
        rf::TextBox *Text1, *Text2, *Text6;         // notes
        rf::TextBox *Text3, *Text5, *Text4;         // f1, M1, M2
        rf::Label *Label14, *Label16, *Label15;     // f2, M1 and M2 in λ
        rf::CommandButton *Command1, *Command2;
        rf::TextBox *Text8, *Text7;                 // f, AB
        rf::OptionButton *Option1, *Option2;        // λ/4, λ/2 measurement
        rf::Label *Label21;                         // Vf
        rf::CommandButton *Command3, *Command4;
    };

private:
    void build(rf::Form &f) override;
    void buildSetUp(rf::Form &f);
    void buildLengthCalculator(rf::Form &f);
    void buildVelocityCalculator(rf::Form &f);
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values: they outlive a closing of the page.
    double f1 = 0, M1 = 0, M2 = 0, f2 = 0, fm = 0, AB = 0, Vf = 0;   // fm: the measurement frequency f
};
