#pragma once
// 1.4.6  Stacking identical Yagi antennas: two antennas one above the other
// (vertical stacking, distance dH), side by side (horizontal stacking,
// distance dE) or four in a 2 × 2 arrangement, all fed in phase. From the
// frequency and the two -3 dB beamwidths of one antenna the page gives the
// stacking distances by one of two rules, the gain of two and of four
// antennas over one, and the lengths of the quarter-wave lines of the two
// phasing harnesses:
//
//   λ   = 300 / f                                   m, f in MHz
//   L75 = λ/4 · Vf1   two 75 Ω lines join two antennas (50 Ω each)
//   L50 = λ/4 · Vf2   two 50 Ω lines join the two pairs of the four-antenna
//                     harness (each pair fed by two equal 50 Ω cables)
//   52/φ rule  (Option2): dE = 52/φE · λ,            dH = 52/φH · λ
//   DL6WU rule (Option1): dE = λ / (2·sin(φE/2)),    dH = λ / (2·sin(φH/2))
//
// The sine rule puts the first null of the pair's array factor on the
// single antenna's -3 dB direction; it only holds for a lobe narrower than
// a half circle, so both beamwidths must lie in (0°, 180°) under either rule.
//
// The drawing is static; the value labels stand at their places in it.
//
// ---- Caller interface (the stacking hand-off) --------------------------------
// The chapter 1.4 index (entry 1.4.6) and the report-style Yagi page open the
// page without values. The main Yagi designer (Form170b) and the long-Yagi
// page (Form171c) fill it from their stacking menu: they write exactly three
// boxes, in this order, then show the page. Nothing else is written.
//
//   control      what the caller writes
//   Text1.Text   its frequency in MHz, number text with a point (rf::numText)
//   Text3.Text   φE, the -3 dB beamwidth in the plane of the elements,
//                degrees, formatted "####0.0"
//   Text4.Text   φH, the -3 dB beamwidth in the plane across the elements,
//                degrees, formatted "####0.0"
//
//   auto &stack = rf::pages().get<Form3405>();
//   stack.ui().Text1->setText(rf::numText(f));                            // first touch loads it
//   stack.ui().Text3->setText(rf::fmt(phiE, QStringLiteral("####0.0")));
//   stack.ui().Text4->setText(rf::fmt(phiH, QStringLiteral("####0.0")));
//   stack.show();
//
// or in one call: Form3405::fromYagi(f, phiE, phiH).
//
// What a caller may rely on:
//  - Closed page: the first write loads it. Its start-up runs first: the
//    boxes get f 2450, φE 28, φH 23, Vf1 = Vf2 = 0.66 and the 52/φ rule is
//    selected (which computes once with these); then the written texts
//    replace the frequency and the two beamwidths.
//  - Open page: only the three boxes change; the selected rule and the
//    velocity factors keep the user's values.
//  - Showing the page activates it: it computes at once with the selected
//    rule and the boxes as they stand, then the cursor goes to Text1. A
//    refused input (a value ≤ 0, a beamwidth ≥ 180°) shows its message
//    once, over the page, and leaves the results as they were. The
//    designers hand on beamwidths of at most 103.2°, which always pass.
//  - The page returns nothing to its caller.

#include "app/page.h"

class Form3405 final : public rf::UiPage<Form3405> {
public:
    Form3405() : UiPage(QStringLiteral("Form3405")) {}

    struct Ui {
        // ---- the inputs ----
        rf::Frame *Frame1;          // "Συχνοτητα  f (MHZ)="
        rf::TextBox *Text1;         // f, MHz
        rf::Frame *Frame3;          // "Γωνια φΕ(μοιρες)"
        rf::TextBox *Text3;         // φE, degrees
        rf::Frame *Frame4;          // "Γωνια φΗ (μοιρες)"
        rf::TextBox *Text4;         // φH, degrees
        rf::Frame *Frame2;          // "2 Καλωδια λ/4": the 75 Ω lines
        rf::Label *Label7, *Label8; // "Ζο=75Ω", "Vf1="
        rf::TextBox *Text2;         // Vf1
        rf::Frame *Frame5;          // "2 Καλωδια λ/4": the 50 Ω lines
        rf::Label *Label21, *Label22; // "Zo=50Ω", "Vf2="
        rf::TextBox *Text5;         // Vf2
        // ---- the rule ----
        rf::Frame *Frame12;         // "Υπολογισμος κατα :"
        rf::OptionButton *Option1;  // DL6WU rule
        rf::OptionButton *Option2;  // 52/φ rule
        rf::Label *Label30;         // note on the choice of rule
        // ---- the results ----
        rf::Frame *Frame11;         // "Μηκος κυματος λ(m) ="
        rf::Label *Label31;         // λ
        rf::Label *Label1;          // dH, vertical stacking
        rf::Label *Label2;          // dE, horizontal stacking
        rf::Label *Label14;         // dE, 2 × 2
        rf::Label *Label25;         // dH, 2 × 2
        rf::Label *Label3, *Label4; // L75, the two lines of the two-antenna harness
        rf::Label *Label16, *Label17; // L50, the two lines of the four-antenna harness
        rf::Frame *Frame7;          // "Aπολαβη  2 κεραιων ="
        rf::Label *Label6;          // gain of two antennas over one
        rf::Frame *Frame8;          // "Aπολαβη  4 κεραιων="
        rf::Label *Label20;         // gain of four antennas over one
        rf::CommandButton *Command1; // "ΥΠΟΛΟΓΙΣΜΟΣ"
        rf::CommandButton *Command2; // "ΚΑΘΑΡΙΣΜΟΣ"
        // ---- the drawing: four areas ----
        rf::Label *Label11;         // 1) vertical stacking
        rf::Image *Image1;
        rf::Label *Label12;         // 2) horizontal stacking
        rf::Image *Image2;
        rf::Label *Label26;         // 3) 2 × 2 with the four-antenna harness
        rf::Image *Image3;
        rf::Frame *Frame6;          // "4 Ισα καλωδια"
        rf::Label *Label13;         // "Ζο=50Ω"
        rf::Label *Label28;         // 4) one antenna and its two beamwidths
        rf::Image *Image4;
    };

    // The stacking hand-off above: writes f, φE and φH as the designers do,
    // then shows the page.
    static void fromYagi(double f, double phiE, double phiH);

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Option1_Click() { ui_.Command1->click(); }
    void Option2_Click() { ui_.Command1->click(); }

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; every load sets the first five again.
    double f = 0;               // MHz
    double phiE = 0, phiH = 0;  // degrees
    double Vf1 = 0, Vf2 = 0;    // velocity factors of the 75 Ω and 50 Ω lines
    double lambda = 0;          // m
    double k = 0;               // degrees to radians
    double L75 = 0, L50 = 0;    // m
    double dE = 0, dH = 0;      // m
};
