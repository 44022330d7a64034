#pragma once
// 1.4.16b  Reduced-width three-element wire beam on four canes: reflector,
// shortened dipole and director, each a straight middle section of width A
// with its ends bent back. The page scales one reference design (14.2 MHz,
// 1 mm wire) to the frequency and wire diameter (L2) and writes the main
// figures, the dimensions and the construction notes as three texts beside
// a picture of the beam. A button outside its frame's visible area, reached
// only from the keyboard, opens the Yagi-Uda designer Form170b.

#include "app/page.h"

class Form28b final : public rf::UiPage<Form28b> {
public:
    Form28b() : UiPage(QStringLiteral("Form28b")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3;   // "Διδονται", frequency, diameter
        rf::TextBox *Text1, *Text2;
        rf::Label *Label7;                     // the red note on decimals
        rf::Frame *Frame12;
        rf::CommandButton *Command1, *Command2, *Command3;
        rf::Frame *Frame5;                     // "Ζητουνται :"
        rf::Label *Label1, *Label2, *Label3;   // results, dimensions, notes
        rf::Frame *Frame4;
        rf::Image *Image1;
    };

    // An element of the reference design (length lRef in m, cut for f0 MHz
    // and d0 mm wire) scaled to f and d: the new diameter applied at f0,
    // then the length scaled by f0 / f. Sets the scale factor Σ.Κ.
    double L2(double f0, double f, double d0, double d, double lRef);
    double Log10(double x) const;
    double scaleFactor() const { return sk_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text1_KeyPress(int &keyAscii);
    void Text2_KeyPress(int &keyAscii);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f0_ = 0, d0_ = 0, f_ = 0, d_ = 0;
    double sk_ = 0;   // Σ.Κ, the last scaled length over its reference
    // What a complete computation keeps.
    struct Design {
        double lambda0 = 0, lambda = 0;
        double ld0 = 0, la0 = 0, lk0 = 0, ld = 0, la = 0, lk = 0;
        double A = 0, B = 0, C = 0, E = 0;
        double da0 = 0, dk0 = 0, dak0 = 0, da = 0, dk = 0, dak = 0, R = 0;
        double wireA = 0, wireD = 0, wireK = 0, total = 0, gain = 0, swr = 0;
    } design_;
};
