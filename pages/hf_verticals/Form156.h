#pragma once
// 1.2.12  Folded Marconi antenna: a length of open-wire line rising from the
// ground and running on horizontally, its conductors joined at the far end
// where one wire continues alone; one conductor is fed by the coax at the
// foot, the other goes to six radials. From the frequency and the line's
// shortening factor (fixed by the kind of line, or typed) the page gives the
// lengths of the line, of its two runs, of the single wire and of a radial.

#include "app/page.h"

class Form156 final : public rf::UiPage<Form156> {
public:
    Form156() : UiPage(QStringLiteral("Form156")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3;
        rf::TextBox *Text1, *Text2;              // f, shortening factor
        rf::Label *Label7;                       // its prompt
        rf::OptionButton *Option1, *Option2, *Option3, *Option4, *Option5;
        rf::Label *Label2, *Label4, *Label5, *Label3, *Label6;   // L1, Lv, Lh, L2, Lr
        rf::Label *Label1, *Label8, *Label9;
        rf::Image *Image1;                       // transceiver
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void fixedFeeder(double factor);             // Option1_Click … Option4_Click
    void Option5_Click();
    void drawAntenna(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; the start-up resets f and VF.
    double f = 0, VF = 0;                        // MHz, shortening factor
    double L1 = 0, L2 = 0, Lv = 0, Lh = 0, Lr = 0;   // m
};
