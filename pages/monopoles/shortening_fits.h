#pragma once
// The closed formulas fitted to tabulated shortening factors of a λ/2
// dipole against its slenderness, and the data range behind each. Pure
// functions of the ratio X: λ/d (both in mm) or λ/2d for the last one.
// X ≤ 0, and X = e^1.4 or e^0.429451 on the logarithmic fits, leave a
// formula undefined (an arithmetic fault); the pages refuse X ≤ 0 first.

namespace shortening {

// 0.981158 − 0.203231 / X^0.45, X = λ/d (data 20 … 20000).
double arrlFit(double x);
// 1 − 0.225706 / (ln X − 1.4), X = λ/d, dipole without end insulators
// (data 37 … 2000).
double noInsulatorFit(double x);
// 0.991 − 0.849 / X^0.45, X = λ/d, dipole held by end insulators
// (data 37 … 2000).
double insulatorFit(double x);
// 1 − 0.225706 / (ln X − 0.429451), X = λ/2d (no data range).
double halfRatioFit(double x);

// A formula with the range of its data: X outside low … high (ends
// included in the range) is shown with a warning; ranged = false for a
// formula without one.
struct Fit {
    double (*k)(double x);
    double low, high;
    bool ranged;

    bool outside(double x) const { return ranged && (x < low || x > high); }
};

inline constexpr Fit kArrlFit{arrlFit, 20, 20000, true};
inline constexpr Fit kNoInsulatorFit{noInsulatorFit, 37, 2000, true};
inline constexpr Fit kInsulatorFit{insulatorFit, 37, 2000, true};
inline constexpr Fit kHalfRatioFit{halfRatioFit, 0, 0, false};

} // namespace shortening
