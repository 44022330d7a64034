#pragma once
// 1.2.17  Broadband XX vertical, 3 dBd: two X-shaped dipoles one above the
// other (each half a V of two wires L1 at 70°), joined by 50 Ω lines L4 and
// L5 to a common point that a quarter wave of two 75 Ω cables in parallel
// matches to the 50 Ω feeder. Wire lengths, spacing, conductor diameter,
// line lengths and the bandwidth from f and the cables' VF.

#include "app/page.h"

class Form159 final : public rf::UiPage<Form159> {
public:
    Form159() : UiPage(QStringLiteral("Form159")) {}

    struct Ui {
        rf::Frame *Frame1;
        rf::Label *Label8, *Label9, *Label11;        // "f=", "VF=", "Δf="
        rf::TextBox *Text1, *Text2;
        rf::Label *Label12;                          // bandwidth
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1, *Image2, *Image3;         // photograph, layout, feed
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label7;
        rf::Label *Label10, *Label6;                 // conductor diameter
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, VF = 0;
};
