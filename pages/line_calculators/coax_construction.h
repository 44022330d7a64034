#pragma once
// A coaxial line from the way it is built: its capacitance and inductance
// per metre, its impedance with and without losses, the RF penetration
// depth, and the cross-sections that carry the RF current in the inner and
// outer conductors. Pure functions, tested without a window.
//
// Units: diameters in mm, f in MHz, resistivities in μΩ·cm; results in SI
// units (F/m, H/m, Ω, m, m², Ω/m).

namespace coax_construction {

// C = 10⁻⁹/18 · εr / ln(d2/d1), F/m: the capacitance of two coaxial
// cylinders, 2π·ε0·εr / ln(d2/d1).
double Capacity(double d1, double d2, double er);
// L = 2·10⁻⁷ · ln(d2/d1), H/m: the outer inductance μ0/(2π) · ln(d2/d1).
double Inductancy(double d1, double d2);
// The lossless impedance 60/√εr · ln(d2/d1), Ω.
double Z0c(double d1, double d2, double er);
// |√((R + jωL)/(G + jωC))|, ω = 2π·f·10⁶: the impedance with the series
// resistance R (Ω/m) and the shunt conductance G included.
double Z0New(double f, double R, double L, double G, double C);
// Penetration depth δ = √(ρ / (π·f·μ0·μr)), m, with ρ from μΩ·cm to Ω·m
// (·10⁻⁸).
double sk(double f, double mur, double rho);

// The area that carries the RF current and the resistance per metre of a
// conductor, for a current density that falls as e^(−depth/δ) below the
// surface.
struct SkinArea {
    double A;   // m²
    double R;   // Ω/m
};
// Inner conductor, a disc of radius r1 = d1/2 (current from the rim inwards):
// A1 = 2π·δ·(δ·(e^(−r1/δ) − 1) + r1).
SkinArea InnerSkinArea(double d1, double delta, double rho);
// Outer conductor, a ring from r2 = d2/2 to r3 = d3/2 (current from its
// inner surface outwards): A2 = 2π·δ·(r2 + δ − (r3 + δ)·e^((r2 − r3)/δ)).
SkinArea OuterSkinArea(double d2, double d3, double delta, double rho);

} // namespace coax_construction
