#pragma once
// 1.1.9  G5RV antenna for a design frequency: a flat top of three half
// waves fed by an open line half a wave long (electrically) that ends in a
// current balun and a coax of any length to a tuner. Computes the flat top
// and its halves, the physical line length, λ and λ/2, and names the bands
// the antenna works on.
//
// Opened by the chapter 1.1 index and by the ZS6BKW page Form23, which it
// opens in turn (nothing is written either way). Hands 3.5 MHz and a 15 cm
// pipe to the current-balun page Form6005; opens Form493 for the line's
// impedance.

#include "app/page.h"
#include "pages/multiband_dipoles/open_line_page.h"

class Form3104 final : public rf::UiPage<Form3104> {
public:
    Form3104() : UiPage(QStringLiteral("Form3104")) {}

    struct Ui {
        rf::Frame *Frame1;                      // "Συχνοτητα Υπολογισμου MHZ"
        rf::TextBox *Text1;                     // f, MHz
        openline::LineTypes lineTypes;          // Frame2, Label17, Text2 (vf), Frame3, Option1 … Option5
        rf::CommandButton *Command1, *Command2; // compute, clear
        rf::CommandButton *Command3;            // "Υπολογισμός": Form493
        rf::CommandButton *Command4;            // the ZS6BKW page Form23
        // Results.
        rf::Label *Label1, *Label2, *Label3;    // flat top, right and left half
        rf::Label *Label4;                      // matching line
        rf::Frame *Frame6;                      // "Μηκος κυματος λ(m)="
        rf::Label *Label11;                     // λ
        rf::Label *Label14;                     // λ/2, inside the line note
        rf::Label *Label16;                     // f at the balun
        rf::Frame *Frame7;                      // "Ζωνες λειτουργιας σε μετρα λ (m)"
        rf::Label *Label8;                      // the bands
        // Drawing and notes.
        openline::FlatTopDrawing drawing;       // Label6, Label7 "d=2.5 mm2", Frame4, Label15, Label5, Frame5
        rf::Label *Label10;                     // "Cοax Τυχαιου μηκους"
        openline::RadiationPictures radiation;  // Label9, Image1, Image2, Label18 … Label21
        rf::Label *Label12;                     // balun note
        rf::Label *Label13;                     // matching-line note
    };

    // The values of the last press (f in MHz, lengths in m).
    double frequency() const { return f; }
    double velocityFactor() const { return vf; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnuCurrentBalUnItem_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, vf = 0;
    double flatTop = 0, line = 0, lambda = 0;
};
