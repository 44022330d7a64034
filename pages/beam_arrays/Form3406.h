#pragma once
// 1.4.7  Fishbone antenna of one, two or three V elements: λ = 300 / f, the
// arms of the reflector, driven element and director (0.756, 0.745 and
// 0.722 λ at the reference thickness ρ, rescaled to the element diameter by
// the library's two shortening-factor curves, beam_arrays::fishboneArm),
// the spacings 0.165 λ and 0.255 λ, the tip-to-tip distances of the arms at
// 50°, 50° and 54°, and the gain of the element count. The menu command
// and the driven element's caption hand the driven element to the gamma
// match page Form162c (Form162c::fromFishbone).

#include "app/page.h"

class Form3406 final : public rf::UiPage<Form3406> {
public:
    Form3406() : UiPage(QStringLiteral("Form3406")) {}

    struct Ui {
        rf::Frame *Frame2, *Frame4, *Frame3, *Frame1;
        rf::TextBox *Text1, *Text2;            // f (MHz), d (mm)
        rf::OptionButton *Option1, *Option2, *Option3;   // N = 1, 2, 3
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label22, *Label23;          // "λ=", λ
        rf::Label *Label1;                     // G
        rf::Label *Label13, *Label14, *Label15; // element names
        rf::Label *Label2, *Label3, *Label4, *Label19, *Label20, *Label21; // angle captions
        rf::Label *Label7, *Label8, *Label9, *Label10, *Label11, *Label12; // arms
        rf::Label *Label5, *Label6;            // spacings
        rf::Frame *Frame5, *Frame6, *Frame7;   // tip-to-tip frames
        rf::Label *Label16, *Label17, *Label18;
    };

    // The values the gamma-match hand-off passes on.
    double frequency() const { return f; }
    double diameter() const { return d; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void handToGammaMatch();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs.
    double f = 0, d = 0, rho = 0;
    double lambda = 0, Lr = 0, Ld = 0, Lk = 0;
    double spacing1 = 0, spacing2 = 0, tipR = 0, tipD = 0, tipK = 0;
    double G = 0, Rd = 0, Xd = 0;
};
