#pragma once
// Form13, "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΥ ΣΥΝΤΕΛΕΣΤΟΥ ΠΟΙΟΤΗΤΟΣ  Q ΠΗΝΙΟΥ ΑΕΡΟΣ": unloaded
// Q of the coil of the older solenoid page Form720 at a frequency, by three
// formulas, with the skin depth of copper and the smallest sensible wire
// diameter. The user types only the frequency.
//
// ---- Caller interface (filled by Form720 when its coil picture is clicked) ----
// The caller writes these captions, in this order, each as number text with
// a point, then loads and shows the page:
//   Label1.Caption   inductance L, µH (shown; no formula uses it)
//   Label10.Caption  former diameter d, cm       (Label10 to Label13 lie under
//   Label11.Caption  wire diameter dσ, mm         Command1: the user never
//   Label12.Caption  turns N                      sees them)
//   Label13.Caption  pitch ratio p, the integer 1 or 2
// Text1 (the frequency) is not written: 1.85 MHz on a fresh page, the user's
// value on an open one. Showing activates the page and the activation runs
// the ITT estimate of the handed coil.

#include "app/page.h"

#include <cstdint>

class Form13 final : public rf::UiPage<Form13> {
public:
    Form13() : UiPage(QStringLiteral("Form13")) {}

    struct Ui {
        rf::Label *Label1;                                  // L
        rf::TextBox *Text1;                                 // f
        rf::Label *Label2, *Label3, *Label8;                // Q, δ, minimum wire diameter
        rf::Label *Label10, *Label11, *Label12, *Label13;   // d, dσ, N, p
        rf::CommandButton *Command1, *Command2, *Command3;
    };

    // Q of a coil of N turns at pitch p (winding length p·N·dσ/10 cm) on a
    // former of d cm wound with dσ mm wire, at f MHz; each writes CoilQ,
    // SkinDepth and MinWireD.
    void QfactorITT(double freq, double former, double wire, double turns, int16_t pitch);      // ITT factor curve
    void QfactorMirdane(double freq, double former, double wire, double turns, int16_t pitch);  // closed formula
    void QfactorHolvast(double freq, double former, double wire, double turns, int16_t pitch);  // polynomial factor

private:
    void build(rf::Form &frm) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // Reads the inputs; false (after the message) when f is not > 0.
    bool readInputs();
    void showResults();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0;    // MHz
    double d = 0;    // cm, former diameter
    double ds = 0;   // mm, wire diameter
};
