#pragma once
// 1.1.1  Lengths of a half-wave dipole, horizontal or in the shapes "Λ"
// (inverted V) and "Π" (ends hanging down): from the operating frequency the
// wavelength, its half and its quarter, and the length A of each half.
//
// Up to 30 MHz the dipole is a wire with strain insulators at its ends and
// A = 0.95 · λ/4. Above 30 MHz it is a self-supporting element without end
// insulators: the page then asks for the conductor diameter d and shortens
// λ/4 by a factor k that depends on λ/d.
//
// Nobody writes into this page: the chapter 1.1 index only shows it. The
// page hands its frequency to the current-balun page Form6005 (menu
// "Υπολογισμος BalUn" or the "BalUn" label).

#include "app/page.h"

class Form110c final : public rf::UiPage<Form110c> {
public:
    Form110c() : UiPage(QStringLiteral("Form110c")) {}

    struct Ui {
        rf::Frame *Frame1;                   // inputs, results and buttons
        rf::Frame *Frame2;                   // frequency
        rf::TextBox *Text1;                  // f, MHz
        rf::Frame *Frame3;                   // conductor diameter: only above 30 MHz
        rf::TextBox *Text2;                  // d, mm
        rf::Label *Label12, *Label10;        // "λ/d =" and λ/d
        rf::Label *Label13, *Label11;        // "k =" and k
        rf::Label *Label5, *Label4;          // "Α =" and A
        rf::Label *Label6, *Label1;          // "λ =-" and λ
        rf::Label *Label7, *Label2;          // "λ/2 =" and λ/2
        rf::Label *Label8, *Label3;          // "λ/4 =" and λ/4
        rf::Label *Label14;                  // construction note
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1, *Image2, *Image3, *Image5;
        rf::Label *Label9;                   // "BalUn": the balun hand-off
    };

    // The frequency of the last press of the results button (MHz): what the
    // balun hand-off passes, whatever Text1 shows now.
    double frequency() const { return f; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnuCurrentBalUnItem_Click();
    void Label9_Click() { mnuCurrentBalUnItem_Click(); }

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; f is reset by every load.
    double f = 0;          // MHz
    double d = 0;          // mm
    double lambda = 0, lambda2 = 0, lambda4 = 0, A = 0;   // m
    double ratio = 0;      // λ/d
    double k = 0;          // shortening factor above 30 MHz
};
