#pragma once
// 1.3.8  The short folded monopole: two parallel copper tubes joined at the
// top, one grounded at its foot, the other fed through a series capacitor Cs
// and tuned to ground by Cp. From the frequency the page gives λ, the height
// H, the spacing a, and reads Cs and Cp from two measured curves of the 1.8
// to 30 MHz range. Opened from the chapter 1.3 index; nothing is written
// into it.

#include "app/page.h"

class Form33315 final : public rf::UiPage<Form33315> {
public:
    Form33315() : UiPage(QStringLiteral("Form33315")) {}

    struct Ui {
        rf::Frame *Frame1;                       // the whole page
        rf::Frame *Frame2;
        rf::TextBox *Text1;
        rf::Frame *Frame7, *Frame5, *Frame6, *Frame3, *Frame4;
        rf::Label *Label7, *Label3, *Label5, *Label1, *Label2;   // λ, H, a, Cs, Cp
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label4, *Label11, *Label8, *Label9, *Label10, *Label6;
        rf::Shape *Shape1;                       // the relay
        rf::Image *Image1, *Image2;              // Cs lying, Cp standing
        rf::TextBox *Text2, *Text3, *Text4;      // notes
    };

    // The two capacitors (pF) at f (MHz), read from their curves between
    // 1.8 and 30 MHz; 0 outside.
    static double CapasitorCs(double f);
    static double CapasitorCp(double f);

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void drawMonopole(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, lambda = 0, H = 0, a = 0, Cs = 0, Cp = 0;
};
