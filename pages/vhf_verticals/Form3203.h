#pragma once
// 1.2.4  Coaxial collinear of 6 dBd: seven half-wave cable sections with
// crossed conductors, a quarter-wave section at each end, a whip on top and
// at the foot four λ/4 radials (α) or, without radials, a λ/4 stub (β).
// Opened by the narrow button of Form3203c; opens the construction page
// Form3203b. Nothing is handed between these pages.

#include "app/page.h"
#include "pages/vhf_verticals/collinear_page.h"

class Form3203 final : public rf::UiPage<Form3203> {
public:
    Form3203() : UiPage(QStringLiteral("Form3203")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3;
        rf::CommandButton *Command1, *Command2, *Command3;
        rf::Label *Label1;                                   // whip
        rf::Label *Label2;                                   // top quarter-wave section
        rf::Label *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;   // half-wave sections
        rf::Label *Label10;                                  // bottom quarter-wave section
        rf::Frame *Frame4;                                   // "4 Αντιβαρα μηκους"
        rf::Label *Label12;                                  // radial
        rf::Label *Label14;                                  // total length
        rf::Label *Label15, *Label16;                        // drawing β: stub, λ/4 element
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void drawStackAlpha(rf::Form &form);
    void drawFootBeta(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    collinear::Inputs in;   // f, the cable factor, the diameter
    double Lw = 0, Lq = 0, Lh = 0, Ltot = 0;
};
