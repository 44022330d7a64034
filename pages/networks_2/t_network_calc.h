#pragma once
// The T matching networks of the phase-network pages, as pure functions of
// reactances in Ω: the T of a prescribed phase shift (Form513) and the T of a
// chosen circuit Q (Form512). Arm 1 is the series arm on the transmitter
// side, arm 2 the series arm on the antenna side (it also cancels the
// antenna's reactance Xk), arm 3 the shunt arm from their junction to the
// common return. A positive reactance is a coil, a negative one a capacitor.
//
// Nothing here checks or reports: a division by zero or the root of a
// negative number raises the floating-point flags, and the page stops with
// the fault message (rf::requireSoundArithmetic).

namespace t_network {

struct Arms {
    double X1 = 0, X2 = 0, X3 = 0;
};

// ---- the T of a prescribed phase shift ----------------------------------------------
// N ≥ 1 is the higher resistance over the lower, phi the design phase in
// radians (positive: series coils and a shunt capacitor; negative: series
// capacitors and a shunt coil), Ro = √(Rπ·Rk). Both give
// X1 = (Ro − Rπ·cos φ)/sin φ, X2 = (Ro − Rk·cos φ)/sin φ − Xk, X3 = −Ro/sin φ;
// they differ in which normalised end reactance goes to which side.

// The normalised reactances: a at the higher-resistance end, b the middle
// one, c at the lower-resistance end. c has no finite value where
// cos φ·√N is 1 (the phase of the L network).
struct Normalised {
    double a, b, c;
};
Normalised normalised(double N, double phi);

// Rπ < Rk: the transmitter at the lower resistance.
Arms TStepUp(double N, double phi, double Ro, double Xk);
// Rπ > Rk: the transmitter at the higher resistance.
Arms TStepDown(double N, double phi, double Ro, double Xk);

// ---- the T of a chosen circuit Q ------------------------------------------------------
// Arm 2 is Q·Rk (before it takes up Xk); arm 1 of magnitude Rπ·m with
// m = √(Rk·(Q² + 1)/Rπ − 1); arm 3 of magnitude (Q² + 1)·Rk/(Q + m).
// m is real for every Q when Rπ < Rk, and only for Q > Qk when Rπ > Rk.

// The least Q the transmitter side allows when Rπ > Rk: √(Rπ/Rk − 1).
double minimumQ(double Rp, double Rk);

// Series capacitors, shunt coil (arm 2 a capacitor before it takes up Xk).
Arms HighPassT(double Rp, double Rk, double Xk, double Q);
// Series coils, shunt capacitor.
Arms LowPassT(double Rp, double Rk, double Xk, double Q);

} // namespace t_network
