#pragma once
// Hairpin coil: two parallel round conductors shorted at one end, a shorted
// section of two-wire line whose input reactance is inductive. With the
// inductance known ("NAI") it gives the hairpin's length, otherwise ("OXI")
// the inductance of a given length; both modes show the line's impedance.
// No page writes into this one.

#include "app/page.h"

class Form730 final : public rf::UiPage<Form730> {
public:
    Form730() : UiPage(QStringLiteral("Form730")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
            *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
        rf::OptionButton *Option1, *Option2;
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Image1_Click();
    void showYesLayout(bool yes);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double freq = 0;        // f, MHz (L is kept in the shared CoilL, Z0 in Zo)
    double d = 0;           // mm, conductor diameter
    double S = 0;           // mm, centre-to-centre spacing
    double M = 0;           // mm, hairpin length
};
