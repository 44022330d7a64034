/*
 * Computes a Yagi design in centimetre units from the frequency, the element and boom diameters,
 * the element count and the mounting style. mainDesign runs six steps in a fixed order on one
 * MainDesign record. mainStart sets λ, mainCorrection derives the director formula and the boom
 * correction from it, mainReference copies the boom, gain and spacings of the chosen count,
 * mainLengths cuts all seventeen elements, and the two beamwidth steps follow from the gain and
 * the boom. The free functions are shared building blocks that hold no state of their own.
 */
#include "pages/yagi/dl6wu_calc.h"

#include "lib/module1.h"

#include <cmath>

namespace dl6wu {

// For example, f = 144 MHz gives 29980 / 144 = 208.19 cm.
double wavelengthCm(double f) { return kLightCm / f; }

double DirectorFormula::ratio(int k) const { return 0.51793 + A + B * std::exp(-0.075857 * k); }

DirectorFormula directorFormula(double q)
{
    return {-0.4327718 * std::pow(q, 0.2078146), 0.1793871 * std::pow(q, 0.1996231) + 0.0073443};
}

double cutLength(double ratio, double lambdaCm, double c, double taper) { return (ratio * lambdaCm + c) * taper; }

double fullCorrection(double dboomMm, double lambdaCm)
{
    const double boomCm = dboomMm / 10;
    const double x = boomCm / lambdaCm;
    double c0 = (12 * x * x + 0.15 * x) * lambdaCm;
    // Caps c0 at boomCm / 1.5, two thirds of the boom diameter. In the example, 2 / 0.5306 = 3.77,
    // so the value is kept.
    if (boomCm / c0 < 1.5)
        c0 = boomCm / 1.5;
    return c0;
}

double mountingCorrection(Mounting m, double dboomMm, double lambdaCm, double previous)
{
    switch (m) {
    case Mounting::Insulated:
        return 0;
    case Mounting::Half:
        return fullCorrection(dboomMm, lambdaCm) / 2;
    case Mounting::Full:
        return fullCorrection(dboomMm, lambdaCm);
    // No mounting chosen, so the caller's previous correction is returned unchanged.
    case Mounting::None:
        break;
    }
    return previous;
}

double beamwidthE(double gainDbd) { return 57.3 * std::sqrt(10.54 / std::pow(10, (gainDbd + 2.14) / 10)); }

double beamwidthH(double phiE, double boomWavelengths)
{
    // At b = 15 the divisor (15 − 3)·0.01 + 0.88 is exactly 1, so the switch to φE leaves no jump.
    if (boomWavelengths >= 15)
        return phiE;
    return phiE / ((boomWavelengths - 3) * 0.01 + 0.88);
}

const std::vector<ReferenceDesign> &referenceDesigns()
{
    auto same = [](int count, double s) { return std::vector<double>(count, s); };
    auto fifteen = [] {
        std::vector<double> s(14, 0.308);
        s[0] = 0.2;
        return s;
    };
    // The fifteen-element boom is 4.2 λ although its spacings add up to
    // 4.204 λ: the reference design gives it so.
    static const std::vector<ReferenceDesign> designs = {
        {2, 0.22, {0.22}, 4.5, 49},
        {3, 0.4, {0.2, 0.2}, 6.74, 22},
        {4, 0.7, {0.2, 0.25, 0.25}, 9.1, 20},
        {5, 0.8, same(4, 0.2), 9.2, 19},
        {6, 0.75, same(5, 0.15), 10.5, 18},
        {12, 2.2, same(11, 0.2), 12.25, 17},
        {15, 4.2, fifteen(), 14.2, 16},
        {17, 3.2, same(16, 0.2), 13.4, 15},
    };
    return designs;
}

const ReferenceDesign *referenceDesign(int n)
{
    for (const ReferenceDesign &r : referenceDesigns())
        if (r.n == n)
            return &r;
    return nullptr;
}

// d is the mean of dmax and dmin. The tolerance is 0.3 % of λ, times 10 to turn cm into mm; at 144
// MHz that gives 208.19 · 0.03 = 6.25 mm, and the band is 1.44 MHz.
MainDesign mainStart(const MainInputs &in, const MainDesign &previous)
{
    MainDesign r = previous;
    r.in = in;
    r.d = (in.dmax + in.dmin) / 2;
    r.lambda = wavelengthCm(in.f);
    r.band = in.f * 0.01;
    r.tolerance = r.lambda * 0.003 * 10;
    return r;
}

void mainCorrection(MainDesign &r)
{
    r.x = (r.in.dboom / 10) / r.lambda;
    r.q = (r.d * 0.1) / r.lambda;
    r.formula = directorFormula(r.q);
    r.c = mountingCorrection(r.in.mounting, r.in.dboom, r.lambda, r.c);
}

void mainReference(MainDesign &r)
{
    const ReferenceDesign *ref = referenceDesign(r.in.n);
    // A count with no reference design leaves the boom, gain, feed resistance and spacings exactly
    // as they were in the previous design.
    if (!ref)
        return;
    r.boom = r.lambda * ref->boomFactor;
    r.n = ref->n;
    r.gain = ref->gainDbd;
    r.feedResistance = ref->feedResistance;
    // Only the first n − 1 spacings are overwritten; the later entries keep their previous values.
    for (std::size_t j = 0; j < ref->spacings.size(); ++j)
        r.spacings[j] = r.lambda * ref->spacings[j];
}

void mainLengths(MainDesign &r)
{
    r.taper = RatioCorrection(r.in.dmax, r.in.dmin);
    const double ratio1 = r.formula.ratio(1);
    // The reflector and the driven element both scale director 1's ratio, so all three share the
    // same mounting correction and taper.
    r.lengths[0] = cutLength(kReflectorFactor * ratio1, r.lambda, r.c, r.taper);
    r.lengths[1] = cutLength(kDrivenFactor * ratio1, r.lambda, r.c, r.taper);
    // Director k goes to index k + 1. All seventeen lengths are computed whatever n is.
    for (int k = 1; k <= kElements - 2; ++k)
        r.lengths[k + 1] = cutLength(r.formula.ratio(k), r.lambda, r.c, r.taper);
}

void mainBeamwidthE(MainDesign &r) { r.phiE = beamwidthE(r.gain); }

void mainBeamwidthH(MainDesign &r)
{
    r.boomWavelengths = r.boom / r.lambda;
    r.phiH = beamwidthH(r.phiE, r.boomWavelengths);
}

// The order matters: the correction needs λ from mainStart, the lengths need the formula and c,
// and φH needs φE and the boom.
MainDesign mainDesign(const MainInputs &in, const MainDesign &previous)
{
    MainDesign r = mainStart(in, previous);
    mainCorrection(r);
    mainReference(r);
    mainLengths(r);
    mainBeamwidthE(r);
    mainBeamwidthH(r);
    return r;
}

} // namespace dl6wu
