#pragma once
// The stepped-diameter monopole of Form100: a cylindrical monopole turned
// into N sections of decreasing diameter with the same electrical length.
// Pure functions; lengths in inches inside, the constants as the method
// gives them.

#include <array>

namespace stepped {

// Value of an element of thickness ratio k (twice the wavelength over its
// diameter) at half a wavelength.
double FNX(double k);
// How much that value falls for every 0.05 wavelength added to the element.
double FNDELTAX(double k);

// The method stops when its correction is small enough; inputs with a
// positive last section get there in about a dozen passes at most.
inline constexpr int kMaxPasses = 1000;

struct LastSection {
    double inches = 0;        // a[N], the last section's length
    int passes = 0;           // passes of the correction made
    bool converged = false;   // the stopping rule was met within kMaxPasses
    // The last section in cm when it is a real one, i.e. the method converged
    // to a length of 0 or more.
    bool usable() const { return converged && inches * 2.54 >= 0; }
};

// f in MHz, H in cm, D in mm; L[1..N-1] in cm and d[1..N] in mm (index 0 unused).
LastSection SolveLastSection(double f, double H, double D, int N, const std::array<double, 9> &L,
                             const std::array<double, 9> &d);

} // namespace stepped
