#pragma once
// 5.6  Beta match of a Yagi's split driven element whose feed-point
// resistance Rk is below the line's Z0: two parallel tubes hang from the
// inner ends of the element halves and a shorting collar joins them, so that
// they form a shorted two-wire stub across the feed point. From f, the tube
// diameter and spacing, the element diameter, Rk and Z0 the page gives the
// stub's impedance, the collar's distance from the element, and the
// resonant length of the element and of each half.
//
// The frequency lives in the library's shared Freq: the start-up sets it to
// 14.2, every press writes the typed frequency into it before any check.
//
// ---- Caller interface (the Yagi hand-off) ------------------------------------
// The chapter 5 index (entry 5.6) only shows the page. The Yagi designers
// Form170 and Form170b (menu mnuBitaItem) write, in this order, all before
// showing; numbers as text with a point (rf::numText):
//
//   control            what the caller writes
//   Text1.Text         its own frequency, MHz; then Text1 locked
//   Text4.Text         its mean element diameter (dmax + dmin)/2, mm; then
//                      Text4 locked
//   Text5.Text         its driven element's resistance, Ω (stays editable)
//   Label9.Caption     its driven-element length in cm, "####0.0 cm"; shown
//   Label10.Caption    the half length, "####0.0 cm"; shown
//   Label11.Caption    the same half, "####0.0 cm"; shown
//                      (Form170 hands (ElementLength(2) + BoomCorrection) ×
//                      TaperCorrection × 0.978 and halves of factor 0.489;
//                      Form170b its driven length and 0.5 of it)
//   Command2           hidden
//
//   auto &beta = rf::pages().get<Form163>();
//   beta.ui().Text1->setText(rf::numText(f));   // first touch loads it
//   beta.ui().Text1->setLocked(true);
//   ... as the table says ...
//   beta.show();
//
// or in one call: Form163::fromYagi(f, dMean, R, length, half).
//
// What a caller may rely on:
//  - Closed page: the first write loads it; the start-up (Freq = 14.2,
//    10 mm, 100 mm, 30 mm, 20 Ω, 50 Ω) runs first. Open page: what the
//    caller does not write keeps its value.
//  - Showing the page activates it: it computes from the handed frequency,
//    diameter and resistance and the current tube diameter, spacing and Z0.
//    The orange Label9, Label10, Label11 lie exactly over the page's own
//    Label2, Label3, Label4 and stay above them through every later write.
//  - The user can still change Text2, Text3, Text5 and Text6 and recompute.
//  - The locks, the visible hand-off labels and the hidden Command2 last
//    until the page is closed; the next opening starts from the design state.

#include "app/page.h"

class Form163 final : public rf::UiPage<Form163> {
public:
    Form163() : UiPage(QStringLiteral("Form163")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;   // f, dt, S, d, Rk, Z0
        rf::Label *Label2, *Label3, *Label4;    // element length and its halves
        rf::Label *Label1;                      // collar distance
        rf::Label *Label6;                      // stub impedance Zs
        rf::Label *Label5;                      // "Κολαρο βραχυκυκλωματος"
        rf::Label *Label9, *Label10, *Label11;  // the caller's lengths over Label2 … Label4
        rf::CommandButton *Command1, *Command2;
    };

    // The Yagi hand-off above, then show; lengths in cm.
    static void fromYagi(double f, double d, double R, double length, double half);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values (the frequency lives in Freq).
    double dt_ = 0, S_ = 0, d_ = 0, Rk_ = 0, Z0_ = 0;
    double lambda_ = 0, Zs_ = 0, Xp_ = 0, l_ = 0, L_ = 0;
};
