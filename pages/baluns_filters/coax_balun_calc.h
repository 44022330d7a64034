#pragma once
// Formulas of the sleeve, cup and coax-line balun pages (6.6, 6.7, 6.8, 6.10).
// Lengths in the units each function names; frequencies in MHz.

namespace coax_balun {

// Relative permittivity of a coaxial line whose filling has two layers:
// ε1 from diameter d1 to d2 and ε2 from d2 to d3 (the braid of the cable is
// the inner conductor, the sleeve the outer one). The layers are two
// capacitances in series, each of the coaxial form 2πε/ln(outer/inner):
//   ε = ln(d3/d1) / (ln(d2/d1)/ε1 + ln(d3/d2)/ε2).
double layeredPermittivity(double d1, double d2, double d3, double eps1, double eps2);

// Velocity factor 1/√ε of a line filled with permittivity ε.
double velocityFactor(double eps);

// Length of the λ/4 cup of the 4:1 (Bazooka) balun in mm: λ/4 shortened by
// the element shortening factor of a conductor as thick as the cup, whose
// inner diameter is five times the cable diameter d (mm).
double cupInnerDiameter(double cableDiameter);
double cupLength(double f, double cableDiameter);

// Folded dipole fed by the 4:1 U-loop balun. x is the element diameter over
// the wavelength (both in cm); the curve fit gives the length in
// wavelengths, which the page multiplies by 1.0472 and by λ.
double foldedDipoleLengthRatio(double x);
// Spacing of the two conductors, 0.08169·λ but never more than 6 cm (λ in cm).
double foldedDipoleSpacing(double lambdaCm);

} // namespace coax_balun
