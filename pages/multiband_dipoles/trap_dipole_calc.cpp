/*
 * Computes the coax-trap and stub-trap dipole dimensions. The coax design solves a depressed cubic
 * for the turns, then derives the cable, coil, C, L and the section lengths from it.
 */
#include "pages/multiband_dipoles/trap_dipole_calc.h"

#include "lib/module1.h"

#include <cmath>

namespace trap_dipoles {

double coaxTrapTurns(double p, double q)
{
    // Cardano's form: with P = p/3 and Q = −q/2, E = Q² + P³ decides between one real root (E > 0)
    // and three.
    const double P = p / 3, Q = -q / 2;
    const double E = Q * Q + P * P * P;
    if (E > 0) {
        const double s = std::sqrt(E);
        const double u = std::pow(Q + s, 1.0 / 3);
        // std::pow gives NaN for a negative base with a fractional exponent, so the real cube root
        // of a negative Q − s is taken as −(s − Q)^(1/3).
        const double v = Q - s > 0 ? std::pow(Q - s, 1.0 / 3) : -std::pow(s - Q, 1.0 / 3);
        return u + v;
    }
    // When E ≤ 0, the trigonometric form cos(φ/3) picks the largest of the three real roots.
    const double phi = std::atan(std::sqrt(-E) / Q);
    return std::sqrt(-4 * P) * std::cos(phi / 3);
}

CoaxTrapDipole coaxTrapDipole(const CoaxTrapInputs &in)
{
    // Winding geometry, cm: D to the cable's axis, T the cable of one turn.
    const double D = in.d + in.dk / 10;
    const double w = 6.28 * in.f2;
    const double T = std::sqrt((3.14 * D) * (3.14 * D) + (in.dk / 10) * (in.dk / 10));

    const double p = -1.016e7 * in.dk / (D * D * w * w * T * in.Ck);
    const double q = -4.572e7 / (w * w * D * T * in.Ck);

    CoaxTrapDipole r{};
    r.N = coaxTrapTurns(p, q);
    r.cableLength = r.N * T;
    r.coilLength = (r.N + 1) * in.dk / 10;
    r.C = r.N * T * in.Ck;
    const double Xc = 1e6 / (w * r.C);
    r.L = InductanceFromReactance(in.f2, Xc);

    const double KA = DipoleShorteningFactor(in.f2, in.dA);
    r.A = 75 * KA / in.f2;
    const double KB = DipoleShorteningFactor(in.f1, in.dB);
    // B is the outer half wave at f1, minus 0.88 of the trap's cable length (converted from cm to
    // m by /100) and minus the inner section A.
    r.B = 75 * KB / in.f1 - 0.88 * r.cableLength / 100 - r.A;
    return r;
}

StubTrapDipole stubTrapDipole(double f1, double f2, double vf, double d1, double d2)
{
    StubTrapDipole r{};
    r.L1 = 150 / f1 * DipoleShorteningFactor(f1, d2) * 0.984;
    const double K2 = DipoleShorteningFactor(f2, d1);
    r.L2 = 150 / f2 * K2 * 0.984;
    r.A = 75 / f2 * K2 * 0.984;
    r.S = 75 / f2 * vf;
    r.X = (r.L1 / 2 - r.S - r.A) * 0.26;
    r.total = 2 * (r.X + r.A + r.S);
    r.f3 = 3 * f1;
    return r;
}

} // namespace trap_dipoles
