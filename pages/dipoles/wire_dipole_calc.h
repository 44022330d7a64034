#pragma once
// Formulas of the fixed-design wire antennas: spiral two-band dipoles, short
// dipoles of fixed proportions (zig-zag, meander, linear loading), the
// coaxial "Bazooka" dipole, the bent-leg dipole for small spaces, the
// extended double Zepp and the one-wavelength wire fed off centre.
//
// Every length is a fixed fraction of the free-space wavelength λ = 300 / f
// (f in MHz, lengths in m). Every function expects a frequency that its page
// has already checked to be > 0; none of them shows a message.

#include <array>

namespace dipoles {

// ---- two-band spiral dipole (works on f1 and on f2 = 2·f1) ---------------------------

// Construction dimensions of one band pair. Each leg is a long narrow loop of
// wire: A from the centre insulator to the end (m), B between the outer wires
// (cm), the inner wire at C = F from them (cm), the centre insulator D wide
// (cm); the shorting bars sit E from the centre (tunes f2, m) and G from the
// end (tunes f1, m). These are built and measured designs, not formulas.
struct SpiralDipole {
    const char *bands;   // "160m/80m" …
    double A, B, C, D, E, G;
};
inline constexpr std::array<SpiralDipole, 4> kSpiralDipoles = {{
    {"160m/80m", 19.25, 8.5, 4.25, 10, 1.42, 2.84},
    {"80m/40m", 10, 8.5, 4.25, 10, 0.75, 1.42},
    {"40m/20m", 4.9, 5.08, 2.54, 5, 0.15, 0.3},
    {"20m/10m", 2.45, 5.08, 2.54, 5, 0.08, 0.2},
}};

// ---- short dipoles of fixed proportions ---------------------------------------------

// Zig-zag ("saw-tooth") dipole: each leg zig-zags in six segments s (five
// whole and two halves) so that 6·s = 0.29 λ of wire spans 0.19 λ. The
// height of a tooth follows from Pythagoras: h = √(s² − (0.19 λ / 6)²) =
// (√(0.58² − 0.38²) / 12) · λ.
struct ZigZagDipole {
    double lambda;
    double segment;       // s = (0.58 / 12) · λ
    double height;        // h, peak to valley
    double span;          // tip to tip, 0.38 λ
    double legSpan;       // each leg, 0.19 λ
    double halfSegment;   // s / 2, at the feed point and at the tip
    double legWire;       // wire in each leg, 0.29 λ
};
ZigZagDipole zigZagDipole(double f);

// Meander dipole: each leg is a square wave of steps N wide and N high,
// 24·N = 0.35 λ of wire spanning 12·N.
struct MeanderDipole {
    double lambda;
    double step;       // N = (0.7 / 48) · λ
    double halfStep;   // N / 2, at the tip
    double legSpan;    // q = 12 · N
    double span;       // tip to tip, 2 · q
    double legWire;    // wire in each leg, 0.35 λ
};
MeanderDipole meanderDipole(double f);

// Dipoles shortened by linear loading: each leg folded back on itself once
// (two parallel wires) or twice (three), the wires λ / 100 apart.
struct LinearLoadedDipole {
    double lambda;
    double fullLeg;        // Hd = 71.25 / f, a leg of the plain half-wave dipole
    double twoWireLeg;     // H2 = 0.7 · Hd
    double threeWireLeg;   // H3 = 0.6 · Hd
    double spacing;        // λ / 100
};
LinearLoadedDipole linearLoadedDipole(double f);

// ---- half-wave dipole of coaxial cable (Bazooka) --------------------------------------

// vf is the velocity factor of the coax, 0 < vf ≤ 0.95. The overall length
// is the usual 0.95 · λ/2; the coax sections are electrical quarter (single,
// triple) or half (double) waves, so they are shortened by vf.
struct BazookaDipole {
    double lambda;
    double A;   // overall, 142.5 / f
    double B;   // centre coax section of the double Bazooka, vf · 150 / f
    double C;   // coax section of the single and triple Bazooka, vf · 75 / f
    double D;   // wire piece at each end, (A − B) / 2 = E − C
    double E;   // wire leg, 71.25 / f
};
BazookaDipole bazookaDipole(double f, double vf);

// ---- bent-leg dipole for small spaces ---------------------------------------------------

// Each leg ABΓ is 0.906 λ / 4 of wire: AB (2/3 of it) slopes from the mast
// top to B, BΓ (1/3) bends back towards the mast.
struct BentLegDipole {
    double lambda;
    double AB;   // (0.906 / 4) · (2 / 3) · λ
    double BG;   // (0.906 / 4) · (1 / 3) · λ
};
BentLegDipole bentLegDipole(double f);

// ---- extended double Zepp and its smaller relatives ---------------------------------

struct ExtendedZepp {
    double lambda;
    double leg;       // 0.64 λ each side of the feed point
    double overall;   // 1.28 λ
    double half;      // λ / 2: the end-fed Zepp radiator, each half of the 2 × λ/2 Zepp
    double quarter;   // λ / 4: the matching section of the end-fed Zepp
};
ExtendedZepp extendedZepp(double f);

// ---- one-wavelength wire fed a quarter from one end ---------------------------------

struct FullWaveWire {
    double lambda;
    double wire;        // L = 285.3 / f, about 0.951 λ
    double longSide;    // 3 · L / 4, feed point to the far end
    double shortSide;   // L / 4, feed point to the near end
};
FullWaveWire fullWaveWire(double f);

} // namespace dipoles
