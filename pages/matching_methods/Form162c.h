#pragma once
// Gamma match of the fishbone antenna's driven element: the exact gamma
// match of Form162 with the fishbone's element as the dipole. λ = 300 / f,
// and the dipole length A is the whole driven element in metres, 0.745 λ
// shortened for its thickness by the library's two shortening-factor
// curves. Enter moves on from box to box; activation recomputes and puts
// the focus in Text1.
//
// ---- Caller interface (the fishbone hand-off) -------------------------------
// The page has no index entry: the fishbone antenna page (Form3406, menu
// "Υπολογισμος Προσαρμογης Γ") fills it and shows it. It writes, in this
// order, all before showing, numbers as text with a point (rf::numText):
//
//   control          what the caller writes
//   Text1.Text       its frequency, MHz
//   Text2.Text       its element diameter, mm
//   Text5.Text       the driven element's input resistance, Ω
//   Text6.Text       the driven element's input reactance, Ω (used as written)
//   Label11.Caption  the driven element's half-length, m (plain number text)
//
//   auto &gamma = rf::pages().get<Form162c>();
//   gamma.ui().Text1->setText(rf::numText(f));   // first touch loads it
//   gamma.ui().Text2->setText(rf::numText(d));
//   gamma.ui().Text5->setText(rf::numText(R));
//   gamma.ui().Text6->setText(rf::numText(X));
//   gamma.ui().Label11->setCaption(rf::numText(halfLength));
//   gamma.show();
//
// or the same in one call: Form162c::fromFishbone(f, d, R, X, halfLength).
//
// What a caller may rely on:
//  - Closed page: the first write loads it, so the start-up (145 MHz, 8 mm,
//    6 mm, 100 mm, 30.44, −30.44, 50 Ω) runs first and the caller's values
//    replace those it writes; Text3, Text4 and Text7 keep 6, 100 and 50.
//  - Open page: nothing is reset; the boxes the caller does not write keep
//    the user's values.
//  - The caller locks nothing and leaves both buttons as they are.
//  - Showing the page activates it: the activation computes A from Text1
//    and Text2 and writes it into Label11 first, so the caller's half-length
//    is replaced at once by this page's whole element. Should that
//    computation fault (f or d1 of 0), the caller's text stays.

#include "pages/matching_methods/exact_gamma_page.h"

class Form162c final : public ExactGammaPage {
public:
    Form162c();

    // The fishbone hand-off in the order above, then load and show.
    static void fromFishbone(double f, double d, double R, double X, double halfLength);

    // The shortening factors and element length of the last press.
    const matching::FishboneElement &element() const { return element_; }

private:
    void Form_Load() override;
    void writeElementLength() override;

    matching::FishboneElement element_;
    double referenceRatio_ = 0;   // element diameter / length of the reference design
};
