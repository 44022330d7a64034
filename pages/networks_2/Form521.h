#pragma once
// 3.17  The load resistance an output network has to present to an
// amplifier, in two independent panels: the collector load of a transistor
// stage from its supply voltage and output power, and the anode load of a
// tube stage from its anode voltage, anode current and operating class.
//
// Nobody writes into this page: the chapter 3 index only shows it. Every
// activation, also a return from another page, selects class A again.

#include "app/page.h"

class Form521 final : public rf::UiPage<Form521> {
public:
    Form521() : UiPage(QStringLiteral("Form521")) {}

    struct Ui {
        // transistor panel
        rf::Frame *Frame7, *Frame8, *Frame9;
        rf::TextBox *Text1, *Text2;              // Vcc (V), Pout (W)
        rf::CommandButton *Command1;             // "Υπολογισμος Rc"
        rf::Label *Label15;                      // "Rc(Ω)=Vcc^2/2Pout="
        rf::Label *Label1;                       // Rc
        rf::Image *Image6;                       // collector load resistor
        // tube panel
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5;
        rf::TextBox *Text3, *Text4;              // Va (V), Ia (mA)
        rf::OptionButton *Option1, *Option2, *Option3, *Option4;   // classes A, B, AB, C
        rf::CommandButton *Command2;             // "Υπολογισμος Ra"
        rf::Label *Label2;                       // Ra
        rf::Image *Image1;                       // anode load resistor
        rf::Shape *Shape1;                       // tube envelope
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double Vcc = 0, Pout = 0, Va = 0, Ia = 0;   // as last read, refused values too
    double K = 0;                               // class factor of the last computed press
    double Rc = 0, Ra = 0;
};
