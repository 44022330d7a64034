#pragma once
// 1.4.4  The two-element Moxon rectangle by fixed fractions of λ: the width,
// the tails and the gap as fractions of the wavelength that hold for a
// 19.05 mm conductor, the width and tails scaled for another diameter by the
// ratio of the dipole shortening factors (the gap is not scaled). The
// results stand on a top view of the rectangle beside a photograph. Opened
// by Form3403b, which writes nothing into it. The balun item and a click on
// the "BalUn" frame at the feed point hand the frequency last read to the
// current-balun page Form6005.

#include "app/page.h"

class Form3403 final : public rf::UiPage<Form3403> {
public:
    Form3403() : UiPage(QStringLiteral("Form3403")) {}

    struct Ui {
        rf::Frame *Frame10, *Frame3;
        rf::TextBox *Text1, *Text2;          // f (MHz), d (mm)
        rf::CommandButton *Command4, *Command2;
        rf::Label *Label26, *Label24, *Label25;   // SWR, gain, E/O
        rf::Label *Label27;                  // "Κατοψη κεραιας"
        rf::Frame *Frame1;                   // "BalUn" at the feed point
        rf::Frame *Frame2;                   // "Γραμμη"
        rf::Label *Label1;                   // "Ζο=50Ω"
        rf::Label *Label8;                   // "Μονωτικο"
        rf::Label *Label2, *Label3, *Label4, *Label6, *Label5, *Label9;   // A, A/2, B, C, D, E
        rf::Frame *Frame4, *Frame11;
        rf::Label *Label7, *Label18;         // reflector and driven element stretched
        rf::Image *Image1;                   // a built rectangle on its mast
    };

    // f and d as read by the last results run (MHz, mm; kept when refused).
    double frequency() const { return f_; }
    double diameter() const { return d_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command4_Click();
    void Command2_Click();
    void mnuCurrentBalUnItem_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0, d_ = 0;
};
