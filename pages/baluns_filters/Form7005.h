#pragma once
// 7.6  Constant-k band-stop filter between the cut-off frequencies f1 < f2
// for a terminating resistance R: the four values L1k, C1k, L2k, C2k of the
// constant-k band-stop ladder as its picture draws it (series arms
// parallel-resonant, shunt arms series-resonant at √(f1·f2)). Both
// inductances are links into Form11.

#include "app/page.h"

#include <array>

class Form7005 final : public rf::UiPage<Form7005> {
public:
    Form7005() : UiPage(QStringLiteral("Form7005")) {}

    struct Ui {
        rf::Image *Image1;
        rf::Frame *Frame1;                                   // the inputs
        rf::Label *Label1, *Label2, *Label3;                 // their captions
        rf::TextBox *Text1, *Text2, *Text3;                  // f1 MHz, f2 MHz, R Ω
        rf::CommandButton *Command1, *Command2;
        std::array<rf::Frame *, 4> resultFrames;             // Frame2 .. Frame5
        rf::Label *Label4, *Label5, *Label6, *Label7;        // L1k, C1k, L2k, C2k
        std::array<rf::Label *, 2> Label8;                   // "f1", "f2" on the sketch
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Label4_Click();
    void Label6_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f1 = 0, f2 = 0, R = 0;
    double L1k = 0, L2k = 0;   // coil values of the last successful computation
};
