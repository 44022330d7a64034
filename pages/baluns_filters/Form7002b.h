#pragma once
// 7.3β  Cylindrical λ/4 high-Q band-pass cavity for VHF and UHF, scaled
// from a proven design with the frequency alone. Opened by Form7002's
// "Κυλινδρικη Σχεδιαση" button, which passes nothing.

#include "app/page.h"

class Form7002b final : public rf::UiPage<Form7002b> {
public:
    Form7002b() : UiPage(QStringLiteral("Form7002b")) {}

    struct Ui {
        rf::Frame *Frame1;
        rf::TextBox *Text1;                                  // f, MHz
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label1, *Label2, *Label3, *Label4;        // height, inner conductor, coupling height, diameter
        rf::Label *Label5, *Label6, *Label7;                 // inner conductor Ø, coupling gap, coupling wire Ø
        rf::Label *Label8, *Label11;                         // tuning capacitance, plate diameter d
        rf::Label *Label9, *Label10;                         // "50Ω" at the connectors
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void buildDrawing(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0;
};
