#pragma once
// 1.3.13  Two asymmetric rectangular loops: a wire rectangle λ/6 by λ/2
// with a shorting bar C = k·λ below the upper side, fed at the middle of
// the lower side; the menu "Βροχοκεραια με κατευθυντηρες" shows and hides
// the same antenna with two straight directors.
//
// Nobody writes into this page: the chapter 1.3 index and the NVIS page
// only show it. Its "BalUn" button hands the frequency last read and a
// 15 cm former to the current-balun page Form6005.

#include "app/page.h"

class Form19_2 final : public rf::UiPage<Form19_2> {
public:
    Form19_2() : UiPage(QStringLiteral("Form19_2")) {}

    struct Ui {
        rf::Frame *Frame6;                  // inputs and buttons
        rf::Frame *Frame2, *Frame4;
        rf::TextBox *Text1, *Text2;         // f (MHz), d (mm)
        rf::CommandButton *Command1, *Command2;
        rf::Frame *Frame5;                  // "Διαστασεις κεραιας:"
        rf::Label *Label1;                  // text block 1
        rf::Frame *Frame1;                  // the drawing and the balun button
        rf::Image *Image1;
        rf::CommandButton *Command3;        // "BalUn"
        rf::Frame *Frame3;                  // the version with directors
        rf::Image *Image2;
        rf::Label *Label2;                  // text block 2
        rf::Image *Image3;                  // the note
        rf::TextBox *Text3;                 // the comment
    };

    double frequency() const { return f; }
    double diameter() const { return d; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void mnuYagiItem_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, d = 0;   // last read, kept even when refused
    // Last results (m, and k).
    double lambda = 0, A = 0, B = 0, C = 0, k = 0, total = 0, K = 0, E = 0;
    const double G1 = 5.3, SWR1 = 1.1, G2 = 9.3, SWR2 = 1.2;
    int directors = 1;   // 1: the menu shows the directors panel next, 0: hides it
};
