#pragma once
// 9.6  Inductance of a winding on a toroidal core, or the turns for a wanted
// inductance. The core is described by its inductance factor AL, taken from
// a list of commercial iron-powder or ferrite cores (type mode) or computed
// from the core's mean diameter, cross-section and permeability (dimension
// mode). Opened from entry 9.6 of the coil chapter; no other page writes
// into it and it writes into no other page.

#include "app/page.h"

#include <QString>
#include <array>

class Form721 final : public rf::UiPage<Form721> {
public:
    Form721() : UiPage(QStringLiteral("Form721")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9;
        rf::Frame *Frame10, *Frame11, *Frame12, *Frame13, *Frame14, *Frame15, *Frame16, *Frame17, *Frame18;
        rf::Image *Image1;
        rf::Label *Label3, *Label4, *Label5, *Label7;     // the drawing's d, L, Ν, Ae
        rf::OptionButton *Option1, *Option2;               // iron powder, ferrite
        rf::OptionButton *Option3, *Option4;               // inductance known, turns known
        rf::OptionButton *Option5, *Option6;               // type mode, dimension mode
        rf::ListBox *List1, *List2;                        // iron-powder and ferrite cores
        rf::TextBox *Text1, *Text2, *Text3;                // d (cm), Ae (cm²), μ
        rf::TextBox *Text5, *Text6;                        // ALi (µH/100 turns), ALf (mH/1000 turns)
        rf::TextBox *Text7, *Text8;                        // L (µH), N
        rf::Label *Label1, *Label2, *Label6;               // N, L, computed AL
        rf::CommandButton *Command1, *Command4, *Command2, *Command3;
    };

    // The inductance factor in µH per 100 turns of a toroidal core of
    // relative permeability μ, cross-section Ae (cm²) and mean diameter d
    // (cm): AL = 40·μ·Ae/d, i.e. μ0·μ·Ae/(π·d) with 100 turns and µH.
    double AL(double permeability, double area, double meanDiameter) const;

    // The core lists, in list order.
    struct Core {
        QString text;
        double al;   // iron powder µH per 100 turns, ferrite mH per 1000 turns
    };
    static const std::array<Core, 21> kIronPowderCores;
    static const std::array<Core, 8> kFerriteCores;

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command4_Click();
    void Command2_Click();
    void Command3_Click();
    void List1_Click();
    void List2_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();

    // Reads every box and checks it in order; false (after its message) at
    // the first failure. The last box is L (Text7) when the inductance is
    // given, N (Text8) when the turns are.
    // One user action (a click, a list choice, an activation) presses the
    // calculation buttons up to three times; the same input message shows
    // once in it, as every message does.
    bool readAndCheck(bool inductanceKnown);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values (d lives in the shared WireD, in cm here).
    double Ae = 0, mu = 0, ALi = 0, ALf = 0, L = 0, N = 0;
};
