#pragma once
// Hairpin match of a Yagi's driven element (the hairpin page of a plain
// dipole is Form165b): λ = 300/f, L and M with two decimals, Xδ in Label29,
// the element 0.978 of its resonant length. Enter in its boxes does
// nothing; activation recomputes and puts the focus in Text1.
//
// ---- Caller interface (the Yagi hand-off) ------------------------------------
// No index entry opens the page: the Yagi designers Form170 and Form170b
// (menu mnuHairpinItem) fill it and show it. They write, in this order, all
// before showing; numbers as text with a point (rf::numText):
//
//   control            what the caller writes
//   Text1.Text         its design frequency, MHz; then Text1 locked
//   Text2.Text         its mean element diameter (dmax + dmin)/2, mm; then
//                      Text2 locked
//   Text5.Text         the input resistance of its reference design's driven
//                      element, Ω (stays editable)
//   Label20.Caption    its driven-element length × 0.978 in cm, formatted
//                      "####0.0 cm"; then Label20 made visible
//   Command2           hidden (Command1 stays enabled)
//
//   auto &hairpin = rf::pages().get<Form165>();
//   hairpin.ui().Text1->setText(rf::numText(f));   // first touch loads it
//   hairpin.ui().Text1->setLocked(true);
//   ... as the table says ...
//   hairpin.show();
//
// or in one call: Form165::fromYagi(f, dMean, R, drivenLength), which
// applies the factor 0.978 itself.
//
// What a caller may rely on:
//  - Closed page: the first write loads it; the start-up (29.3 MHz, 10 mm,
//    3 mm, 50 mm, 20 Ω, 50 Ω) runs first, and Text3, Text4 and Text6 keep
//    3, 50 and 50; on an open page they keep the user's values.
//  - Showing the page activates it: the results are computed at once from
//    the handed values; the A row shows the caller's value in the yellow
//    Label20, which lies exactly over the page's own A (Label11) and stays
//    above it. The user may change d2, S, Rδ and Z0 and press Command1.
//  - The locks, the visible Label20 and the hidden Command2 last until the
//    page is closed (exit item); the next opening starts from the design
//    state.
//  - Every computation stores the hairpin's inductance in the library's
//    CoilL (µH).

#include "pages/matching_methods/hairpin_page.h"

class Form165 final : public HairpinPage {
public:
    Form165();

    // The Yagi hand-off above, then show; the driven length in cm.
    static void fromYagi(double f, double d, double R, double drivenLength);

private:
    void Form_Load() override;
    bool resistanceOk(double R, double Z0) override;
    void addHelp() override;
};
