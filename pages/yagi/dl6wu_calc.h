#pragma once
// The DL6WU-type rules of the Yagi designers: element lengths from one
// director formula, the correction for elements mounted on a metal boom and
// the -3 dB beamwidths from the gain. The main designer (Form170b) and the
// long-Yagi page (Form171c) both design from these functions; each page keeps
// only its own table of spacings and gains.
//
// Units: f in MHz, λ in cm (29980 / f), element and boom diameters in mm,
// element lengths, spacings and the mounting correction in cm, angles in
// degrees. Nothing here shows a message; with inputs that passed a page's
// checks the formulas stay finite except at the ends of the number range.

#include <array>
#include <vector>

namespace dl6wu {

// λ in cm from f in MHz, as both designers take it.
inline constexpr double kLightCm = 29980;
double wavelengthCm(double f);

// ---- director formula -----------------------------------------------------------
// A curve fit of the director length in wavelengths against the element
// diameter in wavelengths q:
//   A = −0.4327718·q^0.2078146, B = 0.1793871·q^0.1996231 + 0.0073443,
//   ratio(k) = 0.51793 + A + B·e^(−0.075857·k)    for director k = 1, 2, ...
// so the directors shorten slowly along the boom and a thicker element is
// cut shorter.
struct DirectorFormula {
    double A = 0, B = 0;
    double ratio(int k) const;
};
DirectorFormula directorFormula(double q);

// The reflector and the driven element are fixed multiples of director 1.
inline constexpr double kReflectorFactor = 1.079;
inline constexpr double kDrivenFactor = 1.0472;

// Cut length of an element whose bare length is `ratio` wavelengths: the
// mounting correction c is added, then the taper factor multiplies both
// (the main designer tapers, the long page passes 1).
double cutLength(double ratio, double lambdaCm, double c, double taper = 1);

// ---- mounting on a metal boom ---------------------------------------------------------
// An element that touches the boom, or passes through it, is electrically
// shortened by the boom; it is cut longer by
//   c0 = (12·x² + 0.15·x)·λ,   x = boom diameter / λ,
// but never by more than two thirds of the boom diameter. Elements on
// insulating rings, or lying on top of a round boom, see half of it.
enum class Mounting {
    None,        // no mounting rule chosen: the correction keeps its last value
    Insulated,   // insulated above the boom, or on a non-metallic boom: 0
    Half,        // on top of a round boom, or through it on insulating rings: c0 / 2
    Full,        // through the boom, touching it: c0
};
double fullCorrection(double dboomMm, double lambdaCm);
double mountingCorrection(Mounting m, double dboomMm, double lambdaCm, double previous);

// ---- beamwidths ----------------------------------------------------------------
// E-plane -3 dB width of an antenna of gain G dBd (G + 2.14 dBi):
//   φE = 57.3·√(10.54 / 10^((G + 2.14)/10)).
double beamwidthE(double gainDbd);
// H-plane width from φE and the boom length b in wavelengths: wider than φE
// on short booms, φE / ((b − 3)·0.01 + 0.88); from b = 15 on the two are
// taken as equal.
double beamwidthH(double phiE, double boomWavelengths);

// ---- the main designer: eight reference designs of 2 to 17 elements ----------
// The boom, spacings, gain and feed resistance of each count are those of a
// reference design; the element lengths come from the director formula for
// every count.
struct ReferenceDesign {
    int n;                        // element count
    double boomFactor;            // boom length in λ
    std::vector<double> spacings; // n − 1 spacings in λ, reflector first
    double gainDbd;
    double feedResistance;        // Ω, driven element of the reference design
};
const std::vector<ReferenceDesign> &referenceDesigns();
// The reference design of n elements, or nullptr when there is none.
const ReferenceDesign *referenceDesign(int n);

inline constexpr int kElements = 17;
inline constexpr int kSpacings = 16;

struct MainInputs {
    double f = 0, dmax = 0, dmin = 0, dboom = 0;   // MHz, mm, mm, mm
    int n = 2;
    Mounting mounting = Mounting::None;
};

struct MainDesign {
    MainInputs in;
    double d = 0;                  // mean element diameter, mm
    double lambda = 0;             // cm
    double band = 0;               // ±1 % of f, MHz
    double tolerance = 0;          // cutting tolerance ±0.003 λ, mm
    double x = 0, q = 0;           // boom and element diameter over λ
    DirectorFormula formula;
    double c = 0;                  // mounting correction, cm
    double taper = 0;              // taper factor T
    std::array<double, kElements> lengths{};    // element k at [k − 1]: reflector, driven, directors
    std::array<double, kSpacings> spacings{};   // spacing j (element j to j + 1) at [j − 1]
    double boom = 0;               // cm
    int n = 0;
    double gain = 0;               // dBd
    double feedResistance = 0;     // Ω
    double boomWavelengths = 0;    // B / λ
    double phiE = 0, phiH = 0;     // degrees
};

// The design for inputs that passed the page's checks (f > 0,
// 0 < dmin ≤ dmax, dboom > 0, n one of the eight counts). It starts from
// `previous`: the spacings beyond n − 1 keep their values, and with no
// mounting chosen so does c. The taper factor multiplies the corrected
// length: (bare + c)·T.
MainDesign mainDesign(const MainInputs &in, const MainDesign &previous);

// The same design step by step, in the order mainDesign takes them, for a
// page that writes each result as soon as it has it: a fault in a later
// step leaves what the earlier ones wrote.
MainDesign mainStart(const MainInputs &in, const MainDesign &previous);   // d, λ, band, tolerance
void mainCorrection(MainDesign &r);   // x, q, the director formula, the mounting correction c
void mainReference(MainDesign &r);    // boom, N, gain, feed resistance and spacings of the count
void mainLengths(MainDesign &r);      // taper factor and element lengths
void mainBeamwidthE(MainDesign &r);   // φE
void mainBeamwidthH(MainDesign &r);   // B / λ and φH

} // namespace dl6wu
