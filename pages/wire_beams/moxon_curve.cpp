/*
 * The table and interpolation behind the Moxon dimensions. valueOf picks one column of a row,
 * lookup walks the grid for the pair of rows around r and interpolates between them, and
 * MoxonDimension chooses between the interpolated value × λ and the off-curve scaling by the
 * dipole shortening factors. slenderness and the four short wrappers compute the same r that
 * MoxonDimension works out inline.
 */
#include "pages/wire_beams/moxon_curve.h"

#include "lib/module1.h"

#include <cstddef>

namespace moxon {

const std::array<CurveRow, 21> kCurve{{
    {100, 0.3553, 0.0404, 0.0232, 0.0697},
    {111, 0.3556, 0.0409, 0.0228, 0.0697},
    {125, 0.3559, 0.0415, 0.0222, 0.0696},
    {142, 0.3562, 0.0422, 0.0217, 0.0696},
    {166, 0.3566, 0.0429, 0.0210, 0.0695},
    {200, 0.3571, 0.0437, 0.0202, 0.0694},
    {250, 0.3576, 0.0447, 0.0193, 0.0693},
    {333, 0.3583, 0.0460, 0.0182, 0.0692},
    {500, 0.3592, 0.0476, 0.0167, 0.0690},
    {1000, 0.3606, 0.0500, 0.0145, 0.0687},
    {1111, 0.3608, 0.0504, 0.0142, 0.0687},
    {1250, 0.3610, 0.0507, 0.0138, 0.0686},
    {1428, 0.3613, 0.0511, 0.0135, 0.0686},
    {1666, 0.3615, 0.0516, 0.0130, 0.0685},
    {2000, 0.3619, 0.0521, 0.0126, 0.0684},
    {2500, 0.3622, 0.0527, 0.0120, 0.0683},
    {3333, 0.3627, 0.0534, 0.0114, 0.0682},
    {5000, 0.3627, 0.0534, 0.0114, 0.0682},
    {10000, 0.3642, 0.0554, 0.0094, 0.0677},
    {100000, 0.3660, 0.0565, 0.0078, 0.0667},
    {1000000, 0.3662, 0.0532, 0.0099, 0.0657},
}};

double valueOf(const CurveRow &row, Column column)
{
    switch (column) {
    case Column::A: return row.a;
    case Column::B: return row.b;
    case Column::C: return row.c;
    case Column::D: return row.d;
    }
    // Reached only when column holds a value outside the four enumerators.
    return row.a;
}

// The wavelength, then the slenderness, in this order: the rule tests the
// very r the lookup reads.
double slenderness(double f, double d)
{
    const double lambda = 300 / f;
    return 1000 * lambda / d;
}

double lookup(Column column, double r)
{
    for (std::size_t i = 0; i + 1 < kCurve.size(); ++i) {
        const CurveRow &a = kCurve[i], &b = kCurve[i + 1];
        // Each interval is half-open, so a grid r takes its own row's value. For example, r = 150
        // lies between 142 and 166 and gives A/λ = 0.3562 + 8 × 0.0004 / 24 ≈ 0.35633.
        if (a.r <= r && r < b.r) {
            const double ya = valueOf(a, column), yb = valueOf(b, column);
            return ya + (r - a.r) * (yb - ya) / (b.r - a.r);
        }
    }
    // The last grid point (and, unasked for, anything off the curve).
    return valueOf(r < kCurve.front().r ? kCurve.front() : kCurve.back(), column);
}

double ma(double f, double d) { return lookup(Column::A, slenderness(f, d)); }
double mB(double f, double d) { return lookup(Column::B, slenderness(f, d)); }
double mc(double f, double d) { return lookup(Column::C, slenderness(f, d)); }
double md(double f, double d) { return lookup(Column::D, slenderness(f, d)); }

double Sb(double f, double d) { return HalfWaveShorteningFactor(f, d); }

double MoxonDimension(Column column, double f, double d)
{
    const double lambda = 300 / f;
    const double r = 1000 * lambda / d;
    // Both bounds are inclusive, so r = 10⁶ passes this test, finds no interval in lookup, and
    // gets the last row from its fallback.
    if (100 <= r && r <= 1000000)
        return lookup(column, r) * lambda;
    // With d = 10 the two factors cancel, leaving just the first row × λ.
    return valueOf(kCurve.front(), column) * lambda * Sb(f, d) / Sb(f, 10);
}

} // namespace moxon
