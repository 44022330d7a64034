#pragma once
// 1.2.7 (captioned 1.1.7)  The sloper: a quarter-wave wire sloping down from
// the top of an earthed mast, fed there by a coax of any length. The first
// panel gives the wire length for a frequency; the second shows a fixed
// three-band sloper (7, 18 and 24 MHz) with one trap, whose coil goes to the
// solenoid page Form11 (CoilLink: "2.35" µH, 2 cm former, 1 mm wire,
// close-wound).

#include "app/page.h"

class Form153E final : public rf::UiPage<Form153E> {
public:
    Form153E() : UiPage(QStringLiteral("Form153E")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame5;          // the two panels
        rf::Frame *Frame2, *Frame3;          // frequency, wire length
        rf::TextBox *Text1;
        rf::Label *Label1;                   // wire length
        rf::Label *Label13;                  // the frequency text on the drawing
        rf::Label *Label18;                  // the trap
        rf::Image *Image1, *Image2;          // transceivers
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Text1_Change();
    void Label18_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; the start-up resets the frequency.
    double f = 0;       // MHz
    double length = 0;  // m
};
