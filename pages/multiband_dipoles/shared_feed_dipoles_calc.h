#pragma once
// Formulas of the multiband dipoles on one feed: two inductively coupled
// dipoles (Form111) and several dipoles in parallel (Form115). Pure
// functions; f in MHz, d in mm, lengths in m, the spacing in mm.

namespace shared_feed {

// The two coupled dipoles' lengths, half a wavelength each shortened by the
// slenderness factor K = 0.976 − 0.364 / x^0.45 with x = λ·1000 / d.
struct CoupledLengths {
    double lambda1, lambda2;   // 300 / f1 and 300 / f2, m
    double K1, K2;
    double L1, L2;             // (150 / f)·K, m
};
CoupledLengths coupledLengths(double f1, double f2, double d);

// The spacing S (mm) between the fed dipole and the coupled one:
// A·B·C·λ2mm with A = (Z0 + 35.5)/109, B = (d / (4·λ2mm))^0.54 and
// C = 1 + e^−((f2/f1 − 1.1)·11.3 + 0.1), λ2mm = 300 000 / f2.
double coupledSpacing(double f1, double f2, double d, double z0);

// The length end to end of one dipole of the parallel set: 142.5 / f.
double parallelDipoleLength(double f);

} // namespace shared_feed
