#pragma once
// The formulas of the two trap-dipole designers: the dipole with traps wound
// from coaxial cable (Form120) and the dipole with quarter-wave stub traps of
// coaxial cable (Form3103). Pure functions of the page's checked inputs.

namespace trap_dipoles {

// ---- traps wound from coaxial cable ------------------------------------------------------
struct CoaxTrapInputs {
    double f1, f2;   // lower and upper frequency, MHz
    double d;        // diameter of the pipe the trap is wound on, cm
    double dA, dB;   // conductor diameters of the inner and outer sections, mm
    double Ck;       // capacitance of the cable, pF/cm
    double dk;       // outer diameter of the cable, mm
};

struct CoaxTrapDipole {
    double N;            // turns of each trap coil
    double cableLength;  // ℓ, cable per trap, cm
    double coilLength;   // ℓc, length of the coil, cm
    double C;            // trap capacitance, pF
    double L;            // trap inductance, µH
    double A;            // each inner section, feed point to trap, m
    double B;            // each outer section, trap to wire end, m
};

// The close-wound coil of N turns of cable resonates at f2 with the cable's
// own capacitance: N is the one positive root of N³ + p·N + q = 0, taken in
// closed form (one real root, or the largest of three).
double coaxTrapTurns(double p, double q);

// The trap and the element lengths, with the winding constants 6.28 and
// 3.14 as the design uses them.
CoaxTrapDipole coaxTrapDipole(const CoaxTrapInputs &in);

// ---- quarter-wave stub traps -------------------------------------------------------------
struct StubTrapDipole {
    double L1;      // shortened half wave at f1 with the outer conductor, m
    double L2;      // shortened half wave at f2 with the inner conductor, m
    double A;       // each inner section (half of L2), m
    double S;       // each stub: a quarter wave at f2 inside the cable, m
    double X;       // each outer section, m
    double total;   // 2·(X + A + S), m
    double f3;      // 3·f1, where the antenna also works as 3λ/2, MHz
};

// f1, f2 in MHz, vf the stub cable's velocity factor, d1 and d2 the
// conductor diameters of the inner and outer sections in mm.
StubTrapDipole stubTrapDipole(double f1, double f2, double vf, double d1, double d2);

} // namespace trap_dipoles
