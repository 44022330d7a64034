#pragma once
// The reflector and feed curves: what a reflector of a given F/D asks of its
// feed. One implementation serves every page that offers them (the dish page
// as `db10`, the offset reflector and the paraboloid feed pages as `phi10`
// or `phi10_`). Pure functions: no state, no message, every input gives a
// number.
//
// Each curve is read by straight lines on intervals closed below and open
// above (an inner point takes its own value), the last point gives its value
// exactly, and anything below the first point or beyond the last gives 0
// (kfactor: 0.30, its last value).

namespace reflector_curves {

// −10 dB beamwidth in degrees that a feed needs to illuminate a reflector of
// the given F/D; F/D 0.20 … 1.20 (260° … 48°).
double phi10(double fOverD);

// Aperture side A (H-plane) of a pyramidal feed horn, in wavelengths;
// F/D 0.35 … 1.05.
double Axoani(double fOverD);

// Aperture side B (E-plane) of that horn, in wavelengths; F/D 0.35 … 1.05.
double Bxoani(double fOverD);

// Aperture efficiency of a cylindrical parabolic trough fed by a dipole on
// its focal line; f/D 0.25 … 0.83 (0.51 … 0.83 … 0.30). Below 0.25 and from
// 0.83 on: 0.30, so the curve jumps at its first point.
double kfactor(double fOverD);

} // namespace reflector_curves
