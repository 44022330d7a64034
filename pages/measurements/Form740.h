#pragma once
// 10.1  The complex impedance Z = R + jX of an antenna from five RF
// voltmeter readings in a series chain of a 50 Ω reference resistor, a
// capacitor C and the antenna. Two methods give R, X and the SWR on a 50 Ω
// line: the main one (Command1) and the angle method (Command3, a 9 × 9
// pixel button on Command1's lower right corner).
//
// The working values f and E1 … E5 outlive the window: a press stores the
// readings normalised to E2 = 50, and unload writes them to the settings
// section "OrganoZ" (keys f, E1 … E5); data files "*.z740" hold the same
// section. The boxes show the stored readings divided by 10.

#include "app/page.h"
#include "pages/measurements/voltmeter_impedance.h"

class Form740 final : public rf::UiPage<Form740> {
public:
    Form740() : UiPage(QStringLiteral("Form740")) {}

    struct Ui {
        rf::Label *Label48;                                      // the data file's name
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;   // f (MHz), E1 … E5 (V)
        rf::CommandButton *Command1, *Command2, *Command3;
        rf::Label *Label8, *Label10, *Label11, *Label47;         // R, X, "J  Ω", SWR
        rf::Label *Label38, *Label39, *Label40;                  // r1 … r3
        rf::Label *Label41, *Label42, *Label43;                  // x1 … x3
        rf::Label *Label32, *Label33, *Label34, *Label35, *Label36;   // e1 … e5
        rf::Label *Label28;                                      // the suggested C
        rf::MenuItem *mnuOpenFileItem, *mnuSaveAsItem;
    };

    // The working values: f and E1 … E5 (index 0 … 5).
    const std::array<double, 6> &workingValues() const { return values_; }
    // The raises of the last press that found results.
    int lastRaises() const { return raises_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Pyknotis();
    void mnuOpenFileItem_Click();
    void mnuSaveAsItem_Click();

    // Steps 1 and 2 of a press: the working values from the boxes, then
    // the readings normalised. False when a reading is not above 0, after
    // the message when `speak`.
    bool readAndNormalise(bool speak);
    void mainMethod();   // the main method on the normalised readings
    // The shared end of both methods: the results and the readings as the
    // search left them, or the message of the fault and the readings back
    // at their normalised values.
    void finish(const voltmeter_impedance::Impedance &z, const voltmeter_impedance::Readings &searched,
                const voltmeter_impedance::Readings &normalised);
    void showStored();   // the working values into the boxes, readings / 10
    void storeTo(const std::function<void(const QString &key, const QString &value)> &write);
    void readFrom(const std::function<QString(const QString &key)> &read);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    voltmeter_impedance::Leads leads_;
    std::array<double, 6> values_{};   // f, E1 … E5
    int raises_ = 0;
};
