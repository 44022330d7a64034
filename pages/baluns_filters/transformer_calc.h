#pragma once
// Formulas of the current balun (a choke wound from the coaxial feed line
// itself) and of the broadband transmission-line transformer on a toroid.
// Pure functions: no page, no message; the pages check their inputs first.

namespace transformer_calc {

// ---- current balun: coaxial cable wound on a PVC pipe ---------------------

// Reactance that chokes the current on the outside of the braid, Ω.
constexpr double kChokeReactance = 500;

// Inductance in µH whose reactance at f MHz is 500 Ω.
double chokeInductance(double f);

// Single-layer winding of cable of diameter d mm on a pipe of diameter D cm
// at a pitch of p cable diameters, for the choke inductance at f MHz.
// Wheeler's coil formula in centimetres, L = Dm²·N² / (45.72·Dm + 101.6·ℓ)
// with the mean turn diameter Dm = D + d/10 and the coil length
// ℓ = (N·p + 1)·d/10, solved for N as a quadratic. The helix length takes
// π as 3.14. The caller ensures f > 0 and D ≥ 6 cable diameters.
//
// The computation comes in two parts, because the page treats an overflow
// in each differently: the equation, and the winding from its root on.
struct ChokeEquation {
    double L;         // µH
    double Dm;        // cm
    double a, b, c;   // a·N² + b·N + c = 0
};
ChokeEquation chokeEquation(double f, double D, double d, double p);

struct ChokeWinding {
    double exactTurns;    // positive root of the winding equation
    double turns;         // whole turns, rounded up (a whole root gains one)
    double coilLength;    // cm, along the pipe
    double cableLength;   // m, cable used in the winding, 5 % added
};
ChokeWinding chokeWinding(const ChokeEquation &e, double d, double p);

// ---- transmission-line transformer on a toroid ------------------------------

// Inductance in µH of a winding whose reactance at f1 MHz is k·Rs.
double windingInductance(double k, double sourceR, double f1);
// Turns for L µH on an iron-powder core of AL µH per 100 turns.
double ironPowderTurns(double L, double al);
// Turns for L µH on a ferrite core of AL mH per 1000 turns.
double ferriteTurns(double L, double al);
// Largest power in W of a core of volume Ve cm³, permeability μ and material
// constant b at the upper cut-off frequency f2 MHz: b²·Ve·f2 / 10 / μ.
double corePower(double b, double ve, double f2, double mu);
// Characteristic impedance of the wound line matching Rs to RL: √(Rs·RL).
double lineImpedance(double sourceR, double loadR);
// Length of the wound line in cm: an eighth of the wavelength at f2 in free
// space, 30000 / f2 / 8.
double lineLength(double f2);

} // namespace transformer_calc
