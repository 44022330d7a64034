#pragma once
// Trap capacitor from coaxial cable, the quick method: the capacitance C that
// another page computed divided by the chosen cable's capacitance per cm Cκ
// gives the length of an open-ended piece. The page is in no index.
//
// ---- Caller interface --------------------------------------------------------
// The LC-resonance page (Form710) and the trap-dipole pages (Form120,
// Form121) fill and show it. A caller, in its own order:
//   1. selects one of Option1 … Option5 (the cable) and writes C into Label3
//      as plain number text with a point and no unit (e.g. "47.5"); the
//      order of these two writes is the caller's own:
//        Form710:  Option1 selected, then Label3 = C;
//        Form120:  the option with the number of its own cable option, then
//                  Label3 = C;
//        Form121:  Label3 = 50 (trap 1) or 25 (trap 2), then Option2 selected;
//   2. shows the page. Nothing is written after the show.
//
//     auto &trap = rf::pages().get<Form12>();
//     trap.ui().Option2->setValue(true);              // first touch loads it
//     trap.ui().Label3->setCaption(rf::numText(c));
//     trap.show();
//
// Showing activates the page, and activation presses Command1 (the focus
// stays where it is), which computes from the Label3 and Text1 then present.
// Selecting an option that was not selected runs its handler at once, which
// writes Cκ into Text1 and presses Command1 on the Label3 of that moment
// (the design caption "Label3" reads as 0: 0.000 pF, 0.0 cm, replaced by
// the activation press). Re-selecting the option already selected runs
// nothing. "Αλλο" (Option5) empties Text1 and Label1, so the activation
// press asks for Cκ. No caller writes Text1; C is not checked.

#include "app/page.h"

class Form12 final : public rf::UiPage<Form12> {
public:
    Form12() : UiPage(QStringLiteral("Form12")) {}

    struct Ui {
        rf::Label *Label3;                 // C: the caller's number, then "####0.000 pF"
        rf::TextBox *Text1;                // Cκ, pF/cm
        rf::Frame *Frame1;                 // the cable options
        rf::OptionButton *Option1, *Option2, *Option3, *Option4, *Option5;
        rf::CommandButton *Command1;
        rf::Label *Label1;                 // the cable length, cm
        rf::Label *Label2;                 // "Ανοιχτο κυκλωμα"
    };

private:
    void build(rf::Form &f) override;
    void Form_Activate() override;
    void Command1_Click();
    void cableChosen(double perCm);
    void Option5_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double C = 0, perCm_ = 0, length_ = 0;
};
