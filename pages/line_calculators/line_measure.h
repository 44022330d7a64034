#pragma once
// The measuring and chart pages of the line chapter (SWR and reflected
// power, cutting a line with an SWR meter, velocity factor and impedance
// from measurements, cable attenuation beyond the chart): their formulas,
// tested without a window. Frequencies in MHz, lengths in m, powers in W.

namespace line_measure {

// Reflected-to-forward power ratio of a line with standing-wave ratio s:
// |Γ|² with |Γ| = (s − 1)/(s + 1).
double powerRatioFromSwr(double swr);
// SWR from the forward power P and the reflected power Pr (0 ≤ Pr < P):
// (1 + ρ)/(1 − ρ) with ρ = √(Pr/P).
double swrFromPowers(double forward, double reflected);

// A given line is M1 electrical degrees long at f1; its electrical length
// grows in proportion to the frequency, so it is M2 degrees at f1·M2/M1.
double frequencyForLength(double f1, double M1, double M2);

// Velocity factor of a line AB metres long that is exactly a quarter wave
// (free space: 75/f m) or a half wave (150/f m) at f: the physical length
// over the electrical one.
double quarterWaveVelocityFactor(double length, double f);
double halfWaveVelocityFactor(double length, double f);

// A quarter-wave line of impedance Zo turns a load R into Zo²/R; the load
// that shows 50 Ω at its input therefore gives Zo = √(50·R).
double quarterWaveLineImpedance(double R);

// Matched loss of a cable against frequency, a(f) = k1·√f + k2·f: the
// conductor loss grows with √f (skin effect), the dielectric loss with f.
// Fitted through two points (f1, a1), (f2, a2) of the cable's curve;
// f1 ≠ f2.
struct AttenuationLaw {
    double k1 = 0, k2 = 0;
    double at(double f) const;
};
AttenuationLaw fitAttenuation(double f1, double a1, double f2, double a2);

} // namespace line_measure
