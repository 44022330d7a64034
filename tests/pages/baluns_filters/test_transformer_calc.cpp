// The balun and toroid-transformer formulas checked against the equations
// they solve, not against their own arithmetic.
#include "pages/baluns_filters/transformer_calc.h"

#include <gtest/gtest.h>
#include <cmath>

namespace tc = transformer_calc;

namespace {

// Wheeler's single-layer formula in cm: L µH of N turns of mean diameter Dm
// and winding length ℓ.
double wheeler(double N, double Dm, double len) { return Dm * Dm * N * N / (45.72 * Dm + 101.6 * len); }

struct ChokeCase {
    double f, D, d, p;
};

const ChokeCase kChokes[] = {
    {1.83, 30, 10.28, 1}, {14, 15, 4.953, 1}, {3.5, 5, 4.953, 1}, {29.7, 6.2, 10.28, 1}, {0.1, 100, 10.28, 2},
};

TEST(TransformerCalc, ChokeRootHasFiveHundredOhmsOfReactance)
{
    for (const ChokeCase &c : kChokes) {
        SCOPED_TRACE(c.f);
        const tc::ChokeWinding w = tc::chokeWinding(tc::chokeEquation(c.f, c.D, c.d, c.p), c.d, c.p);
        const double Dm = c.D + c.d / 10;
        const double len = (w.exactTurns * c.p + 1) * c.d / 10;
        const double L = wheeler(w.exactTurns, Dm, len);
        EXPECT_NEAR(2 * M_PI * c.f * L, 500, 1e-6);
        // Whole turns rounded up; the coil is N turns at the pitch plus one cable.
        EXPECT_EQ(w.turns, std::floor(w.exactTurns) + 1);
        EXPECT_NEAR(w.coilLength, (w.turns * c.p + 1) * c.d / 10, 1e-12);
        // The cable is at least the circumference of N turns, 5 % added.
        EXPECT_GT(w.cableLength, w.turns * 3.14 * Dm / 100 * 1.05);
        EXPECT_LT(w.cableLength, w.turns * 3.15 * Dm / 100 * 1.06);
    }
}

TEST(TransformerCalc, TurnsGiveTheWindingInductanceOnEachCore)
{
    const double L = tc::windingInductance(5, 50, 1.8);
    EXPECT_NEAR(2 * M_PI * 1.8 * L, 5 * 50, 1e-9);            // X = k·Rs at f1
    const double nIron = tc::ironPowderTurns(L, 120);
    EXPECT_NEAR(120 * (nIron / 100) * (nIron / 100), L, 1e-9);  // AL in µH per 100 turns
    const double nFerrite = tc::ferriteTurns(L, 1240);
    EXPECT_NEAR(1240 * (nFerrite / 1000) * (nFerrite / 1000) * 1000, L, 1e-9);   // mH per 1000 turns
    EXPECT_NEAR(tc::lineImpedance(50, 200), 100, 1e-12);
    EXPECT_NEAR(tc::lineLength(30), 30000.0 / 30 / 8, 1e-12);
}

} // namespace
