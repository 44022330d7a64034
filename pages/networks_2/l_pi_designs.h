#pragma once
// The L and Π network designs of Form515 and Form514 as pure functions: the
// three reactances X1 (shunt, transmitter side), X2 (shunt, antenna side),
// X3 (series) in Ω; phase_network::kAbsent (10¹² Ω) stands for no element.

#include <array>

namespace phase_network {

using Reactances = std::array<double, 3>;

// The antenna Rk + jXk as Rp in parallel with Xp (Xp = 10¹² Ω for Xk = 0).
struct ParallelAntenna {
    double Rp, Xp;
};
ParallelAntenna parallelAntenna(double Rk, double Xk);

// The element that in parallel with Xp gives Xwanted (absent when Xp is
// already exactly that).
double shuntWith(double Xwanted, double Xp);

// L network, shunt element across the antenna side (the antenna side has the
// higher resistance R, n = R/Rπ > 1). Signs +1 or −1 by the arrangement.
Reactances ShuntAtAntenna(double n, double R, int shuntSign, int seriesSign, double Xp);
// L network, shunt element across the transmitter side (n = Rπ/Rk > 1); the
// antenna's own reactance Xk becomes part of the series element.
Reactances ShuntAtTransmitter(double n, double Rpi, int shuntSign, int seriesSign, double Xk);

// Π network for the phase phi (radians, its sign the kind: + low-pass),
// R0 = √(Rπ·Rp), N the higher resistance over the lower: the transmitter
// at the lower resistance (PiStepUp) or the higher one (PiStepDown).
Reactances PiStepUp(double N, double phi, double R0, double Xp);
Reactances PiStepDown(double N, double phi, double R0, double Xp);

} // namespace phase_network
