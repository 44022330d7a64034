#pragma once
// The flat square spiral etched on a circuit board: N turns of a track p mm
// wide with a gap of q mm between neighbouring turns, outer side d mm.
// Lengths in mm, inductance in µH.
//
// The inductance is the empirical rule for a square printed spiral,
//   L = 0.00085 · d · N^(5/3),
// and with d = 2·N·(p + q) it becomes L = 0.0017 · (p + q) · N^(8/3), from
// which the gap and the turns are solved. None of these check their inputs:
// the pages check first, and an overflow comes back as an infinity that the
// pages' arithmetic guard catches.

namespace spiral_calc {

// d = 2 · N · (p + q)
double outerSide(double turns, double track, double gap);
// L = 0.00085 · d · N^(5/3)
double inductance(double outerSide, double turns);
// q = d / (2 · N) − p
double gap(double turns, double outerSide, double track);
// N = (L / ((p + q) · 0.0017))^(3/8); the turns keep their fraction.
double turns(double inductance, double track, double gap);

} // namespace spiral_calc
