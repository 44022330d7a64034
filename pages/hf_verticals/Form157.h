#pragma once
// 1.2.13  Two-band Marconi antenna (f2 = 2·f1): one wire, 3/4 λ on the
// higher band and 3/8 λ on the lower, where a relay puts a 250 pF tuning
// capacitor in series with it. The page computes nothing: a band pair shows
// its wire and radial lengths from a fixed table, the relay options redraw
// the contact, and a click on the band frame opens the current-balun page
// Form6005 on its 3.5 - 30 MHz preset.

#include "app/page.h"

class Form157 final : public rf::UiPage<Form157> {
public:
    Form157() : UiPage(QStringLiteral("Form157")) {}

    struct Ui {
        rf::Frame *Frame1;                                       // band pairs
        rf::OptionButton *Option1, *Option2, *Option3, *Option4;
        rf::Label *Label10;                                      // "ΟΔΗΓΙΕΣ"
        rf::TextBox *Text1;                                      // instructions
        rf::Frame *Frame2;                                       // relay
        rf::OptionButton *Option5, *Option6;                     // f1, f2
        rf::Label *Label2, *Label3, *Label4, *Label8, *Label9;   // wire, radials f1/f2, λ1, λ2
        rf::Label *Label1, *Label5, *Label6, *Label7, *Label11, *Label12;
        rf::Image *Image1;                                       // transceiver
        rf::Line *Line39, *Line12;                               // relay contact at f1, at f2
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void showBandPair(int row);                                  // Option1_Click … Option4_Click
    void Option5_Click();
    void Option6_Click();
    void Frame1_Click();
    void drawAntenna(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The fixed lengths (m) of the four band pairs, set at every load.
    double wire[4] = {}, radials1[4] = {}, radials2[4] = {}, lambda1[4] = {}, lambda2[4] = {};
    bool firstShow = false;
};
