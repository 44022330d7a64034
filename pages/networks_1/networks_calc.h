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


// ---- T network --------------------------------------------------------------------------------
// Two series arms and a shunt arm: X2 on the transmitter side, X3 on the
// antenna side, X1 across the junction. X3 sets the loaded Q on the
// antenna side (Rk·Q) and cancels Xk; the virtual resistance behind it,
// A = Rk·(Q² + 1), is brought down (or up) to Rp by X1 and X2, which needs
// A > Rp.

// The least loaded Q for k = Rp/Rk: √((1 − k)/k) when Rp < Rk, √(k − 1)
// when Rp > Rk (below it A = Rk·(Q² + 1) cannot reach Rp).
double tMinimumQ(double k);
// Whether Q gives a T network: A = Rk·(Q² + 1) must exceed Rp, and
// Rp·(Q² + 1) must exceed Rk.
bool tQAccepted(double Rp, double Rk, double Q);

struct TReactances {
    double X1, X2, X3;   // shunt, transmitter-side, antenna-side arm, Ω
};
// B = ±√(A/Rp − 1) (T2 takes the negative root), X1 = −A/(B + Q), X2 = B·Rp.
TReactances tNetwork(double Rp, double Rk, double Xk, double Q, bool negativeRoot);

// ---- Π network --------------------------------------------------------------------------------
// Element 1 across the transmitter, element 2 in series, element 3 across
// the antenna. The antenna Rk + jXk is taken as Rpar in parallel with Xpar.

struct PiAntenna {
    double Rpar, Xpar;   // Xpar 0 when Xk = 0 (no parallel reactance)
    double k;            // Rπ/Rpar
    double Qk;           // the antenna's own Q, |Xk/Rk|
};
PiAntenna piAntenna(double Rpi, double Rk, double Xk);
// The least loaded Q, √((1 − k)/k); defined only for Rπ ≤ Rpar.
double piMinimumQ(double k);
// Q must exceed Qc and differ from the antenna's Qk (with Xk = 0: from 0),
// where element 3 would have to cancel Xpar exactly.
bool piQAccepted(double Q, double Qc, double Qk, double Xk);

enum class PiVariant { Pi1, Pi2, Pi3, Pi4 };
struct PiSigns {
    double s1;        // sign of X1
    bool x2Plus;      // X2 = Rpar·Q/(Q² + 1)·(1 − Rπ/(Q·X1)); else −Rpar·Q/(Q² + 1)·(1 + Rπ/(Q·X1))
    double s3;        // sign of S, the shunt reactance wanted on the antenna side
};
PiSigns piSigns(PiVariant v);

struct PiReactances {
    double Q1;           // the Q on the transmitter side, √((Q² + 1)·k − 1)
    double X1, X2, X3;   // Ω
};
// X1 = s1·Rπ/Q1; X2 by the variant's formula; S = s3·Rpar/Q, and X3 in
// parallel with Xpar makes S: X3 = S·Xpar/(Xpar − S) (X3 = S when Xk = 0).
PiReactances piNetwork(PiVariant v, double Rpi, const PiAntenna &a, double Q);

// ---- networks after a transistor stage ------------------------------------------------------
// The stage is its series equivalent Rs + jXs (or, for the Π networks, its
// parallel load resistance Rp); the antenna a resistance Rk; Q the loaded Q
// the designer asks for. Reactances are signed (negative is capacitive).
struct StageReactances {
    double X1, X2, X3;
};

// The least Q with which a network can step Rs up to Rk: √((1 − k)/k), k = Rs/Rk < 1.
double minimumQ(double k);

// T1: series X2 at the stage, shunt X1, series X3 at the antenna. The stage
// side is first raised to Rv = Rs·(Q² + 1) and then brought down to Rk with
// Q2 = √(Rv/Rk − 1); X2 also cancels Xs. Needs Q > minimumQ(Rs/Rk).
StageReactances t1Network(double Rs, double Xs, double Rk, double Q);
// T2: as T1 with the antenna-side arm a coil (X3 = +Rk·Q2), so the shunt arm
// is −Rv/(Q2 + Q).
StageReactances t2Network(double Rs, double Xs, double Rk, double Q);
// L1: series X1 = −Q·Rs, series X2, shunt X3 across the antenna; X3 and part
// of X2 transform Rk down to Rs, X2 also cancels X1 and Xs. Needs Rs < Rk.
StageReactances l1Network(double Rs, double Xs, double Rk, double Q);
// Π1: shunt X1 = −Rp/Q at the stage, series X2, shunt X3 at the antenna,
// r = Rp/Rk. Needs Q² + 1 > r.
StageReactances pi1Network(double Rp, double Rk, double Q);
// Π2 (without its shunt coil across the stage): series X1 = −Q·Rp, series
// X2, shunt X3 across the antenna; X1 + X2 with X3 present Rp at f. Needs Rp < Rk.
StageReactances pi2Network(double Rp, double Rk, double Q);

} // namespace networks

namespace networks {

// ---- LyCxCyLx: two L sections in cascade --------------------------------------------------------
// Rp is brought down to Ri = √(Rp·Rk) by a shunt coil X4 = Rp/q and a series
// capacitor X1, and Ri down to Rk by a shunt capacitor X3 and a series coil
// X2, both sections with the same Q, q = √(√n − 1), n = Rp/Rk. Needs n > 1.
struct FourReactances {
    double X1, X2, X3, X4;   // Ω, signed (negative is capacitive)
};
FourReactances lycxcylxNetwork(double Rp, double Rk);

} // namespace networks

namespace networks {

// ---- series ⇄ parallel equivalents ---------------------------------------------------------------
// At one frequency Rs + jXs and Rp ∥ jXp have the same impedance when
// Rp = Rs·(1 + (Xs/Rs)²) and Xp = Rp·Rs/Xs (the element's Q = Xs/Rs = Rp/Xp
// is kept). Reactances are magnitudes here: the kind stays the same.
struct ResistanceReactance {
    double R, X;
};
ResistanceReactance seriesToParallel(double Rs, double Xs);
// The way back: Rs = Rp/(1 + (Rp/Xp)²), Xs = Rs·Rp/Xp.
ResistanceReactance parallelToSeries(double Rp, double Xp);

} // namespace networks

namespace networks {

// ---- RCA2: series C1, series L2, shunt C3, series L4 into Rk ----------------------------------------
// The stage side sees Rp for a loaded Q: X2 = Q·Rp; X1 takes the series
// reactance back so that X3 can bring (Q² + 1)·Rp down to Rk through X4.
// Designed only when Q² + 1 > Rk/Rp (rca2QAccepted) and Q > 0 (the page's
// own check). Qc = √(Rk/Rp) + 1 is the guide value shown beside the Q box.
double rca2GuideQ(double Rp, double Rk);
bool rca2QAccepted(double Rp, double Rk, double Q);
FourReactances rca2Network(double Rp, double Rk, double Q);

} // namespace networks
