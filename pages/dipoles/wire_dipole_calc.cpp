/*
 * Turns a frequency f in MHz into the dimensions of six wire antennas. Each function fills one
 * struct from wavelength(f) and fixed fractions of it, or of 1/f. The functions share no state and
 * may be called in any order.
 */
#include "pages/dipoles/wire_dipole_calc.h"

#include "pages/dipoles/dipole_calc.h"

namespace dipoles {

ZigZagDipole zigZagDipole(double f)
{
    ZigZagDipole z{};
    z.lambda = wavelength(f);
    // With λ = 10 m, s ≈ 0.483 m, so the six segments of a leg give 2.9 m of wire, which is 0.29
    // λ.
    z.segment = (0.58 / 12) * z.lambda;
    z.height = (0.438178046 / 12) * z.lambda;
    z.span = 0.38 * z.lambda;
    z.legSpan = 0.19 * z.lambda;
    z.halfSegment = z.segment / 2;
    z.legWire = 0.29 * z.lambda;
    return z;
}

MeanderDipole meanderDipole(double f)
{
    MeanderDipole m{};
    m.lambda = wavelength(f);
    m.step = (0.7 / 48) * m.lambda;
    m.halfStep = m.step / 2;
    m.legSpan = 12 * m.step;
    m.span = 2 * m.legSpan;
    m.legWire = 0.35 * m.lambda;
    return m;
}

LinearLoadedDipole linearLoadedDipole(double f)
{
    LinearLoadedDipole d{};
    d.lambda = wavelength(f);
    // The leg comes from 71.25 / f rather than from λ: at 7.1 MHz it is about 10.04 m.
    d.fullLeg = 71.25 / f;
    d.twoWireLeg = 0.7 * d.fullLeg;
    d.threeWireLeg = 0.6 * d.fullLeg;
    d.spacing = d.lambda / 100;
    return d;
}

BazookaDipole bazookaDipole(double f, double vf)
{
    BazookaDipole b{};
    b.lambda = wavelength(f);
    b.A = 142.5 / f;
    b.B = vf * 150 / f;
    b.C = vf * 75 / f;
    // At 14 MHz with vf = 0.66, A ≈ 10.18 m and B ≈ 7.07 m, so each end piece D ≈ 1.55 m.
    b.D = (b.A - b.B) / 2;
    b.E = 71.25 / f;
    return b;
}

BentLegDipole bentLegDipole(double f)
{
    BentLegDipole b{};
    b.lambda = wavelength(f);
    b.AB = (0.906 / 4) * (2.0 / 3) * b.lambda;
    b.BG = (0.906 / 4) * (1.0 / 3) * b.lambda;
    return b;
}

ExtendedZepp extendedZepp(double f)
{
    ExtendedZepp z{};
    z.lambda = wavelength(f);
    z.leg = 0.64 * z.lambda;
    z.overall = 1.28 * z.lambda;
    z.half = z.lambda / 2;
    z.quarter = z.lambda / 4;
    return z;
}

FullWaveWire fullWaveWire(double f)
{
    FullWaveWire w{};
    w.lambda = wavelength(f);
    w.wire = 285.3 / f;
    w.longSide = 3 * w.wire / 4;
    w.shortSide = w.wire / 4;
    return w;
}

} // namespace dipoles
