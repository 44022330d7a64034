#pragma once
// Formulas of the simple dipole pages: lengths from the frequency alone
// (fixed fractions of the free-space wavelength λ = 300 / f, f in MHz, λ in
// m), the shortening factor of a self-supporting element, and the short
// loaded dipole taken from a table of loading reactances.
//
// Every function expects a frequency that its page has already checked to
// be > 0; none of them shows a message.

#include <array>
#include <optional>

namespace dipoles {

// Free-space wavelength in m of f MHz.
double wavelength(double f);

// ---- horizontal half-wave dipole ------------------------------------------------

// Each half of a wire dipole with strain insulators at its ends: the end
// effect of the insulators and the wire shortens the quarter wave by 5 %.
double wireDipoleHalf(double lambda);

// Shortening factor k of a self-supporting element without end insulators,
// from the ratio r = λ / d of wavelength to conductor diameter (one unit):
// k = 0.997 − 0.561 · r^−0.4. Thick elements are shortened more (0.853 at
// r = 30), very thin ones approach 0.997.
double selfSupportingFactor(double ratio);

// ---- wide-band dipole with two-wire legs (BW = 13.3 % of f) -----------------------

struct WideBandDipole {
    double overall;     // tip to tip, 0.45 λ
    double gap;         // between the inner ends of the legs, 0.0114 λ
    double spacing;     // between the two wires of a leg, 0.0114 λ
    double minHeight;   // lowest height above ground, 0.11 λ
    double bandwidth;   // MHz, 0.133 f
};
WideBandDipole wideBandDipole(double f);

// ---- folded dipole of twin line, mounted low for high-angle radiation -----------

struct LowFoldedDipole {
    double length;   // 142.5 / f, that is 0.475 λ
    double height;   // 0.05 λ
};
LowFoldedDipole lowFoldedDipole(double f);

// ---- half-wave dipole over a reflector wire strung low above poor ground -----------

struct ReflectorDipole {
    double lambda, quarter;
    double dipole;            // 0.95 λ / 2
    double half;              // each half of the dipole
    double reflector;         // 5 % longer than the dipole
    double spacing;           // dipole to reflector, 0.13 λ
    double reflectorHeight;   // fixed: low enough to build, high enough to walk under
    double dipoleHeight;      // spacing + reflector height
};
ReflectorDipole reflectorDipole(double f);

// ---- short dipole with one loading coil in each leg -------------------------------

// Lengths A% of a full-size half-wave dipole and coil positions B% of the
// half-length (from the centre) that the reactance table offers.
inline constexpr std::array<int, 13> kLengthPercents = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 98, 100};
inline constexpr std::array<int, 21> kPositionPercents = {0,  5,  10, 15, 20, 25, 30, 35, 40, 45, 50,
                                                          55, 60, 65, 70, 75, 80, 85, 90, 95, 100};

// Reactance in Ω that each loading coil needs for a dipole of A% of full
// size with its coils at B% of the half-length; looked up exactly, nothing
// interpolated. No value for the pairs the table has no data for, for
// percentages that are not in the table, and for A% = 100 (a full-size
// dipole needs no coils: its page takes XL = 0 itself).
std::optional<double> loadingReactance(int lengthPercent, int positionPercent);

struct ShortLoadedDipole {
    double fullSize;       // full-size half-wave dipole, 142.5 / f (m)
    double length;         // A, overall (m)
    double coilPosition;   // B, each coil from the centre (m)
    double inductance;     // L of each coil (µH) for the reactance XL
};
ShortLoadedDipole shortLoadedDipole(double f, double lengthPercent, double positionPercent, double reactance);

} // namespace dipoles
