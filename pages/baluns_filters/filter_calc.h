#pragma once
// Element values of the filter pages of chapter 7 (traps, the Π low-pass,
// image-parameter low-pass, high-pass, band-pass and band-stop sections, and
// the high-Q cavities), as free functions of their inputs.
//
// Units throughout: frequencies in MHz, resistances in Ω, inductances in µH,
// capacitances in pF, lengths in mm. The image-parameter sections keep the
// rounded constants of the classic design tables (0.318 ≈ 1/π, 0.0796 ≈
// 1/(4π), 318000 ≈ 10⁶/π, 79600 ≈ 10⁶/(4π)) rather than π itself, so that
// the pages agree with those tables to the last shown decimal.
//
// The functions do not check their inputs: the pages check first, and a
// value past the checks that still overflows is caught by
// requireSoundArithmetic() or by the result masks.

#include "app/line_drawing.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace rf {
class Form;
class Frame;
class Label;
} // namespace rf

namespace filters {

// ---- LC traps: reactances of 250 Ω (parallel L1C1) and 1000 Ω (series L2C2) at f.
struct Traps {
    double L1, C1;   // parallel trap
    double L2, C2;   // series trap
};
Traps traps(double f);

// ---- Five-element Π low-pass C1 L1 C2 L2 C3. The coils have a reactance of
// R at fc, L = R/(2π·fc), so that they follow the terminating resistance as
// the capacitors do; the capacitors scale with QL / R, C2 being twice C1 = C3.
struct PiLowPass {
    double L;        // L1 = L2
    double C1;       // C1 = C3
    double C2;
};
PiLowPass piLowPass(double fc, double R, double QL);

// ---- Image-parameter sections -----------------------------------------------
// A constant-k prototype: series (or shunt) L and C of the full section.
struct KSection {
    double Lk, Ck;
};
// The four elements of an m-derived section.
struct MSection {
    double L1, C1, L2, C2;
};

// Low-pass constant-k: Lk = R/(π fc), Ck = 1/(π fc R).
KSection lowPassK(double fc, double R);
// Low-pass m-derived from its prototype: L1 = m Lk, C1 = (1 − m²) Ck / 4m,
// L2 = (1 − m²) Lk / 4m, C2 = m Ck.
MSection lowPassM(double fc, double R, double m);
// High-pass constant-k: Lk = R/(4π fc), Ck = 1/(4π fc R).
KSection highPassK(double fc, double R);
// High-pass m-derived: L1 = 4m Lk / (1 − m²), C1 = Ck / m, L2 = Lk / m,
// C2 = 4m Ck / (1 − m²).
MSection highPassM(double fc, double R, double m);

// Constant-k band-pass section between f1 and f2 (d = f2 − f1):
// L1k = R/(π d), C1k = d/(4π f1 f2 R), L2k = R d/(4π f1 f2), C2k = 1/(π R d);
// the series arm L1k–C1k and the shunt arm L2k ∥ C2k resonate at √(f1·f2).
struct BandK {
    double L1k, C1k, L2k, C2k;
};
BandK bandK(double f1, double f2, double R);

// Constant-k band-stop ladder between f1 and f2 (d = f2 − f1), with the
// values as the band-stop page draws them: shunt arms L1k in series with
// C1k at the ends (L1k/2 with 2C1k in the middle) and series arms 2L2k in
// parallel with C2k/2. The full series arm is parallel-resonant, the full
// shunt arm series-resonant at √(f1·f2), and the product of the two arm
// impedances is R², with |Z_series| = 2R at f1 and f2:
// L1k = R/(2π d), C1k = d/(2π f1 f2 R), L2k = R d/(2π f1 f2), C2k = 1/(2π R d).
BandK bandStopK(double f1, double f2, double R);

// Three-element band-pass sections whose resonant arms are tuned to f1.
struct BandTunedF1 {
    double L1, C1, L2, C2;   // L1·C1 and L2·C2 resonate at f1
    double Lp1, Cp2;         // L'1 and C'2, the single series and shunt elements
};
BandTunedF1 bandTunedF1(double f1, double f2, double R);

// Three-element band-pass sections whose resonant arms are tuned to f2.
struct BandTunedF2 {
    double Cp1;              // C'1, series capacitance of the Π section
    double L2, C2;           // shunt arms of the Π section
    double L1, C1;           // series arms of the T section
    double Lp2;              // L'2, shunt inductance of the T section
};
BandTunedF2 bandTunedF2(double f1, double f2, double R);

// ---- High-Q cavities, scaled from reference designs with the frequency ----
// Rectangular box with a flat inner conductor, box inner width A.
struct BoxCavity {
    double M1;   // M1 = M2, coupling conductors
    double M3;   // inner conductor
    double C;    // largest tuning capacitance, pF
    double B;    // box height
    double a;    // inner conductor width
    double b;    // inner conductor thickness
    double Y;    // box length
};
BoxCavity quarterWaveBox(double f, double A);
BoxCavity halfWaveBox(double f, double A);

// Cylindrical λ/4 cavity: the proportions of a proven 144 MHz design,
// as fractions of the wavelength λ = 300000/f mm.
struct Cylinder {
    double height;          // inner height, base to top
    double innerLength;     // inner conductor length
    double couplingHeight;  // coupling connectors above the base
    double diameter;        // inner diameter of the cylinder
    double innerDiameter;   // inner conductor diameter
    double couplingGap;     // coupling conductor to inner conductor
    double couplingWire;    // coupling conductor diameter
    double C;               // tuning capacitance, pF
    double plate;           // tuning plate diameter d (disc of 165228.95/f mm²)
};
Cylinder cylinderCavity(double f);

// ---- page helpers -------------------------------------------------------------
// Stops the running handler with the arithmetic-fault message when the last
// computation overflowed or divided by zero (a product that overflowed can
// still leave a finite quotient behind), before anything of it is shown.
void requireSoundArithmetic();

// The input checks of one press of a results button that runs several
// computations, each checking its own inputs and stopping at its own failing
// check. One bad box still brings one box on the screen: a press shows a
// message once, whatever number of computations repeat it.
class PressChecks {
public:
    // True when ok; otherwise shows `message` (title "ΠΡΟΣΟΧΗ ", information
    // icon) and returns false.
    bool require(bool ok, const QString &message);
};

// Writes computed values into their labels through their masks. All are
// formatted first, so a value that cannot be shown stops the computation
// before any label changes.
inline constexpr const char *kMicroHenry4 = "####0.0000 μΗ";
inline constexpr const char *kPicoFarad4 = "####0.0000 pF";
inline constexpr const char *kMicroHenry2 = "####0.00 μΗ";
inline constexpr const char *kPicoFarad2 = "####0.00 pF";
struct Shown {
    rf::Label *label;
    double value;
    const char *mask;
};
void showResults(std::initializer_list<Shown> results);

// The input checks of a band-pass or band-stop computation, in their
// order: f1 > 0, then f2 > f1 (and > 0), then R > 0.
bool checkBand(PressChecks &check, double f1, double f2, double R);

// The coil link into the solenoid page Form11 of the filter pages: the
// inductance as full-precision number text, the former diameter in cm, a
// 1 mm wire and close-wound turns; then Form11 is shown and winds the coil.
void coilLink(double inductance, const QString &formerDiameter);

// The numbered lines (Line1, Line2, ...) of a filter page's drawings, with
// the arrowheads of these drawings (about 26° either side of the shaft).
rf::LineDrawing drawing(rf::Form &f, int firstNumber = 1);
// A response sketch in the box (l, t, w, h): the two axes, and the curve
// through `shape`, whose points are fractions of the box (0,0 top left).
void sketch(rf::LineDrawing &line, double l, double t, double w, double h, const std::vector<QPointF> &shape,
            const QColor &curve = Qt::red);

// Picture pages whose panels lie at one place: shows `shown` and hides
// every other panel of the page.
void showPanel(rf::Frame *shown, const std::vector<rf::Frame *> &panels);

// A result value: a small frame captioned with the element's name ("Lk=")
// and inside it the bordered value label, blank until computed.
rf::Label *resultFrame(rf::Form &f, const QString &frameName, const QString &caption, const QString &labelName,
                       double l, double t, double w, double h);

} // namespace filters
