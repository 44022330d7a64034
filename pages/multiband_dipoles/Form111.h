#pragma once
// 1.1.6  Two dipoles (or monopoles) on one feed: the longer one, for f1, is
// fed at its centre; the shorter one, for f2, has no feed of its own and is
// coupled to the fed one across a spacing S. The page gives both lengths
// from the common conductor diameter and the spacing from the line
// impedance, the diameter and the ratio of the frequencies.
//
// Nobody writes into this page: the chapter 1.1 index only shows it. The
// balun menu hands the f1 of the last press (refused or not) to the
// current-balun page Form6005.

#include "app/page.h"

class Form111 final : public rf::UiPage<Form111> {
public:
    Form111() : UiPage(QStringLiteral("Form111")) {}

    struct Ui {
        rf::Frame *Frame6;                       // "Συχνοτητες λειτουργιας"
        rf::Label *Label4, *Label5;              // "f1(MHZ)=", "f2(MHZ)="
        rf::TextBox *Text1, *Text2;              // f1, f2 (MHz)
        rf::Frame *Frame5;
        rf::TextBox *Text3;                      // d (mm)
        rf::Frame *Frame7;
        rf::TextBox *Text4;                      // Z0 (Ω)
        rf::CommandButton *Command1, *Command2;  // compute, clear
        rf::Frame *Frame1, *Frame2, *Frame3;
        rf::Label *Label2, *Label3;              // L1, L2
        rf::Label *Label1;                       // S
        rf::Label *Label6, *Label7;              // L1 and L2 on the drawing
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnuCurrentBalUnItem_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f1 = 0, f2 = 0, d = 0, Z0 = 0;      // as last read, refused values too
    double lambda1 = 0, lambda2 = 0;           // of the last press that passed the checks
};
