#pragma once
// 1.9.2  An element that works at f1 with diameter d1 and length M1: how
// long must it be, M2, at a new frequency f2 with a new diameter d2? By
// Schelkunoff's reactance of a thin cylinder near half-wave resonance: the
// given element's reactance term, the relative length at which an element
// of the new diameter has the same term, scaled to f2.

#include "app/page.h"

class Form101 final : public rf::UiPage<Form101> {
public:
    Form101() : UiPage(QStringLiteral("Form101")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;   // f1, d1, M1, f2, d2
        rf::Label *Label1, *Label2;                           // M2, the task
        rf::CommandButton *Command5, *Command2;
    };

    // M2 (m) of an element M1 m long that works at f1 MHz with d1 mm, for
    // f2 MHz and d2 mm. Each diameter is taken against its own frequency's
    // wavelength.
    static double L2(double f1, double f2, double d1, double d2, double M1);
    static double Log10(double x);

    void Command5_Click();
    void Command2_Click();

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void drawElements(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f1 = 0, d1 = 0, M1 = 0, f2 = 0, d2 = 0, M2 = 0;
};
