#pragma once
// 5.3  Approximate omega match of a dipole on a 50 Ω line: from the
// frequency and the dipole diameter alone, rule-of-thumb dimensions: the
// dipole length A, the rod diameter d2 (d1/4 to d1/2), the spacing S
// (0.007 λ), the rod length B (0.02 λ to 0.025 λ), the series capacitor Cσ
// (7 pF per metre of λ) and the parallel capacitor Cω (1 pF per metre).
//
// ---- Caller interface (the Yagi hand-off) ------------------------------------
// The chapter 5 index (entry 5.3) only shows the page. The Yagi designers
// Form170 and Form170b (menu mnuWmegaItem) fill it with their driven
// element, in this order, all before showing; numbers as text with a point:
//
//   control            what the caller writes
//   Text1.Text         its design frequency, MHz; then Text1 locked
//   Text2.Text         its mean element diameter (dmax + dmin)/2, mm; then
//                      Text2 locked
//   Label31.Caption    its driven-element length, "####0.0 cm"; then
//                      Label31 made visible
//   Command1           disabled
//   Command2           hidden
//
//   auto &omega = rf::pages().get<Form166b>();
//   omega.ui().Text1->setText(rf::numText(f));   // first touch loads it
//   omega.ui().Text1->setLocked(true);
//   ... as the table says ...
//   omega.show();
//
// or in one call: Form166b::fromYagi(f, dMean, lengthCm).
//
// What a caller may rely on:
//  - Closed page: the first write loads it; the start-up (15 MHz, 20 mm)
//    runs first and the caller's values replace it.
//  - Showing the page activates it, and the activation presses the disabled
//    Command1 all the same: every result is computed from the caller's f
//    and d; the A row shows the caller's length in the yellow Label31, which
//    lies exactly over the page's own A (Label17) and stays above it.
//  - The locks, the disabled and hidden buttons and the visible Label31 last
//    until the page is closed (exit item), also when the index opens it
//    again meanwhile; the next opening starts from the design state.

#include "app/page.h"
#include "pages/matching_methods/matching_calc.h"
#include "pages/matching_methods/matching_page.h"

class Form166b final : public rf::UiPage<Form166b> {
public:
    Form166b() : UiPage(QStringLiteral("Form166b")) {}

    // Text1 (f, MHz), Text2 (d1, mm), their captions Label15 and Label16,
    // "ΔΕΔΟΜΕΝΑ" (Label8) and the two buttons come from the shared table.
    struct Ui : matching_page::TableUi {
        rf::Label *Label9, *Label20;              // Cσ, Cω
        rf::Label *Label10, *Label23, *Label11;   // B from, "εως", to
        rf::Label *Label17;                       // A
        rf::Label *Label31;                       // the caller's A over Label17
        rf::Label *Label18, *Label25, *Label27;   // d2 from, "εως", to
        rf::Label *Label24;                       // S
        rf::Label *Label12, *Label19, *Label13, *Label14, *Label21, *Label22;   // row captions
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label30;   // drawing marks
    };

    // The Yagi hand-off above, then show; the length in cm.
    static void fromYagi(double f, double d, double drivenLength);

    // The values of the last press.
    double frequency() const { return f_; }
    double diameter() const { return d1_; }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0, d1_ = 0;
    double lambda_ = 0, A_ = 0;
    matching::RuleOfThumbRod rod_;
};
