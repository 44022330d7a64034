#pragma once
// 1.6.3  A circular waveguide in the TE11 mode, closed at the back and fed by
// a probe, with a conical horn on its open end: wavelengths, the diameter
// range and the TE11/TM01 verdict, probe and guide length, the guide's own
// gain and beamwidths; the horn from its gain, its depth or its aperture
// (three modes), its flare angle, gain and beamwidths. The menu item
// "Αναπτυγμα χοανης" hands the cone to its flat pattern (Form200c).

#include "app/page.h"

class Form200Yastro final : public rf::UiPage<Form200Yastro> {
public:
    Form200Yastro() : UiPage(QStringLiteral("Form200Yastro")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
        rf::OptionButton *Option1, *Option2, *Option3;
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label19, *Label17, *Label26, *Label27, *Label31, *Label16, *Label18, *Label4, *Label5, *Label32;
        rf::Label *Label1, *Label3, *Label2, *Label37, *Label45, *Label46, *Label15, *Label7, *Label38, *Label21;
        rf::Label *Label9, *Label30, *Label29, *Label34, *Label39, *Label47, *Label6;
        rf::Image *Image1;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void chooseMode(int mode);
    void mnuXoaniItem_Click();
    void buildInputs(rf::Form &form);
    void buildResults(rf::Form &form);
    void drawGuideAndHorn(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; the start-up resets them.
    double f = 0, d = 0, d1 = 0, eta = 0, delta = 0, G = 0, dx = 0, B = 0;   // MHz, mm, mm, ratio, λ, dBi, mm, mm
    double lamda = 0, lamdaG = 0, Gwg = 0, Ls = 0;
    // The cone as the flat pattern receives it: the set of the last press
    // that came through the whole horn.
    double patternD = 0, patternDx = 0, patternLs = 0;
};
