#pragma once
// 5.4  Exact omega match: the dipole is fed at its centre by a line of
// impedance Z0; a rod beside one half, shorted to the dipole at its outer
// end, is fed from the line's inner conductor through a series capacitor
// Cσ, and a parallel capacitor Cω joins the rod's inner end to the dipole's
// centre. From f, d1, d2, S, Z0 and the dipole's R + jX the page gives the
// dipole length A, the rod length B, Cσ, Cω, the impedance at the rod's
// inner end and the VSWR.
//
// Only the chapter 5 index opens the page (entry 5.4), writing nothing into
// it. Enter in its boxes does nothing, and each activation recomputes from
// the boxes without moving the focus.

#include "app/page.h"
#include "pages/matching_methods/matching_calc.h"
#include "pages/matching_methods/matching_page.h"

class Form166 final : public rf::UiPage<Form166> {
public:
    Form166() : UiPage(QStringLiteral("Form166")) {}

    // The seven boxes with their captions and the two buttons come from the
    // shared table (Text1 … Text7, Label8, Label15 …, Command1, Command2).
    struct Ui : matching_page::ExactTableUi {
        rf::Label *Label9, *Label20, *Label10, *Label11, *Label17;  // Cσ, Cω, B, A, VSWR
        rf::Label *Label12, *Label19, *Label13, *Label14, *Label18; // their captions
        rf::Label *Label28, *Label29;                               // Rin and Xin at the rod's inner end
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label26, *Label30;   // marks
    };

    // What the last press computed.
    const matching::ExactOmega &omega() const { return omega_; }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values, kept between presses.
    double f_ = 0, d1_ = 0, d2_ = 0, S_ = 0, R_ = 0, X_ = 0, Z0_ = 0;
    double lambda_ = 0, A_ = 0;
    matching::RodBesideDipole rod_;
    matching::ExactOmega omega_;
};
