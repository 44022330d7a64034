#pragma once
// 1.2.29  Three designs side by side: (α) a λ/4 ground plane for 144–146 MHz
// and 430–440 MHz with fixed dimensions, (β) a Cobra (a vertical λ/2 dipole
// made of coaxial cable) for VHF with fixed dimensions, and (γ) a Cobra for
// any frequency, whose two element lengths the page computes. The balun
// label hands the frequency of the last run to Form6005.

#include "app/page.h"

namespace rf {
class LineDrawing;
}

class Form33313 final : public rf::UiPage<Form33313> {
public:
    Form33313() : UiPage(QStringLiteral("Form33313")) {}

    struct Ui {
        // (α)
        rf::Label *Label25, *Label1, *Label6, *Label3, *Label5, *Label2, *Label9, *Label12;
        rf::Label *Label7, *Label8, *Label19, *Label13, *Label10, *Label4, *Label14;
        rf::Shape *Shape1, *Shape2, *Shape3;   // terminal block, UHF cup, base connector
        // (β)
        rf::Label *Label21, *Label16, *Label26, *Label20, *Label17, *Label27, *Label18, *Label15;
        rf::Shape *Shape4;                     // the joint
        rf::Image *Image1;
        // (γ)
        rf::Label *Label22;
        rf::Frame *Frame1;
        rf::TextBox *Text1;
        rf::Image *Image2;
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label11;
        rf::Image *Image3;
        rf::Label *Label23, *Label24;
    };

    // The frequency of the last results run, refused or not: what the
    // balun label hands on.
    double frequency() const { return f; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void buildGroundPlane(rf::Form &form, rf::LineDrawing &dr);
    void buildCobra(rf::Form &form, rf::LineDrawing &dr);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, lambda = 0, upper = 0, lower = 0;
};
