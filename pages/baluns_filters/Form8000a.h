#pragma once
// 8.2  The reverse of 8.1: from given resistors R1, R2 of a symmetrical T
// and R3, R4 of a symmetrical Π, the attenuation and the impedance Z that
// each network matches. The two networks are computed independently.
// Opened from the chapter 8 index; it takes and gives no values.

#include "app/page.h"

#include <optional>

class Form8000a final : public rf::UiPage<Form8000a> {
public:
    Form8000a() : UiPage(QStringLiteral("Form8000a")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame5;
        rf::TextBox *Text1, *Text2, *Text3, *Text4;   // R1, R2, R3, R4
        rf::Label *Label5, *Label6, *Label7, *Label8; // their captions
        rf::Label *Label1, *Label9;                   // T: attenuation, impedance
        rf::Label *Label3, *Label11;                  // Π: attenuation, impedance
        rf::Label *Label2, *Label10, *Label4, *Label12;
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1, *Image2;                   // the T and the Π
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void teeStep();
    void piStep();
    // One network: its two resistors (boxes, page variables, messages), the
    // impedance formula and the two result labels.
    struct Network {
        rf::TextBox *seriesBox, *shuntBox;
        double &series, &shunt;
        QString seriesMessage, shuntMessage;
        double (*impedance)(double series, double shunt, double x);
        rf::Label *lossLabel, *impedanceLabel;
    };
    void analyse(const Network &n);
    // A step of the analysis that failed tells the user and counts as 0.
    static double orZero(std::optional<double> value);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double R1 = 0, R2 = 0, R3 = 0, R4 = 0;   // Ω, as last read
};
