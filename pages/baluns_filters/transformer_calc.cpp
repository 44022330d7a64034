/*
 * Evaluates the choke and toroid-transformer formulas. chokeWinding solves the ChokeEquation built
 * by chokeEquation, so the two run in that order with the same d and p.
 */
#include "pages/baluns_filters/transformer_calc.h"

#include <cmath>

namespace transformer_calc {

// 6.283… is 2π: at 14 MHz, 500/(14·2π) ≈ 5.68 µH.
double chokeInductance(double f) { return kChokeReactance / (f * 6.28318530717958); }

ChokeEquation chokeEquation(double f, double D, double d, double p)
{
    ChokeEquation e{};
    e.L = chokeInductance(f);
    e.Dm = D + d / 10;   // the pipe plus one cable diameter
    // a·N² + b·N + c = 0 from Wheeler's formula with ℓ = (N·p + 1)·d/10.
    e.a = e.Dm * e.Dm;
    e.b = -10.16 * p * d * e.L;
    e.c = -(45.72 * e.Dm + 10.16 * d) * e.L;
    return e;
}

ChokeWinding chokeWinding(const ChokeEquation &e, double d, double p)
{
    const double half = e.b / (2 * e.a);
    ChokeWinding w{};
    // For f, D, d > 0, a is positive and c negative, so the root under the sign exceeds half² and
    // this root is positive.
    w.exactTurns = -half + std::sqrt(half * half - e.c / e.a);
    // floor(x + 1) rounds up: 7.3 and 7.0 both give 8.
    w.turns = std::floor(w.exactTurns + 1);
    w.coilLength = (w.turns * p + 1) * d * 0.1;
    const double pitch = (w.coilLength - d / 10) / w.turns;
    // The turns times the helix length per turn give cm, and /100 turns that into metres.
    w.cableLength = w.turns / 100 * std::sqrt(pitch * pitch + (3.14 * e.Dm) * (3.14 * e.Dm)) * 1.05;
    return w;
}

double windingInductance(double k, double sourceR, double f1) { return k * sourceR / 2 / 3.14159265358979 / f1; }

double ironPowderTurns(double L, double al) { return std::sqrt(L / al) * 100; }

double ferriteTurns(double L, double al) { return std::sqrt(L / 1000 / al) * 1000; }

double corePower(double b, double ve, double f2, double mu) { return b * b * ve * f2 / 10 / mu; }

double lineImpedance(double sourceR, double loadR) { return std::sqrt(sourceR * loadR); }

double lineLength(double f2) { return 3750 / f2; }

} // namespace transformer_calc
