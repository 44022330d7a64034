#pragma once
// The quad beams of one to four square elements (Form19_1): polynomial fits
// in x = log10(d/λ) of the element sizes, spacings, resistance and gain
// from a published modelling study, the one-element gain curve in d/λ, the
// SWR after the quarter-wave 75 Ω line, the fit-range warnings and the four
// result texts. Pure functions; the page only reads, checks and shows.

#include <QString>

#include <array>

namespace quad_fit {

// c4·x⁴ + c3·x³ + c2·x² + c1·x + c0, coefficients from c4 down.
using Fit = std::array<double, 5>;
double evaluate(const Fit &c, double x);

// The one-element gain (dBi) against r = d/λ, read linearly in r itself;
// f plays no part.
double Gain1(double f, double r);

// The warning a design gives before its results: none, below the fits
// (λ/10^6 for one element, λ/10^5 for two to four) or above them (λ/100).
enum class Warning { None, BelowOneElement, BelowBeam, Above };
Warning warning(int elements, double x);
QString warningText(Warning w);

struct Design {
    int elements = 1;
    double lambda = 0;   // m, 299.7925 / f
    double x = 0;        // log10(d/λ)
    // Perimeters in wavelengths: driven element, reflector, director
    // (first director), second director. One element: driven only.
    double driven = 0, reflector = 0, director = 0, director2 = 0;
    // Spacings (m): two elements S; three Sr, Sd; four So, S1, S2.
    double spacing1 = 0, spacing2 = 0, spacing3 = 0;
    double R = 0, G = 0;             // Ω, dBi
    double swr = 0;                  // R / 50
    double line = 0;                 // 0.66 λ / 4 (one to three elements)
    double swrAfterLine = 0;         // at the transmitter, after the line
};
// The design of `elements` (1 to 4) for f (MHz) and d (mm), both > 0.
Design design(int elements, double f, double d);

// The result lines of a design, joined by line breaks.
QString resultText(const Design &q);

} // namespace quad_fit
