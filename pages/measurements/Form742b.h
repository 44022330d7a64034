#pragma once
// 10.6  Meter range extension and voltmeter conversion: two independent
// halves for a moving-coil meter. Left, the shunt R2 that extends its
// current range to Io and the reading factor; right, the series resistor R4
// that makes it a voltmeter of full scale Uo and the factor to volts.

#include "app/page.h"

class Form742b final : public rf::UiPage<Form742b> {
public:
    Form742b() : UiPage(QStringLiteral("Form742b")) {}

    struct Ui {
        // Left half: the shunt.
        rf::Frame *Frame1;                       // "1)   Επεκταση …"
        rf::Frame *Frame2;                       // "Στοιχεια οργανου"
        rf::Frame *Frame3;                       // imax
        rf::TextBox *Text1;
        rf::OptionButton *Option4, *Option5, *Option6;
        rf::Frame *Frame4;                       // R1
        rf::TextBox *Text2;
        rf::Frame *Frame5;                       // Io
        rf::TextBox *Text3;
        rf::OptionButton *Option1, *Option2, *Option3;
        rf::Frame *Frame6;                       // R2
        rf::Label *Label1;
        rf::Label *Label5, *Label8;              // n, beside the captions Label4, Label6, Label7, Label9
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1;                       // shunt resistor
        // Right half: the voltmeter.
        rf::Frame *Frame7;                       // "2)  Μετατροπη …"
        rf::Frame *Frame8;                       // "Στοιχεια Οργανου"
        rf::Frame *Frame9;                       // i
        rf::TextBox *Text4;
        rf::OptionButton *Option7, *Option8;
        rf::Frame *Frame10;                      // R3
        rf::TextBox *Text5;
        rf::Frame *Frame11;                      // Uo
        rf::TextBox *Text6;
        rf::Frame *Frame12;                      // R4
        rf::Label *Label12;
        rf::Label *Label14, *Label17;            // m, beside the captions Label13, Label15, Label16, Label18
        rf::CommandButton *Command3, *Command4;
        rf::Image *Image2;                       // series resistor
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void drawShuntCircuit(rf::Form &form);
    void drawVoltmeterCircuit(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double imax = 0, R1 = 0, Io = 0, n = 0, R2 = 0;
    double i = 0, R3 = 0, Uo = 0, m = 0, Rt = 0, R4 = 0;
};
