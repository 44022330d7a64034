#pragma once
// 5.8  Delta match of a half-wave dipole or a Yagi's driven element fed
// from a 50 Ω line through a 4:1 balun made of a U-shaped coax loop: from
// the frequency, the element diameter and the balun coax's velocity factor,
// the resonant element length, the spacing of the two tap points, the
// length of each delta rod and the coax length of the U loop, all in cm.
// Tap spacing and rod length are fixed fractions of λ for three bands.
//
// The frequency lives in the library's shared Freq: the start-up sets it to
// 144.3, every press writes the typed frequency into it before any check.
//
// ---- Caller interface (the Yagi hand-off) ------------------------------------
// The chapter 5 index (entry 5.8) only shows the page. The Yagi designers
// Form170 and Form170b (menu mnuDeltaItem) write, in this order, all before
// showing; numbers as text with a point (rf::numText):
//
//   control            what the caller writes
//   Text1.Text         its own frequency, MHz; then Text1 locked
//   Text2.Text         its mean element diameter (dmax + dmin)/2, mm; then
//                      Text2 locked
//   Label15.Caption    its driven-element length in cm, "####0.0 cm"; then
//                      Label15 made visible
//   Command2           hidden
//
//   auto &delta = rf::pages().get<Form164>();
//   delta.ui().Text1->setText(rf::numText(f));   // first touch loads it
//   delta.ui().Text1->setLocked(true);
//   ... as the table says ...
//   delta.show();
//
// or in one call: Form164::fromYagi(f, dMean, drivenLength).
//
// What a caller may rely on:
//  - Closed page: the first write loads it; the start-up (Freq = 144.3,
//    10 mm, 0.66) runs first. Open page: the velocity factor keeps the
//    user's value.
//  - Showing the page activates it: it computes from the handed frequency
//    and diameter; the yellow Label15 lies exactly over the page's own
//    element length (Label1) and stays above it. The user can still change
//    the velocity factor and recompute.
//  - The locks, the visible Label15 and the hidden Command2 last until the
//    page is closed; the next opening starts from the design state.

#include "app/page.h"

class Form164 final : public rf::UiPage<Form164> {
public:
    Form164() : UiPage(QStringLiteral("Form164")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3;
        rf::TextBox *Text1, *Text2, *Text3;      // f, d, vf
        rf::Label *Label1;                       // element length
        rf::Label *Label2, *Label3, *Label4;     // tap spacing, centre to each tap
        rf::Label *Label9;                       // each delta rod
        rf::Label *Label7;                       // U-loop coax length
        rf::Label *Label5, *Label6, *Label12;    // captions of vf, U loop, rods
        rf::Label *Label8, *Label13, *Label14;   // "Ζο=50Ω", "2.5 mm^2" twice
        rf::Label *Label15;                      // the caller's length over Label1
        rf::CommandButton *Command1, *Command2;
    };

    // The Yagi hand-off above, then show; the length in cm.
    static void fromYagi(double f, double d, double drivenLength);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values (the frequency lives in Freq).
    double d_ = 0, vf_ = 0, lambda_ = 0;
    double element_ = 0, tap_ = 0, rod_ = 0, loop_ = 0;   // cm
};
