/*
 * Rescales a published Yagi design to the user's frequency and mean element diameter.
 * computeDesign finds the table row by element count, scales each reference length through
 * ScalingFactor, converts the spacings and boom from wavelengths to centimetres, and adds a boom
 * lengthening read by straight-line interpolation from one of two seven-point curves. The table
 * and the count list are built once, on first use, and returned by reference, so the pointer that
 * referenceDesign returns stays valid for the rest of the run.
 */
#include "pages/yagi_nbs/yagi_nbs_calc.h"

#include "lib/module1.h"

#include <cmath>

namespace yagi_nbs {
namespace {

// Gives 1 + restCount values, e.g. repeated(0.2, 0.25, 4) gives the five spacings of the 6-element
// row.
std::vector<double> repeated(double first, double rest, int restCount)
{
    std::vector<double> v{first};
    v.insert(v.end(), restCount, rest);
    return v;
}

const std::array<ReferenceDesign, 8> &designs()
{
    // Each row holds N lengths and N − 1 spacings, which computeDesign reads by index. The
    // 2-element row's diameter of 0 makes diameterAt use 25.4 mm at the working wavelength.
    static const std::array<ReferenceDesign, 8> table = {{
        {2, "(ΒΕΛΤΙΣΤΟΠΟΙΗΜΕΝΗ)", 0, 0.22, 4.5, 49, {0.50033, 0.468}, {0.22}},
        {3, "(ΒΕΛΤΙΣΤΟΠΟΙΗΜΕΝΗ)", 0.002, 0.3, 7.4, 21, {0.508, 0.4826, 0.46228}, {0.1379, 0.144}},
        {4, "(ΒΕΛΤΙΣΤΟΠΟΙΗΜΕΝΗ)", 0.005, 0.65, 9.1, 30, {0.51, 0.47, 0.45, 0.44}, {0.2, 0.2, 0.25}},
        {5, "(κατα N.B.S)", 0.0085, 0.8, 9.2, 17, {0.482, 0.4788, 0.428, 0.424, 0.428}, repeated(0.2, 0.2, 3)},
        {6, "(κατα NBS)", 0.0085, 1.2, 10.2, 19, {0.482, 0.4788, 0.428, 0.42, 0.42, 0.428}, repeated(0.2, 0.25, 4)},
        {12, "(κατα N.B.S)", 0.0085, 2.2, 12.25, 26,
         {0.482, 0.47, 0.432, 0.415, 0.407, 0.398, 0.39, 0.39, 0.39, 0.39, 0.398, 0.407}, repeated(0.2, 0.2, 10)},
        {15, "(κατα N.B.S)", 0.0085, 4.2, 14.2, 25.5,
         {0.475, 0.47, 0.424, 0.424, 0.42, 0.407, 0.403, 0.398, 0.394, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39},
         repeated(0.2, 0.308, 13)},
        {17, "(κατα N.B.S)", 0.0085, 3.2, 13.4, 26,
         {0.482, 0.47, 0.428, 0.42, 0.407, 0.398, 0.394, 0.39, 0.386, 0.386, 0.386, 0.386, 0.386, 0.386, 0.386, 0.386,
          0.386},
         repeated(0.2, 0.2, 15)},
    }};
    return table;
}

// Seven measured points of a boom curve: boom diameter in wavelengths
// against the lengthening divided by the boom diameter.
struct BoomCurve {
    std::array<double, 7> x, y;
};

const BoomCurve kThrough{{0, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06}, {0, 0.21, 0.39, 0.54, 0.64, 0.73, 0.81}};
const BoomCurve kOnTop{{0.005, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06}, {0, 0.07, 0.19, 0.27, 0.325, 0.37, 0.41}};

double boomFactor(const BoomCurve &c, double f, double D)
{
    // Example: f = 144 MHz and D = 20 mm give λ ≈ 2.082 m and t ≈ 0.0096, which falls in the
    // kThrough segment [0, 0.01), giving 0.21 × 0.0096 / 0.01 ≈ 0.202.
    const double lamda = 299.8 / f;
    const double t = (D / 1000) / lamda;
    if (t >= c.x[6])
        return c.y[6];   // the measurements end there; no extrapolation
    // The segments are half-open, so a t that lies exactly on a point gets that point's ordinate.
    for (int i = 1; i < 7; ++i)
        if (c.x[i - 1] <= t && t < c.x[i])
            return c.y[i - 1] + (t - c.x[i - 1]) * (c.y[i] - c.y[i - 1]) / (c.x[i] - c.x[i - 1]);
    // For kOnTop this covers any t below 0.005. For kThrough it covers only a negative t.
    return 0;            // below the first point
}

// With r the diameter in wavelengths, this is x = log10(2λ/d).
double logTwoOver(double r) { return std::log(2 / r) / std::log(10.0); }
double omega(double x) { return 430.8 * x - 339; }
double halfWave(double x) { return 0.5 - (3.19 * x + 33.25 - 0.35 * x * x) / (861.6 * x - 678); }

} // namespace

double ReferenceDesign::diameterAt(double lamda) const
{
    return referenceDiameter > 0 ? referenceDiameter : 0.0254 / lamda;
}

const ReferenceDesign *referenceDesign(int n)
{
    for (const ReferenceDesign &d : designs())
        if (d.count == n)
            return &d;
    return nullptr;
}

const std::array<int, 8> &designCounts()
{
    static const std::array<int, 8> counts = {2, 3, 4, 5, 6, 12, 15, 17};
    return counts;
}

double ScalingFactor(double a, double b, double c)
{
    const double xa = logTwoOver(a);
    const double xb = logTwoOver(b);
    // When c equals the reference's own half-wave length L0(xa), k is 1 and the result is plain
    // L0(xb).
    const double k = 1 - (1 - halfWave(xa) / c) * omega(xa) / omega(xb);
    return halfWave(xb) / k;
}

double SyntelestisBoomasA(double f, double D) { return boomFactor(kThrough, f, D); }
double SyntelestisBoomasB(double f, double D) { return boomFactor(kOnTop, f, D); }

Design computeDesign(const DesignInputs &in)
{
    // count must be one of the eight design counts, since the result of the lookup is dereferenced
    // directly.
    const ReferenceDesign &ref = *referenceDesign(in.count);
    Design d;
    d.Lamda = 299.8 / in.f;
    d.Dmean = (in.dmax + in.dmin) / 2;
    d.DLamdaNew = d.Dmean / 1000 / d.Lamda;

    switch (in.mounting) {
    // The caller passes in the previous correction, so leaving the mounting unchosen keeps the
    // boom correction as it was.
    case Mounting::None: d.BoomCorrection = in.previousBoomCorrection; break;
    case Mounting::Insulated: d.BoomCorrection = 0; break;
    // The factor is per boom diameter: × D/10 gives centimetres.
    case Mounting::Through: d.BoomCorrection = SyntelestisBoomasA(in.f, in.dboom) * in.dboom / 10; break;
    case Mounting::OnTopOrRings: d.BoomCorrection = SyntelestisBoomasB(in.f, in.dboom) * in.dboom / 10; break;
    }

    d.caption = QString::fromUtf8(ref.caption);
    d.DLamdaRef = ref.diameterAt(d.Lamda);
    // The design's boom plus two element diameters (Dmean in mm, /10 in cm),
    // so that the end elements sit wholly on it.
    d.BoomLength = ref.boom * d.Lamda * 100 + 2 * d.Dmean / 10;
    d.ElementCount = ref.count;
    d.GainDbd = ref.gainDbd;
    d.InputResistance = ref.inputResistance;
    for (int i = 0; i < ref.count; ++i) {
        d.RefLength[i] = ref.lengths[i];
        // λ in metres × 100 gives centimetres. The boom and taper corrections are not added here:
        // shownLength applies them.
        d.ElementLength[i] = d.Lamda * ScalingFactor(d.DLamdaRef, d.DLamdaNew, d.RefLength[i]) * 100;
    }
    for (int j = 0; j < ref.count - 1; ++j)
        d.Spacing[j] = ref.spacings[j] * d.Lamda * 100;
    // Only stored here; every element's length is multiplied by it in shownLength.
    d.TaperCorrection = RatioCorrection(in.dmax, in.dmin);
    return d;
}

} // namespace yagi_nbs
