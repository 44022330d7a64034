#pragma once
// 1.6.2  Axial-mode helix over a circular reflector, fed through a
// quarter-wave copper strip from a 50 Ω connector: spacing for a 13° pitch,
// turn and axial lengths, reflector, wire length, input resistance and SWR,
// gain, beamwidth and the strip's width and length. N is kept in the shared
// CoilN.

#include "app/page.h"

class Form202 final : public rf::UiPage<Form202> {
public:
    Form202() : UiPage(QStringLiteral("Form202")) {}

    struct Ui {
        rf::TextBox *Text1;        // f, MHz
        rf::TextBox *Text2;        // turns N
        rf::TextBox *Text3;        // helix diameter d2, cm
        rf::TextBox *Text4;        // strip height h, mm
        rf::Label *Label3, *Label4, *Label5, *Label6;   // S, B, A, λ (= d3)
        rf::Label *Label7, *Label14;                    // Zin, SWR
        rf::Label *Label8, *Label9;                     // gain, beamwidth
        rf::Label *Label11;                             // wire length
        rf::Label *Label15, *Label17;                   // strip width, length
        rf::CommandButton *Command1, *Command2;
    };

    // The values of the last accepted press, unrounded.
    struct Results {
        double lambda, S, B, A, wire, zin, swr, gain, beamwidth, width, length;
    };
    const Results &results() const { return r_; }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, d2 = 0, h = 0;
    Results r_{};
};
