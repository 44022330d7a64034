#pragma once
// 10.9  VSWR from return loss: the return loss read on a reflectometer
// (negative dB) as VSWR, or a VSWR as return loss, as the option picks, with
// the magnitude of the reflection coefficient.

#include "pages/measurements/solve_for.h"

class Form704 final : public rf::UiPage<Form704, meter_pages::SolveForPage> {
public:
    Form704() : UiPage(QStringLiteral("Form704")) {}

    struct Ui {
        rf::Image *Image1;                       // the transceiver
        rf::Label *Label4, *Label5;              // "Ροδ", "Ραν"
        rf::Frame *Frame1;                       // the meter
        rf::Frame *Frame2;                       // RL
        rf::TextBox *Text1;
        rf::Label *Label1;
        rf::Frame *Frame7, *Frame8;              // arrow down, arrow up
        rf::Frame *Frame3;                       // VSWR
        rf::TextBox *Text2;
        rf::Label *Label2;
        rf::Frame *Frame4;                       // ρ
        rf::Label *Label3;
        rf::Frame *Frame5;                       // the load
        rf::Frame *Frame6;                       // the options
        rf::OptionButton *Option1, *Option2;
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    std::vector<rf::TextBox *> inputBoxes() override;
    void Command1_Click();
    void Command2_Click();
    void Option_Click(size_t sought);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double RL = 0, VSWR = 0, rho = 0;
};
