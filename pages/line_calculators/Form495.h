#pragma once
// Characteristic impedance of two simple lines of a double-sided board, side
// by side, each with its own results and clear buttons: (1) a flat strip over
// the ground plane on the far side of the board, (2) a round wire parallel to
// a conducting plane. Opened by chapter-2 index entry 2.14 only.

#include "app/page.h"

class Form495 final : public rf::UiPage<Form495> {
public:
    Form495() : UiPage(QStringLiteral("Form495")) {}

    struct Ui {
        rf::Image *Image1;
        // structure 1: flat strip
        rf::TextBox *Text5, *Text4, *Text6;   // w, h1, εr1
        rf::Label *Label1;                    // Zo1
        rf::CommandButton *Command1, *Command2;
        // structure 2: wire over a plane
        rf::TextBox *Text1, *Text2, *Text3;   // h2, d2, εr2
        rf::Label *Label2;                    // Zo2
        rf::CommandButton *Command3, *Command4;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double w_ = 0, h1_ = 0, er1_ = 0, zo1_ = 0;
    double h2_ = 0, d2_ = 0, er2_ = 0, zo2_ = 0;
};
