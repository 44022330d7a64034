#pragma once
// The driven element of a Yagi built as a folded dipole round the metal
// boom, fed from a 50 Ω line through a 4:1 balun of a U-shaped coax loop.
// The page computes one number, the coax length of the U loop (half a
// wavelength in the cable, λ = 29980/f cm); the folded dipole's dimensions
// in the drawing are written by the calling Yagi page.
//
// A reduced page: its only menu is the command "Εκτυπωση" on the menu bar,
// it has no clear button and no contents popup, it is closed with the
// window's own close button, Enter moves on in Text2 only, and activation
// recomputes without moving the focus. The frequency is the page's own.
//
// ---- Caller interface (the folded-dipole hand-off) ---------------------------
// No index entry opens the page. The Yagi designer Form170b ("8.  Προσαρμογη
// αναδιπλωμενου Διπολου") and the long-Yagi page Form171c ("Αναδιπλωμενο
// διπολο"), both menu mnuFoldedItem, write in this order, then show:
//
//   control            what the caller writes
//   Label2.Caption     twice its boom diameter, mm, "####0.0 mm" (the first
//                      touch: it loads a closed page)
//   Label6.Caption     its boom diameter, mm, "####0.0 mm"
//   Label5.Caption     half its boom diameter, mm, "####0.0 mm"
//   Label7.Caption     the same half, "####0.0 mm"
//   Text1.Text         its frequency, MHz, as number text; then Text1 locked
//   Label3.Caption     its element diameter, mm, "####0.00 mm" (Form170b
//                      the mean of its largest and smallest, Form171c its own)
//   Label1.Caption     (its driven-element length − its boom correction, cm)
//                      × 10, mm, "####0.0 mm"
//
//   auto &folded = rf::pages().get<Form169>();
//   folded.ui().Label2->setCaption(rf::fmt(2 * boom, "####0.0 mm"));   // first touch loads it
//   ... as the table says ...
//   folded.show();
//
// or in one call: Form169::fromYagi(f, boom, d, drivenLength, boomCorrection).
//
// What a caller may rely on:
//  - Closed page: the first write loads it; the start-up (vf "0.66") runs
//    before it. Open page: the user's velocity factor stays.
//  - Nothing is hidden or disabled; the user may change the velocity factor
//    and recompute. Showing the page activates it and computes the U loop
//    from the handed frequency.
//  - The dimension labels show the last hand-off's values; the page never
//    writes them. The lock on Text1 lasts until the page is closed; every
//    hand-off locks it again.

#include "app/page.h"

class Form169 final : public rf::UiPage<Form169> {
public:
    Form169() : UiPage(QStringLiteral("Form169")) {}

    struct Ui {
        rf::Frame *Frame2, *Frame3;                   // frequency, balun
        rf::TextBox *Text1, *Text2;                   // f (MHz), vf
        rf::Label *Label9, *Label10;                  // "Vf=", "Μηκος U="
        rf::Label *Label11;                           // U-loop length
        rf::Label *Label1, *Label2, *Label3;          // overall length, conductor distance, conductor diameter
        rf::Label *Label5, *Label6, *Label7;          // gap, boom, gap
        rf::Label *Label4, *Label8;                   // "Δοκος", "50Ω"
        rf::CommandButton *Command1;
    };

    // The folded-dipole hand-off above, then show. Boom and element diameter
    // in mm, driven length and boom correction in cm.
    static void fromYagi(double f, double boom, double d, double drivenLength, double boomCorrection);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0, vf_ = 0, lambda_ = 0, loop_ = 0;   // MHz, -, cm, cm
};
