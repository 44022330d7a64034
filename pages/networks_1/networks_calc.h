#pragma once
// Formulas of the matching-network designers, free of any window.

namespace networks {

// Where the L network's shunt element stands. It goes across the higher of
// the two resistances; with equal resistances no transformation is needed
// and only the series element remains, to cancel the antenna reactance.
enum class LArrangement { SourceSide, AntennaSide, SeriesOnly };

struct LReactances {
    LArrangement arrangement;
    double X1;   // shunt reactance, Ω (0 in the series-only arrangement)
    double X2;   // series reactance, Ω
};

// The L network between a source of resistance Rp and an antenna Rk + jXk:
// the low-pass design has a capacitive shunt arm, the high-pass design an
// inductive one.
//  - Rp > Rk: the shunt element across the source; with k = Rp/Rk and
//    q = √(k − 1) (the loaded Q of the match), X1 = ∓Rp/q and the series arm
//    ±Rk·q with the antenna reactance taken out of it.
//  - Rp < Rk: the shunt element across the antenna. X1 ∥ (Rk + jXk) must have
//    the real part Rp: (Rp − Rk)·X1² + 2·Rp·Xk·X1 + Rp·(Xk² + Rk²) = 0; the
//    low-pass design takes the negative root. X2 then cancels the imaginary
//    part of that parallel combination.
//  - Rp = Rk: X1 = 0 (no shunt element) and X2 = −Xk.
LReactances lNetwork(double Rp, double Rk, double Xk, bool highPass);

} // namespace networks
