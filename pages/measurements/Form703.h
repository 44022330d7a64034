#pragma once
// 10.8  Decibels from input and output power: solves the gain relation for
// dB, P1 or P2 as the option picks, with the voltages across the termination
// R, and tells amplification from attenuation. Powers and voltages are shown
// in W (V) down to pW (pV).

#include "pages/measurements/solve_for.h"

class Form703 final : public rf::UiPage<Form703, meter_pages::SolveForPage> {
public:
    Form703() : UiPage(QStringLiteral("Form703")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2;              // P1, P2
        rf::TextBox *Text1, *Text2;
        rf::Label *Label1, *Label5;              // P1, P2 results
        rf::Frame *Frame3, *Frame4;              // V1, V2
        rf::Label *Label3, *Label4;
        rf::Frame *Frame5;                       // "Διαταξη"
        rf::Frame *Frame6;                       // the dB frame
        rf::TextBox *Text3;
        rf::Label *Label2;
        rf::Frame *Frame7;                       // R
        rf::TextBox *Text4;
        rf::Frame *Frame8;                       // the options
        rf::OptionButton *Option1, *Option2, *Option3;
        rf::CommandButton *Command1, *Command2;
    };

    // A power in W (voltage in V) with its unit, W (V) down to pW (pV), or
    // "Πολυ μικρη" below 10⁻¹⁴.
    static QString ScaleUnits(double x, bool voltage);

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    std::vector<rf::TextBox *> inputBoxes() override;
    void Command1_Click();
    void Command2_Click();
    void Option_Click(size_t sought);
    void powerChanged(rf::TextBox *box, double &power, rf::Label *voltage, const QString &message);
    void Text3_Change();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double P1 = 0, P2 = 0, G = 0, R = 50, V1 = 0, V2 = 0;
};
