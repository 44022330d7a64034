#pragma once
// 1.6.12  Microstrip patches from one set of inputs: a rectangle by the
// transmission-line model and a disc by the effective-radius model, with
// three digitised curves (directivity, rim conductance, rectangle-to-disc
// radius factor).

#include "app/page.h"

class Form207 final : public rf::UiPage<Form207> {
public:
    Form207() : UiPage(QStringLiteral("Form207")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3;       // f GHz, εr, h cm
        rf::Label *Label18;                       // λo
        rf::Label *Label1, *Label3, *Label6, *Label8, *Label7, *Label2;   // W, L, D, Rα, x0, Leff
        rf::Label *Label11, *Label12, *Label24;   // ground plane Wα, Lα; area
        rf::Label *Label9, *Label13, *Label19, *Label21, *Label10;       // d, D, Rπ, ro, dε
        rf::Label *Label20, *Label25;             // ground-plane diameter; area
        rf::CommandButton *Command1, *Command2;
    };

    // Directivity in dBi against ae/λo.
    double Katefth(double x) const;
    // Rim conductance in mS against ae/λo.
    double Conduct(double x) const;
    // Radius factor against the side ratio (shorter / longer).
    double Metatropi(double x) const;

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, er = 0, h = 0;
};
