#pragma once
// The geometry of an offset-fed reflector measured at its rim: the parabola
// through the rim points A (the origin), B and the surface point H below the
// chord, and the search for the inclination of the chord at which the
// parabola's axis passes through A. Pure functions, no message; a fault
// shows as a number that is not finite.

namespace offset_reflector {

struct Rim {
    double AB = 0;   // chord length (major diameter of the outline), mm
    double ZH = 0;   // depth of H below the chord, mm
    double AZ = 0;   // distance of Z from A along the chord, mm
};

struct Construction {
    double xB = 0, yB = 0, xH = 0, yH = 0;
    double K = 0, F = 0, X = 0;   // (X, K): A seen from the vertex; F: focal length
};

// The parabola (y + K)² = 4F·(x + X) through A, B and H, the chord at θ (rad).
Construction chord(const Rim &rim, double theta);

struct Search {
    Construction last;   // the last construction made
    long constructions = 0;
    bool found = false;  // |K| ≤ 0.1 mm (or K not a number) before θ reached 0
};

// From θ = π/2 down in steps of 0.00001 rad to the first |K| ≤ 0.1 mm; at
// most 157,079 constructions.
Search findVertex(const Rim &rim);

// The angle of B seen from the focus at (F, 0), measured from the axis:
// it passes 90° smoothly when B lies beyond the focal plane.
double majorAngle(double F, double xB, double yB);

// The older pyramidal feed horn for the reflector's F/D, in the unit of
// `lamda`: aperture sides from the feed curves, waveguide sides, length.
// `fits` is false below 0.35 (tooLow) or above 1.05, where the curves end.
struct PyramidFeed {
    bool fits = false, tooLow = false;
    double A = 0, B = 0, R = 0, a = 0, b = 0, L = 0;
};
PyramidFeed olderPyramidFeed(double fOverD, double lamda);

} // namespace offset_reflector
