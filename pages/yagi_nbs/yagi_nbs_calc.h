#pragma once
// The reference-design Yagi calculation: eight published Yagi-Uda designs
// (2 to 17 elements, lengths and spacings in wavelengths), rescaled to the
// user's frequency and mean element diameter, with the lengthening that a
// metal boom forces on the elements and the correction for a tapered element.
// Pure functions: no page, no control, no shared variable.

#include <QString>
#include <array>
#include <vector>

namespace yagi_nbs {

constexpr int kMaxElements = 17;

// One published design. Element i: 1 reflector, 2 driven element, 3 … N
// directors 1 … N − 2; spacing j lies between element j and element j + 1.
struct ReferenceDesign {
    int count;
    const char *caption;          // the design's source, as the page shows it
    double referenceDiameter;     // element diameter in wavelengths; 0: 25.4 mm at the working λ
    double boom;                  // boom in wavelengths (its own figure, not the sum of the spacings)
    double gainDbd;
    double inputResistance;       // of the driven element, Ω
    std::vector<double> lengths;  // N lengths in wavelengths
    std::vector<double> spacings; // N − 1 spacings in wavelengths

    // The reference diameter in wavelengths at the working wavelength λ (m):
    // the 2-element design was optimised for a 25.4 mm (1 inch) element at
    // whatever frequency it is built for.
    double diameterAt(double lamda) const;
};

// The design of N elements, N one of 2, 3, 4, 5, 6, 12, 15, 17; nullptr for
// any other N.
const ReferenceDesign *referenceDesign(int n);
// The eight element counts, in the order of the page's options.
const std::array<int, 8> &designCounts();

// The length in wavelengths that an element of diameter b (wavelengths)
// needs to act as the reference element of diameter a and length c does.
// Both are read through the resonant-length fit of a thin cylindrical
// element in x = log10(2λ/d): Ω(x) = 430.8x − 339 and the half-wave length
// L0(x) = 0.5 − (3.19x + 33.25 − 0.35x²) / (2Ω(x)); the reference element's
// departure from L0 is carried over in proportion to Ω.
double ScalingFactor(double a, double b, double c);

// Lengthening of every element, as a multiple of the boom diameter, against
// the boom diameter in wavelengths t = (D/1000)/(299.8/f): A for elements
// passed through the metal boom and touching it, B for elements on top of a
// round boom or passed through it in insulating rings. Straight lines
// between seven measured points; the last ordinate from t = 0.06 on, 0
// below the first point. f in MHz, D in mm.
double SyntelestisBoomasA(double f, double D);
double SyntelestisBoomasB(double f, double D);

enum class Mounting {
    None,          // no option chosen yet: the boom correction stays as it was
    Insulated,     // Option7: no correction
    Through,       // Option8: curve A
    OnTopOrRings,  // Option9: curve B
};

struct DesignInputs {
    double f = 0;          // MHz
    double dmax = 0, dmin = 0, dboom = 0;   // mm
    int count = 2;
    Mounting mounting = Mounting::None;
    double previousBoomCorrection = 0;      // cm, kept when mounting is None
};

// Everything one computation gives (the page's variables of that name).
struct Design {
    double Lamda = 0;              // m, 299.8 / f
    double Dmean = 0;              // mm
    double DLamdaNew = 0, DLamdaRef = 0;
    double BoomCorrection = 0;     // cm added to every element
    double TaperCorrection = 0;    // factor on every element
    int ElementCount = 0;
    double GainDbd = 0, InputResistance = 0;
    double BoomLength = 0;         // cm
    std::array<double, kMaxElements> RefLength{};       // wavelengths
    std::array<double, kMaxElements> ElementLength{};   // cm, before the corrections
    std::array<double, kMaxElements - 1> Spacing{};     // cm
    QString caption;

    // Element k as cut: (ElementLength + BoomCorrection) × TaperCorrection, cm.
    double shownLength(int k) const { return (ElementLength[k - 1] + BoomCorrection) * TaperCorrection; }
};

// The wavelength, mean diameter, boom correction, rescaled design and taper
// correction of one computation. The inputs must have passed the page's
// checks (f > 0, dmax ≥ dmin > 0, dboom > 0) and `count` be a design's N.
Design computeDesign(const DesignInputs &in);

} // namespace yagi_nbs
