#pragma once
// 1.1.5  Analysis of a wire fed away from its middle (Windom antenna)
// through a 4:1 or 6:1 balun and a coaxial line: the feed point that gives
// the allowed standing-wave ratio at the transmitter at the design
// frequency, the wire and leg lengths, and the same wire at its first
// sixteen resonances (ocf_resonance.h).
//
// Opened by the option "Αλλη" of the fixed designs page Form3101b, which
// writes nothing into it; its exit button goes back to that page.

#include "app/page.h"
#include "pages/multiband_dipoles/ocf_resonance.h"

#include <array>

class Form3101 final : public rf::UiPage<Form3101> {
public:
    Form3101() : UiPage(QStringLiteral("Form3101")) {}

    struct Ui {
        // Design frequency, at the top of the resonance table.
        rf::Frame *Frame4;      // "Συχνοτητες λειτουργιας (ΜΗΖ)"
        rf::Label *Label7;      // "Συχνοτητα σχεδιασμου (MHZ):"
        rf::TextBox *Text1;     // f, MHz
        // The coaxial line.
        rf::Frame *Frame2;      // "Ομοαξονικη Γραμμη"
        rf::Label *Label1;      // "Ζο (Ω)="
        rf::TextBox *Text2;     // Z0, Ω
        rf::Frame *Frame3;      // "Τυπος καλωδιου"
        rf::OptionButton *Option3, *Option4, *Option5;   // "RG58", "RG213", "Αλλο"
        rf::Label *Label2;      // "Απωλειες γραμμης (db/m) ="
        rf::TextBox *Text3;     // loss per metre, dB/m
        rf::Label *Label3;      // "Μηκος (m) ="
        rf::TextBox *Text4;     // line length, m
        rf::Label *Label23, *Label22;   // line loss
        rf::Label *Label66, *Label25;   // balun and line loss
        // The balun.
        rf::Frame *Frame1;      // "Bal-Un"
        rf::OptionButton *Option1, *Option2;   // "4/1", "6/1"
        rf::Label *Label24;     // "Απωλειες Balun (db)"
        rf::TextBox *Text5;     // balun loss, dB
        // The ratios of the design.
        rf::Frame *Frame6;      // "SWRπ"
        rf::TextBox *Text6;     // allowed ratio at the transmitter
        rf::Frame *Frame5;      // "SWRk"
        rf::Label *Label20;     // SWRa at the antenna
        // The wire.
        rf::Label *Label5;      // whole length L
        rf::Label *Label4;      // left leg
        rf::Label *Label6;      // right leg
        // The resonance table.
        rf::OptionButton *Option6, *Option7;   // "N=1", "N=2"
        rf::Label *Label8, *Label10, *Label9, *Label49;   // row heads
        std::array<rf::Label *, ocf::kResonances> fRow;      // Label11, Label13 … Label47
        std::array<rf::Label *, ocf::kResonances> swrpRow;   // Label12, Label14 … Label48
        std::array<rf::Label *, ocf::kResonances> swrkRow;   // Label50 … Label65
        rf::CommandButton *Command1, *Command2, *Command3;   // compute, clear, exit
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void pressOnRelease(rf::OptionButton *option);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Inputs as last read (the engine's part holds Z0, the line, the
    // losses and the cable), the design choices and the results.
    ocf::Analysis a;
    double f = 0;          // MHz
    double S = 0;          // allowed ratio at the transmitter
    int N = 0;             // design on the first (1) or second (2) resonance
    double R0 = 0;         // Ω, R(N)
    int b = 0;             // balun ratio, 4 or 6
    double lineLoss = 0, totalLoss = 0;   // dB
    double L = 0;          // wire, m
    double K = 0, gamma = 0, SWRa = 0, Rf = 0, d = 0, M = 0;
    double left = 0, right = 0;           // legs, m
};
