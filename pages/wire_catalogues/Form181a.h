#pragma once
// The C-shaped antenna: a half-wave dipole bent into a C, vertically
// polarised, fed through an air-core choke balun. Every dimension is that of
// a 14.24 MHz design scaled by 14.24 / f. The "BalUn" labels hand the page's
// frequency (the one read last) to the current-balun page with a 5 cm former
// and RG58 cable. Activation computes from the box.

#include "app/page.h"

class Form181a final : public rf::UiPage<Form181a> {
public:
    Form181a() : UiPage(QStringLiteral("Form181a")) {}

    struct Ui {
        rf::Frame *Frame1;            // "Συχνοτητα f(MHZ)="
        rf::TextBox *Text1;           // f, MHz
        rf::CommandButton *Command1;  // "ΥΠΟΛΟΓΙΣΜΟΣ"
        rf::CommandButton *Command2;  // "ΚΑΘΑΡΙΣΜΟΣ"
        rf::Label *Label1;            // results
        rf::Image *Image1, *Image2;   // the dimension drawings
        rf::Image *Image3, *Image4;   // the air balun, the erected antenna
        rf::Label *Label2;            // "φωτογραφια κεραιας"
        rf::Label *Label3;            // the balun's description
        rf::Label *Label4, *Label5;   // "BalUn": open the balun page
        rf::Label *Label6, *Label7, *Label8;   // "Πλαστικη σωληνα Φ20 mm"
        rf::Line *Line1, *Line2, *Line3, *Line4, *Line5, *Line6, *Line7;
        rf::Label *Label9, *Label10, *Label11, *Label12, *Label13;
    };

    // The frequency read at the last computation (MHz), also a refused one.
    double frequency() const { return f_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void handToBalun();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 29.3;
    double u_ = 0;                                   // 14.24 / f
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, H = 0, I = 0;   // cm
    double total_ = 0, shortSection_ = 0, longSection_ = 0;                  // cm
};
