#pragma once
// 6.  Broadband transformer designer: a transmission line (a pair of wires)
// wound on a toroid, such as a 1:1 balun between an unbalanced source Rs and
// a balanced load RL. From the band f1 to f2, Rs, RL, the reactance factor k
// and a core of the built-in iron-powder or ferrite list the page gives the
// inductance and turns of each winding, the line's impedance and length and
// the largest power of the core.
//
// Opened by the 1:1 toroid balun page (Form6001) by loading and showing it;
// no caller writes into it, so it always shows its own values.

#include "app/page.h"

#include <array>

class Form6000 final : public rf::UiPage<Form6000> {
public:
    Form6000() : UiPage(QStringLiteral("Form6000")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame7, *Frame12;                     // inputs, results, core material
        // Frames of the input boxes: Text1..Text5, Text6 (ferrite AL), Text7.
        rf::Frame *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame13, *Frame14;
        // Frames of the results Label4, Label1, Label2, Label3, Label5.
        rf::Frame *Frame8, *Frame9, *Frame10, *Frame11, *Frame15;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
        rf::Label *Label6;                                        // "k=" before Text7
        rf::OptionButton *Option1, *Option2;                      // iron powder, ferrite
        rf::ListBox *List1, *List2;                               // iron-powder and ferrite cores
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5;    // N, line length, Z0, L, P
        rf::CommandButton *Command1, *Command2, *Command3;
        rf::Image *Image1, *Image2, *Image3;
    };

    // Iron-powder toroids (μ = 10): AL in µH per 100 turns, magnetic
    // cross-section in cm², magnetic path length in cm.
    struct IronPowderCore {
        const char *text;
        double al, area, path;
    };
    // Ferrite toroids (μ = 850): AL in mH per 1000 turns, volume in cm³.
    struct FerriteCore {
        const char *text;
        double al, ve;
    };
    static const std::array<IronPowderCore, 14> ironPowderCores;
    static const std::array<FerriteCore, 6> ferriteCores;

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Option1_Click();
    void Option2_Click();
    void showMaterial(bool ironPowder);
    void List1_Click();
    void List2_Click();
    // Core constants of the selected list entry, its AL written into the
    // material's AL box; no computation.
    void applyIronPowderCore();
    void applyFerriteCore();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Inputs as last read.
    double f1_ = 0, f2_ = 0, sourceR_ = 0, loadR_ = 0, alIron_ = 0, alFerrite_ = 0, k_ = 0;
    // Constants of the core entry applied last.
    double coreAl_ = 0, coreArea_ = 0, corePath_ = 0, coreVe_ = 0, coreMu_ = 0, coreB_ = 0;
    // Results of the last computation.
    double inductance_ = 0, turns_ = 0, lineZ_ = 0, lineLength_ = 0, power_ = 0;
};
