#pragma once
// 1.1.8  Two-band dipole, horizontal or inverted V, whose traps are
// quarter-wave stubs of coaxial cable: each stub is a quarter wave at f2
// inside the cable, shorted at its outer end and open at its inner end, so
// it blocks the outer wire at f2 and loads it like a coil at f1. From f1,
// f2, the stub cable's velocity factor and impedance, the two conductor
// diameters and the height the page gives the inner sections, the stubs,
// the outer sections, the total length, the half wave for f2 and the third
// frequency 3·f1.
//
// Opened from the chapter 1.1 index only; nobody writes into it. Every
// opening starts from the defaults, and activation computes (the common
// activation: press Command1, focus Text1). The balun menu hands the f1 of
// the last press (7.05 before any) to the current-balun page Form6005.

#include "app/page.h"

class Form3103 final : public rf::UiPage<Form3103> {
public:
    Form3103() : UiPage(QStringLiteral("Form3103")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2;            // "Συχνοτητα f1=", "Συχνοτητα f2="
        rf::TextBox *Text1, *Text2;            // f1, f2 (MHz)
        rf::Frame *Frame3;                     // " Ομοαξονικο καλωδιο "
        rf::Label *Label1, *Label10;           // "Συντ.βραχ.=", "Ζο(Ω)="
        rf::TextBox *Text3, *Text4;            // vf, Z0 (Ω)
        rf::Frame *Frame4, *Frame5, *Frame6;   // d1, d2 (mm), height (m)
        rf::TextBox *Text5, *Text6, *Text7;
        rf::CommandButton *Command1, *Command2;
        // Results over the drawing, left to right: X, S, A, A, S, X.
        rf::Label *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
        rf::Frame *Frame7, *Frame8, *Frame9;   // total, half wave for f2, f3
        rf::Label *Label8, *Label9, *Label14;
        // The drawing's texts and the two equivalent circuits.
        rf::Label *Label11, *Label12, *Label13;    // "d2", "d1", "Ζο=50Ω"
        rf::Label *Label15, *Label16;              // the shorted and the open end of a stub
        rf::Image *Image1, *Image2;                // the stub at f2 and at f1
        rf::Label *Label17, *Label18;              // their captions
    };

    // The inputs as the last press read them (the defaults before any).
    double lowerFrequency() const { return f1; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnuCurrentBalUnItem_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f1 = 0, f2 = 0, vf = 0, Z0 = 0, d1 = 0, d2 = 0, h = 0;
};
