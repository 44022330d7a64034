#pragma once
// 1.6.11  Polystyrene rod antenna: a rod six wavelengths long leaving a
// dielectric-filled circular guide fed by a monopole probe. Wavelengths,
// guide and rod diameters, the cut-offs of the guide's first three modes,
// the lengths along guide and rod, the probe's height and place, gain and
// −3 dB angle. d1 goes into the shared WireD.

#include "app/page.h"

class Form206 final : public rf::UiPage<Form206> {
public:
    Form206() : UiPage(QStringLiteral("Form206")) {}

    struct Ui {
        rf::TextBox *Text1;                  // f, GHz
        rf::TextBox *Text2;                  // εr of the rod
        rf::TextBox *Text3;                  // probe diameter d, mm
        rf::Label *Label22;                  // the frequency on the transceiver's display
        rf::Label *Label14, *Label15;        // λ, λg
        rf::Label *Label17, *Label18, *Label24;   // cut-offs TE11, TM01, TE01
        rf::Label *Label1, *Label13;         // λg/4, 3/4 λg
        rf::Label *Label2, *Label3;          // d1, d2
        rf::Label *Label4, *Label5, *Label6; // 3λ, 3λ, 6λ
        rf::Label *Label10, *Label11;        // gain, −3 dB angle
        rf::Label *Label26, *Label27;        // probe distance from the bottom, probe height
        rf::CommandButton *Command1, *Command2;
    };

    // The values of the last press, unrounded (a step not reached keeps its
    // earlier value).
    struct Results {
        double lambda, lambdaG, te11, tm01, te01, distance, height;
    };
    const Results &results() const { return r_; }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Text1_Change();
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, er = 0, d = 0, d1 = 0, d2 = 0, gain = 0, angle = 0;
    Results r_{};
};
