#pragma once
// 1.9.5  Shortening factor σβ of a straight conductor against its diameter
// by four methods side by side (the ARRL table with the DL6WU fit beyond
// it, a measured curve, the RSGB curve and a reciprocal fit), with the
// λ/2 dipole and λ/4 monopole lengths of the method that ran last. Opened
// by the tiny Command1 of Form3b and Form3d.

#include "app/page.h"

class Form3 final : public rf::UiPage<Form3> {
public:
    Form3() : UiPage(QStringLiteral("Form3")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2;            // f (MHz), d (mm)
        rf::Label *Label13, *Label14;          // λ, x = λ/d
        rf::Label *Label1, *Label2, *Label4;   // ARRL/DL6WU factor, K, DL6WU factor
        rf::Label *Label3, *Label20, *Label19; // curve, RSGB, reciprocal fit
        rf::Label *Label7, *Label8, *Label9, *Label10;   // h (monopole, dipole halves), 2h
        rf::Frame *Frame5;
        rf::CommandButton *Command1, *Command2, *Command4, *Command6, *Command7;
    };

    // The ARRL and DL6WU shortening factor of a conductor of d mm at f MHz.
    double Sb(double f, double d) const;

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command6_Click();
    void Command7_Click();

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    // The frame every method runs: clear, read, check, λ and x, then the
    // method's factor (none when it refuses), the lengths, focus to Text1.
    void runMethod(rf::Label *factorLabel, const std::function<bool(double &factor)> &method);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, d = 0, x = 0, h = 0;
    double arrl = 0, curve = 0, rsgb = 0, reciprocal = 0;
};
