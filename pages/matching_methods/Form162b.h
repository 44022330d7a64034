#pragma once
// 5.1  Approximate gamma match of a dipole (or a Yagi's driven element) on
// a 50 Ω line: from the frequency and the dipole diameter alone, rule-of-
// thumb dimensions: λ, the resonant dipole length A, the rod length B
// (0.04 λ to 0.05 λ), the rod diameter d2 (d1/4 to d1/2), the spacing S
// (0.007 λ) and the series capacitor C (6 pF per metre of λ). The menu item
// " Γ για μονοπολο" opens the vertical-monopole companion Form162bb.
//
// ---- Caller interface ----------------------------------------------------------
// The chapter 5 index (entry 5.1) only shows the page. Two kinds of callers
// fill it; numbers are written as text with a point (rf::numText).
//
// 1. The Yagi designers Form170 (menu "1.   Προσαρμογη τυπου Γαμμα", also a
//    click on its driven-element label), Form170b ("1.  Προσαρμογη Γαμμα")
//    and Form171c ("Διπολο Γ"), in this order, all before showing:
//
//      control            what the caller writes
//      Text1.Text         its design frequency, MHz; then Text1 locked
//      Text2.Text         its element diameter, mm; then Text2 locked
//      Label27.Caption    its driven-element length in cm, formatted
//                         "####0.0 cm" (Form170) or "####0.00 cm" (Form170b,
//                         Form171c); then Label27 made visible
//      Command1           disabled
//      Command2           hidden
//
//      auto &gamma = rf::pages().get<Form162b>();
//      gamma.ui().Text1->setText(rf::numText(f));   // first touch loads it
//      gamma.ui().Text1->setLocked(true);
//      ... as the table says ...
//      gamma.show();
//
//    or in one call: Form162b::fromYagi(f, d, rf::fmt(length, "####0.0 cm")).
//
//    The page then computes at once from the caller's f and d (activation
//    presses the disabled Command1 all the same) and the A row shows the
//    caller's length in the yellow Label27, which lies exactly over the
//    page's own A (Label23) and stays above it through every later write.
//    The user can neither edit f and d, nor recompute, nor clear.
//
// 2. The quad page Form19_1 (menu "Προσρμογη Γ"): Text1 ← its frequency,
//    Text2 ← its conductor diameter, no lock, both buttons left as they are;
//    show; then, after showing: Label14 caption emptied, Label23 caption
//    emptied, Label27 made visible and its caption emptied, Label16 caption
//    set to "Διαμετρος στοιχειου d1(mm)=". Form162b::fromQuad(f, d) does
//    this. Its A row stays blank: a new computation writes A into Label23,
//    which the visible, empty Label27 keeps covered.
//
// What a caller may rely on:
//  - Closed page: the first write loads it; the start-up (14.2 MHz, 30 mm,
//    Label27 hidden, buttons usable, boxes editable) runs before the write.
//  - Open page: nothing is reset; what the caller does not write stays.
//  - The locks, the disabled and hidden buttons, the visible Label27 and the
//    relabelled captions last until the page is closed (exit item), also
//    when the index opens it again meanwhile; the next opening starts from
//    the design state.
//  - The page itself never writes or clears Label27.

#include "app/page.h"
#include "pages/matching_methods/matching_calc.h"
#include "pages/matching_methods/matching_page.h"

class Form162b final : public rf::UiPage<Form162b> {
public:
    Form162b() : UiPage(QStringLiteral("Form162b")) {}

    // Text1 (f, MHz), Text2 (d1, mm), their captions Label15 and Label16,
    // "ΔΕΔΟΜΕΝΑ" (Label8) and the two buttons come from the shared table.
    struct Ui : matching_page::TableUi {
        rf::Label *Label9;                   // C
        rf::Label *Label10, *Label20, *Label11;   // B from, "εως", to
        rf::Label *Label23;                  // A
        rf::Label *Label27;                  // the caller's A over Label23
        rf::Label *Label17, *Label19, *Label18;   // d2 from, "εως", to
        rf::Label *Label24;                  // S
        rf::Label *Label28;                  // λ
        rf::Label *Label12, *Label13, *Label14, *Label21, *Label22, *Label29;   // row captions
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;   // drawing marks
    };

    // The Yagi designers' hand-off (1. above), then show. `length` is the
    // driven-element length already formatted with the caller's mask.
    static void fromYagi(double f, double d, const QString &length);
    // The quad page's hand-off (2. above), including the writes after show.
    static void fromQuad(double f, double d);

    // The values of the last press.
    double frequency() const { return f_; }
    double diameter() const { return d1_; }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnumonopoloItem_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0, d1_ = 0;
    double lambda_ = 0, A_ = 0;
    matching::RuleOfThumbRod rod_;
};
