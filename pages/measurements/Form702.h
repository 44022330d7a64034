#pragma once
// 10.7  S-meter scale table: from the S9 level in μV and the meter's
// calibration in dB per S unit, the sixteen levels S0 … S9+60db in μV, dBμV
// and dBm, the μV factor from one S unit to the next and the power ratio.

#include "app/page.h"

#include <array>

class Form702 final : public rf::UiPage<Form702> {
public:
    Form702() : UiPage(QStringLiteral("Form702")) {}

    static constexpr int kRows = 16;             // S0 … S9, S9+10db … S9+60db

    struct Ui {
        rf::Frame *Frame1;                       // calibration
        rf::TextBox *Text1;                      // k, dB per S unit
        std::array<rf::Frame *, kRows> FrameS;   // the row frames "S0=" …
        std::array<rf::Label *, kRows> microvolts;   // Label1…Label9, Text2's row null, Label11…Label16
        std::array<rf::Label *, kRows> dbMicrovolts; // Label20…Label35
        std::array<rf::Label *, kRows> dbm;          // Label40…Label55
        rf::TextBox *Text2;                      // S9 level, μV
        rf::Frame *Frame2;                       // "Καθε επομενη σταθμη …"
        rf::Label *Label18, *Label17;            // "X", F
        rf::Frame *Frame3;                       // "Για να αυξηθει το σημα …"
        rf::Label *Label19;                      // P
        rf::Image *Image1, *Image2;              // S-meter scale, receiver
        rf::CommandButton *Command1, *Command2;
    };

    // The level of row i (0 = S0 … 9 = S9 … 15 = S9+60db) in μV for a given
    // S9 level and factor per S unit: S9/F^(9−i) up to S9, and S9·10^(n/2)
    // for the row captioned S9+10n db.
    static double rowLevel(int row, double s9, double F);

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void PinakasS();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double k = 0, S9 = 0, F = 0, P = 0;
    std::array<double, kRows> level{}, dbuv{}, dbmv{};
};
