#pragma once
// The reference-design reports of the Yagi report page Form25: one published
// or worked-out design per element count from 2 to 17, rescaled to a new
// frequency, element diameter and boom correction, and written as a
// three-part text (summary, positions along the boom, element lengths).
//
// Every design runs the same procedure; what sets them apart is their data
// (yagi_report_designs.cpp). Elements are A (reflector), Δ (driven dipole)
// and K1, K2 … (directors); s0 is the reflector's distance behind the
// dipole and s1, s2 … the directors' positions in front of it.

#include <QString>
#include <optional>
#include <vector>

namespace yagi_report {

// New length (m) of an element of reference length L0 (m) and diameter d0
// (mm) at f0 (MHz), rescaled to the frequency f (MHz) and diameter d (mm).
// The element's reactance is carried over through the thin-wire length
// formulas in x = log10(2λ/d): Ω(x) = 430.8·x − 339 and
// H(x) = 0.5 − (3.19·x + 33.25 − 0.35·x²) / (861.6·x − 678). With f = f0
// and d = d0 the result is L0.
double L2(double f0, double f, double d0, double d, double L0);

// Shortening factor of a half-wave dipole against w = diameter / wavelength:
// k = 0.991 − 0.849 · w^0.45.
double kBrenquil(double w);

// Lengthening of every element (mm) that a metal boom of diameter (or side)
// dBoom mm causes at f MHz, for elements through the boom in contact:
// with λ = 299.8/f m and x = dBoom / (1000 λ), 1000 λ · x² · (25.195 − 229 x).
double bco(double f, double dBoom);

// ---- the designs ------------------------------------------------------------

// How a design states a value.
enum class Unit {
    Metres,          // lengths in m
    Millimetres,     // diameters in mm
    RefWavelengths,  // multiples of λ0 = 299.8/f0 (diameters: × 1000 to mm)
    Wavelengths,     // positions: multiples of λ at the user's frequency
    MetresAtF0,      // positions: metres at f0, scaled by λ/λ0
};

struct Element {
    double L0;    // reference length, in the design's length unit
    double d0;    // reference diameter, in the design's diameter unit
    double s;     // position: s0 behind the dipole, 0, s1 … in front
};

struct Design {
    const char *name;                  // the page's procedure name ("y02")
    int N;                             // elements: A, Δ, K1 … K(N−2)
    double f0;                         // reference frequency, MHz
    double G;                          // forward gain, dBd
    std::optional<double> EO;          // front-to-back ratio, dB, where given
    const char *Rin;                   // input resistance as text, or "μ.δ"
    Unit lengthUnit, diameterUnit, positionUnit;
    std::vector<Element> elements;     // A, Δ, K1 …
    const char *boomLine;              // fixed text before the computed boom
    const char *lastLine;
    // The dipole is not rescaled from a reference: it is the shortened half
    // wave kBrenquil(d/λ) · λ/2 of the user's element diameter.
    bool halfWaveDipole = false;
};

// Every design, in element-count order.
const std::vector<Design> &designs();
// The design of a procedure name; nullptr when there is none.
const Design *design(const char *name);

// The fixed texts of director i (1 …) in the positions and the lengths.
QString directorPositionText(int i);
QString directorLengthText(int i);

// One rescaled design: the working values and the three report texts.
struct Report {
    int N = 0;
    double lambda = 0;                 // m
    double boom = 0;                   // m
    std::vector<double> positions;     // s0, s1 … s(N−2), m (s0 as a distance)
    std::vector<double> lengths;       // A, Δ, K1 …, m (without c)
    QString summary, positionsText, lengthsText;   // Label1, Label2, Label3
};

// Rescales the design to f (MHz) and d (mm) and writes its report with the
// addition c (cm) on every length. Every value is computed and formatted
// before the result exists, so an arithmetic fault (ArithmeticFault from a
// mask, a non-finite value) leaves the caller's labels untouched.
Report compose(const Design &design, double f, double d, double c);

} // namespace yagi_report
