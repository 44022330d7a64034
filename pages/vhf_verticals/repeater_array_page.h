#pragma once
// What the two repeater arrays of four stacked dipoles share (Form159a with
// its tilted lobe, Form159b of folded dipoles): the checks of the frequency
// and of the cables' velocity factor, the lengths of the coaxial harness
// (a 3/4 λ line to each dipole, two 5/4 λ lines to the central T), and the
// harness picture that opens the line-matching page Form492. Window, input
// boxes, buttons and values come from simple_vertical_page.h.

#include "app/page.h"

#include <QString>

namespace repeater_arrays {

// f > 0, then 0 < VF < 1, each with its message; false at the first refusal.
bool frequencyAndVfOk(double f, double vf);

// The harness lines for the wavelength λ (in the unit of the result) and
// the cables' velocity factor.
struct Harness {
    double dipoleLine;   // 0.75 · λ · VF, one per dipole
    double centreLine;   // 1.25 · λ · VF, from each pair's T to the central T
};
Harness harness(double lambda, double vf);

// The harness drawing `Image1`: a pointing hand, and a click opens Form492
// without writing into it, whatever the inputs hold.
rf::Image *harnessPicture(rf::Form &f, const QString &picture, double x, double y, double w, double h);

} // namespace repeater_arrays
