#pragma once
// 5.7  Clemens coaxial match of a Yagi's driven element: a length of RG-8/C
// or RG-213 is tied to the element along the path A–B–Γ–Δ between two
// connection points, with a stretch of its inner conductor bared of the
// braid, and the feed coax comes up to it from below. From the frequency and
// the element diameter: the resonant element length, the distance of the
// connection points, the coax length A–B–Γ–Δ and the bared length, in cm.
// The frequency is the page's own; the shared Freq is not touched.
//
// ---- Caller interface (the Yagi hand-off) ------------------------------------
// The chapter 5 index (entry 5.7) only shows the page. The Yagi designers
// Form170 and Form170b (menu mnuClemensItem) write, in this order, all
// before showing; numbers as text with a point (rf::numText); Ld is their
// driven-element length in cm, each label formatted "####0.0 cm":
//
//   control            what the caller writes
//   Text1.Text         its own frequency, MHz; then Text1 locked
//   Text2.Text         its mean element diameter (dmax + dmin)/2, mm; then
//                      Text2 locked
//   Label15.Caption    Ld; shown (over the element length Label2)
//   Label16.Caption    Ld·0.2/0.95; shown (over the connection distance Label1)
//   Label17.Caption    Ld·0.2/0.95 + 5; shown (over the coax length Label8)
//   Label18.Caption    Ld·0.039/0.95; shown (over the bared length Label7)
//   Command1, Command2 hidden
//
//   auto &clemens = rf::pages().get<Form168>();
//   clemens.ui().Text1->setText(rf::numText(f));   // first touch loads it
//   clemens.ui().Text1->setLocked(true);
//   ... as the table says ...
//   clemens.show();
//
// or in one call: Form168::fromYagi(f, dMean, Ld), which takes the factors
// from the page's own formula (matching::clemens).
//
// What a caller may rely on:
//  - Closed page: the first write loads it; the start-up (145 MHz, 8 mm)
//    runs first.
//  - Showing the page activates it: it computes its own four lengths from
//    the handed frequency and diameter, underneath the caller's four yellow
//    labels, which stay above them. The user sees the caller's lengths and
//    can neither change the inputs nor recompute.
//  - The locks, the shown labels and the hidden buttons last until the page
//    is closed; the next opening starts from the design state.

#include "app/page.h"

class Form168 final : public rf::UiPage<Form168> {
public:
    Form168() : UiPage(QStringLiteral("Form168")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2;
        rf::TextBox *Text1, *Text2;                          // f, d
        rf::Label *Label2, *Label1, *Label8, *Label7;        // element, connection, coax, bared
        rf::Label *Label15, *Label16, *Label17, *Label18;    // the caller's lengths over them
        rf::Label *Label3, *Label4, *Label5, *Label6;        // "A", "B", "Γ", "Δ"
        rf::Label *Label9, *Label10, *Label11, *Label12;     // fixed captions
        rf::CommandButton *Command1, *Command2;
    };

    // The Yagi hand-off above, then show; Ld in cm.
    static void fromYagi(double f, double d, double drivenLength);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0, d_ = 0;
    double element_ = 0, connection_ = 0, coax_ = 0, bared_ = 0;   // cm
};
