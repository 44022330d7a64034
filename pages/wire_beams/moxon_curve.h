#pragma once
// The Moxon rectangle's dimension curve: the width A, the driven element's
// tails B, the gap C and the reflector's tails D, each per wavelength, read
// against the slenderness r = λ/d (both in mm), and the rule that turns a
// curve value into metres also off the curve. Pure functions of the
// frequency f (MHz) and the conductor diameter d (mm); the callers have made
// sure that both are above 0. Used by the two- and four-element Moxon pages.

#include <array>

namespace moxon {

// A column of the curve: A/λ, B/λ, C/λ or D/λ.
enum class Column { A, B, C, D };

// The 21 grid points of r and the four columns at each, as published (the
// rows at 3333 and 5000 are equal; the last row turns back in B and C).
struct CurveRow {
    double r, a, b, c, d;
};
extern const std::array<CurveRow, 21> kCurve;

// The column's value at r = 1000·(300/f)/d, on the straight line between
// the grid points around it; r = 10⁶ gives the last row. For r inside
// 100 … 10⁶ only.
double ma(double f, double d);
double mB(double f, double d);
double mc(double f, double d);
double md(double f, double d);

// Shortening factor of a half-wave element of diameter d at f: the dipole
// curve where (λ/2)/d lies in 10 … 10⁷, else 2·(resonant half-wave length)/λ
// (the library's HalfWaveShorteningFactor, which Form3 uses too).
double Sb(double f, double d);

// The dimension in m: on the curve (100 ≤ r ≤ 10⁶) its value × λ; off it,
// at either end, the first row × λ × Sb(f, d) / Sb(f, 10).
double MoxonDimension(Column column, double f, double d);

} // namespace moxon
