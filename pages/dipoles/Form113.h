#pragma once
// 1.1.11  Short dipoles with linear loading: a plain half-wave dipole and
// two dipoles shortened by folding each leg back on itself once (two
// parallel wires) or twice (three), with the wire spacing λ / 100. Every
// length is a fixed fraction of the leg of the plain dipole, 71.25 / f.
//
// Nobody writes into this page: the chapter 1.1 index only shows it. The
// page hands its frequency to the current-balun page Form6005 (menu
// "Υπολογισμος BalUn").

#include "app/page.h"
#include "pages/dipoles/dipole_page.h"

class Form113 final : public rf::UiPage<Form113, dipoles::BalunPage> {
public:
    Form113() : UiPage(QStringLiteral("Form113")) {}

    // Frame1 "Συχνοτητα (ΜΗΖ)=" with Text1, Command1 and Command2 come from
    // the frequency panel.
    struct Ui : dipoles::FrequencyPanel {
        // Leg lengths, each in a frame captioned with its rule.
        rf::Frame *Frame2, *Frame3;   // "Hd="
        rf::Label *Label1, *Label2;
        rf::Frame *Frame4, *Frame5;   // "H2=(0.66~0.7) Hd", "H2=(0.66~0.7)Hd"
        rf::Label *Label6, *Label7;
        rf::Frame *Frame6, *Frame7;   // "H3=(0.55~0.60)Hd"
        rf::Label *Label11, *Label12;
        // Feed-point resistances (in the ovals) and standing-wave ratios.
        rf::Label *Label3, *Label8, *Label13;
        rf::Frame *Frame8, *Frame9, *Frame10;   // "Στασιμα σε γραμμη 50Ω"
        rf::Label *Label4, *Label9, *Label14;
        // Wire spacing and cross-section.
        rf::Label *Label5;     // "Αποσταση αγωγων=λ/100"
        rf::Label *Label10;    // λ / 100
        rf::Frame *Frame11;    // "Διατομη αγωγων="
        rf::Label *Label15;    // " 1.5 mm^2 ή 2.5 mm^2"
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Last results (m).
    double Hd = 0, H2 = 0, H3 = 0, spacing = 0;
};
