#pragma once
// Safe distance of people from a transmitting antenna by the maximum
// permissible exposure: from the power, mode, feed-line losses, antenna and
// exposure class the page computes the average power, EIRP and ERP, the
// permissible density S with its field strengths and the safe distance R;
// for dishes also the densities near the dish and the gain from its
// diameter. The list selections are made at the first activation after a
// load; every later activation only presses Command1 and focuses Text1.

#include "app/page.h"

class Form1500 final : public rf::UiPage<Form1500> {
public:
    Form1500() : UiPage(QStringLiteral("Form1500")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9, *Frame10,
            *Frame11, *Frame12, *Frame13, *Frame14, *Frame15, *Frame16;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
        rf::OptionButton *Option1, *Option2;
        rf::CheckBox *Check1;
        rf::ComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5;
        rf::Label *Label1, *Label2, *Label4, *Label5, *Label6, *Label11, *Label14, *Label15, *Label16, *Label17,
            *Label18, *Label25, *Label27, *Label29, *Label30, *Label54, *Label55;
        rf::Line *Line30;
        rf::Image *Image1;
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &form) override;
    void buildInputs(rf::Form &form);
    void buildResults(rf::Form &form);
    void buildInstallation(rf::Form &form);
    void buildLimitChart(rf::Form &form);
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Combo1_Click();
    void Check1_Click();
    void Text1_Change();
    void DutyFactor();
    void AntennaTypeData();
    void CableAttenuation();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page values: they last until the program ends.
    double f = 0, P = 0, Pav = 0, g = 0, l = 0, a = 0, c = 0, d = 0, DF = 0, kappa = 1.6, t = 1.0, S = 1.0;
    double L = 0, PdBm = 0, EIRP = 0, ERP = 0, R = 0;
    bool selectionsMade = false;   // the first activation after a load made them
};
