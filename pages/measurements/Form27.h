#pragma once
// 10.12  The impedance of an antenna from three RF voltmeter readings: E1
// across a 50 Ω reference resistor and the antenna in series, E2 across the
// resistor, E3 across the antenna. Gives R, |X| (the sign cannot be found
// this way; the note says how to find it), the SWR on a 50 Ω line and the
// series coil or capacitor that cancels X. Every load restores the example;
// nothing is remembered.

#include "app/page.h"
#include "pages/measurements/voltmeter_impedance.h"

class Form27 final : public rf::UiPage<Form27> {
public:
    Form27() : UiPage(QStringLiteral("Form27")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4;   // f (MHz), E1, E2, E3 (V)
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label8, *Label10, *Label47;        // R, |X|, SWR
        rf::Label *Label6;                            // the report
        rf::Label *Label5;                            // the voltmeter display
        rf::Label *Label11;                           // the note on the sign of X
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    // The lead to a point shown and the reading of that point on the display.
    void showPoint(std::size_t lead, rf::TextBox *reading);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    voltmeter_impedance::Leads leads_;
    double f = 0, E1 = 0, E2 = 0, E3 = 0;
    double lamda = 0, R = 0, X = 0, L = 0, C = 0, SWR = 0;
};
