#pragma once
// 1.1.3  Short centre-fed dipole in free space, each half A shorter than a
// quarter wave, brought to resonance by two equal loading coils at the
// distance B from the feed point. From the frequency, A, B and the wire
// diameter the page gives the reactance and inductance of each coil, its
// single-layer winding on a former of given diameter with a given wire and
// pitch, then the radiation resistance, the input resistance with the coil
// losses, the efficiency and the VSWR on a 50 Ω line.
//
// Nobody writes into this page: the chapter 1.1 index only shows it. It
// opens the table-based loaded-dipole page Form130b (button "Μια
// διαφορετικη παρουσιαση") and hands its last frequency with a 15 cm pipe to
// the current-balun page Form6005 (menu "Υπολογισμος BalUn").

#include "app/page.h"
#include "pages/dipoles/loaded_dipole_calc.h"

class Form130 final : public rf::UiPage<Form130>, public loaded_dipole::PageOperations {
public:
    Form130() : UiPage(QStringLiteral("Form130")), PageOperations(ui_) {}

    // Image1 shows the dipole, A, B, the coils and the feed point.
    struct Ui : loaded_dipole::layout::Controls {
        // Inputs and their captions.
        rf::Label *Label11, *Label12, *Label13, *Label14, *Label15, *Label16;
        rf::TextBox *Text1;                   // f, MHz
        rf::TextBox *Text2;                   // A, m
        rf::TextBox *Text3;                   // B, m
        rf::TextBox *Text4;                   // antenna wire diameter d, mm
        rf::TextBox *Text5;                   // coil former diameter D, cm
        rf::TextBox *Text6;                   // coil wire diameter dw, mm
        rf::CommandButton *Command4;          // opens the table-based page
    };

    // The coil reactance of the page's computation (public like the other
    // page operations, which come from PageOperations).
    double FNXP(double f, double a, double b, double d) const { return loaded_dipole::FNXP(f, a, b, d); }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command4_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
