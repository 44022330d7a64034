#pragma once
// The three printed-spiral pages, Form11a, Form11c and Form11d: one window
// layout and one drawing (in the page's own colour) for a flat square spiral
// etched on a board, with the option frame "Γνωστα:" that switches between
// the three pages. Each page knows two other quantities and computes the
// rest with the formulas of spiral_calc.h.
//
// Controls (the same names on all three pages; which box or result label a
// frame holds depends on the page):
//
//   frame    caption               Form11a        Form11c        Form11d
//   Frame6   "Πληθος σπειρων Ν="   Text1 (N)      Text1 (N)      Label1 (N)
//   Frame5   "Αυτεπαγωγη L(μΗ)="   Label1 (L)     Label1 (L)     Text1 (L)
//   Frame2   "p(mm)="              Text2 (p)      Text3 (p)      Text2 (p)
//   Frame4   "q(mm)="              Text3 (q)      Label2 (q)     Text3 (q)
//   Frame1   "d(mm)="              Label2 (d)     Text2 (d)      Label2 (d)
//
// No other page writes into these pages; they pass no values to each other.

#include "app/page.h"
#include "platform/fault_steps.h"

#include <array>

class SpiralPage : public rf::UiPage<SpiralPage> {
public:
    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
        rf::TextBox *Text1, *Text2, *Text3;
        rf::Label *Label1, *Label2;
        rf::OptionButton *Option1, *Option2, *Option3;
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1;
    };

protected:
    // Which two quantities the page is given.
    enum class Known { TurnsTrackGap, TurnsOuterTrack, InductanceTrackGap };
    SpiralPage(const QString &name, Known known) : UiPage(name), known_(known) {}

    // The common window; the page then connects its own handlers.
    void buildLayout(rf::Form &f, const QString &caption, const QString &picture);

    virtual void Command1_Click() = 0;
    void Command2_Click();

    // The quantity that each of Text1, Text2, Text3 holds on this page, and
    // the message for it when it is not positive.
    struct Input {
        double *value;
        const char *message;
    };
    virtual std::array<Input, 3> inputs() = 0;
    // Start-up: the example coil into the quantities and the boxes.
    void loadExample(const std::array<double, 3> &example);
    // Reads the three boxes and checks them in order; false after the
    // message of the first that is not positive.
    bool readInputs();

    // The calculation's steps from the inputs on: a step whose arithmetic
    // faults says " Αλλαξτε τις τιμες " (once per press) and leaves its
    // variable and label as they were; the next step goes on.
    static rf::FaultSteps calculationSteps();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's quantities, as last read or computed (mm; the inductance
    // lives in the shared CoilL).
    double N = 0, p = 0, q = 0, d = 0;

private:
    Known known_;
};
