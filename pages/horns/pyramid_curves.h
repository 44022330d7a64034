#pragma once
// The digitised curves of the feed horns (pyramidal and conical), pure functions on one
// lookup: straight lines on intervals closed below and open above (an inner
// point takes its own value), the last point exact, 0 below the first point
// and beyond the last.
//
// - The universal beamwidth curves: for the phase-error parameter of a
//   plane (t = A²/(8λρH) in the H plane, 0 … 1; s = B²/(8λρE) in the E
//   plane, 0 … 0.44) the value (aperture/λ)·sin(θ/2) at which the pattern
//   lies 10 dB or 3 dB below its maximum, θ the full beamwidth.
// - `FDAx`, `FDBx`: the F/D of a reflector that a horn of aperture A/λ
//   (0.4 … 2.25) or B/λ (0.46 … 1.65) suits; the inverses of the offset
//   reflector's `Axoani`/`Bxoani`. The last point gives 1.05.
// - The conical horn curves, for its phase constant S = a²/(2λL) (a the
//   aperture radius, L the cone's slant length), 0 … 0.72: `BW10H` the
//   H-plane −10 dB value and `BW3E`, `BW3H` the −3 dB values of k·a·sin θ
//   (θ half the beamwidth), `CFT` the dB the gain falls below 20·log10(k·a).
// The reflector's own `phi10` is in pages/reflectors/reflector_curves.h.

namespace pyramid_curves {

double Beamwidth10H(double t);
double Beamwidth3H(double t);
double Beamwidth10E(double s);
double Beamwidth3E(double s);

double FDAx(double aperture);   // A/λ → F/D
double FDBx(double aperture);   // B/λ → F/D

double BW10H(double S);
double BW3E(double S);
double BW3H(double S);
double CFT(double S);

} // namespace pyramid_curves
