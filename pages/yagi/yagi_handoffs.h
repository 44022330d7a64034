#pragma once
// The Yagi designers' hand-offs of their design to the matching pages and
// the stacking page: one function per target page. The main Yagi designer
// (Form170b, menus "Προσαρμογες" and "Κεραιες σε φαση") calls all nine; the
// long-Yagi page (Form171c) calls gamma, foldedDipole and stacking, whose
// writes are the same for both designers.
//
// Each function runs the whole hand-off:
//   1. its first write touches the target: a closed target is loaded then
//      and its own start-up runs before any write; an open target keeps
//      every control that the hand-off does not write;
//   2. the writes listed below, in that order (number text = rf::numText,
//      plain text with a point; masks through rf::fmt);
//   3. the target is shown; its activation computes once from what was
//      written (the gamma and omega pages also through the results button
//      that step 2 has just disabled: that is the targets' own behaviour).
// Locks, shown labels and disabled or hidden buttons last until the target
// is closed. Nothing comes back to the caller and the caller's page is not
// touched.
//
// The arguments are the caller's values of its last computation that passed
// its checks (never its boxes, never the shared Freq, which the start-ups of
// the beta, line-section and delta pages overwrite at the first touch):
//   f             design frequency, MHz
//   d             element diameter (the mean of a tapered element), mm
//   drivenLength  driven-element length L(DE) as the designer shows it, cm
//                 (mounting correction and taper factor included)
//   R             feed resistance of the design, Ω
//   boom          boom length B, cm
//   boomDiameter  boom diameter or side of a square boom, mm
//   correction    the mounting correction c included in drivenLength, cm
//   phiE, phiH    the -3 dB beamwidths, degrees
//
// Writes, target by target:
//   gamma        Form162b  Text1 ← f, locked; Text2 ← d, locked;
//                          Label27 ← L "####0.00 cm", shown;
//                          Command1 disabled; Command2 hidden
//   omega        Form166b  Text1 ← f, locked; Text2 ← d, locked;
//                          Label31 ← L "####0.0 cm", shown;
//                          Command1 disabled; Command2 hidden
//   beta         Form163   Text1 ← f, locked; Text4 ← d, locked; Text5 ← R;
//                          Label9 ← L, Label10 and Label11 ← L × 0.5, all
//                          "####0.0 cm", shown; Command2 hidden
//   hairpin      Form165   Text1 ← f, locked; Text2 ← d, locked; Text5 ← R;
//                          Label20 ← L × 0.978 "####0.0 cm", shown;
//                          Command2 hidden
//   clemens      Form168   Text1 ← f, locked; Text2 ← d, locked;
//                          Label15 ← L, Label16 ← 0.2/0.95 × L,
//                          Label17 ← 0.2/0.95 × L + 5, Label18 ← 0.039/0.95 × L,
//                          all "####0.0 cm", shown; Command1, Command2 hidden
//   lineSection  Form167   Text1 ← f (not locked); Label32 ← B, number text
//   delta        Form164   Text1 ← f, locked; Text2 ← d, locked;
//                          Label15 ← L "####0.0 cm", shown; Command2 hidden
//   foldedDipole Form169   Label2 ← 2 × dboom, Label6 ← dboom,
//                          Label5 and Label7 ← dboom / 2, all "####0.0 mm";
//                          Text1 ← f, locked; Label3 ← d "####0.00 mm";
//                          Label1 ← (L − c) × 10 "####0.0 mm" (the element
//                          without the mounting correction, also for a
//                          tapered element)
//   stacking     Form3405  Text1 ← f; Text3 ← φE, Text4 ← φH, "####0.0"
//
// The reference-design page Form170 hands its own (different) gamma and beta
// values straight to those pages; its other five hand-offs are these.

namespace yagi_handoffs {

void gamma(double f, double d, double drivenLength);
void omega(double f, double d, double drivenLength);
void beta(double f, double d, double R, double drivenLength);
void hairpin(double f, double d, double R, double drivenLength);
void clemens(double f, double d, double drivenLength);
void lineSection(double f, double boom);
void delta(double f, double d, double drivenLength);
void foldedDipole(double f, double boomDiameter, double d, double drivenLength, double correction);
void stacking(double f, double phiE, double phiH);

} // namespace yagi_handoffs
