// The formulas of the trap dipoles: the turns of a coaxial trap as the
// positive root of its cubic on both branches of the closed form, and the
// resonance that the root stands for.
#include "pages/multiband_dipoles/trap_dipole_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// N³ + p·N + q = 0 with p, q < 0 has one positive root; the closed form
// finds it whether the cubic has one real root (E > 0) or three (E ≤ 0).
TEST(TrapDipoleCalc, TurnsSolveTheCubicOnBothBranches)
{
    const struct {
        const char *what;
        double p, q;
    } cases[] = {
        {"one real root", -13.07, -65.28},
        {"one real root, Q − s < 0 (v negative)", -1, -10},
        {"three real roots", -3000, -2000},
        {"three real roots, p large", -2500.5, -1e4},
        {"double root at the boundary E = 0", -3, -2},   // (N − 2)(N + 1)²
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const double n = trap_dipoles::coaxTrapTurns(c.p, c.q);
        EXPECT_GT(n, 0);
        EXPECT_NEAR(n * n * n + c.p * n + c.q, 0, 1e-9 * (1 + std::fabs(c.p * n) + std::fabs(c.q)));
    }
}

// The turns found make a coil that resonates at f2 with the cable's own
// capacitance: ω²·L·C = 10⁶ with L = D²N² / (45.72·D + 101.6·N·dκ/10).
TEST(TrapDipoleCalc, TrapResonatesAtTheUpperFrequency)
{
    const trap_dipoles::CoaxTrapInputs cases[] = {
        {7.05, 14.15, 5, 2, 2, 0.93504, 4.953},
        {1.85, 3.6, 2, 2, 2, 0.93504, 4.953},
        {14.2, 21.2, 8, 2, 2, 0.68897, 6.1468},
    };
    for (const auto &in : cases) {
        SCOPED_TRACE(in.f2);
        const trap_dipoles::CoaxTrapDipole r = trap_dipoles::coaxTrapDipole(in);
        const double D = in.d + in.dk / 10, w = 6.28 * in.f2;
        const double coil = D * D * r.N * r.N / (45.72 * D + 101.6 * r.N * in.dk / 10);
        EXPECT_NEAR(w * w * coil * r.C / 1e6, 1, 1e-9);
        // L is the reactance of C at f2 as a coil.
        EXPECT_NEAR(6.28318530717958 * in.f2 * r.L, 1e6 / (w * r.C), 1e-9);
        EXPECT_DOUBLE_EQ(r.coilLength, (r.N + 1) * in.dk / 10);
    }
}

} // namespace
