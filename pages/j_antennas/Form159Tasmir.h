#pragma once
// 1.2.32b  The J antenna after the second method: the matching stub follows
// from the radiator's end impedance ZA, the coax impedance ZF and the stub
// line's impedance Zjpole (the stub angles below and above the feed point),
// the conductor spacing from Zjpole. The options preset the diameter and the
// velocity factor of tubes or of 300 Ω ribbon. The frequency comes from the
// bar hsbF or the box Text1. The narrow button beside the results button
// opens the J after the first method, Form159Druvel.

#include "app/page.h"
#include "pages/j_antennas/j_antenna.h"

class Form159Tasmir final : public rf::UiPage<Form159Tasmir> {
public:
    Form159Tasmir() : UiPage(QStringLiteral("Form159Tasmir")) {}

    // The frequency row (its caption is Label7), the ways of building and the
    // two J drawings come from the family.
    struct Ui : j_antennas::FrequencyRow, j_antennas::BuildOptions, j_antennas::JDrawings {
        rf::Frame *Frame1, *Frame8, *Frame5, *Frame2, *Frame3, *Frame4;
        rf::Label *Label5, *Label1;
        rf::TextBox *Text2, *Text3, *Text4, *Text5, *Text6;
        rf::CommandButton *Command1, *Command2, *Command3;
    };

    // Stores the bar's frequency; nothing reads it.
    void Initialize();

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Option1_Click();
    void Option2_Click();
    void Command2_Click();
    void Command3_Click();
    void ComputeJ();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs.
    double f = 0, scrollF = 0, d = 0, vf = 0, ZA = 0, ZF = 0, Zjpole = 0;
    double lambda = 0, E = 0, A = 0, B = 0, C = 0, G = 0, H = 0, L = 0;
    double theta1 = 0, theta2 = 0;
};
