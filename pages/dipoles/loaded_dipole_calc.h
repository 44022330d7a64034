#pragma once
// The short centre-fed dipole brought to resonance by two equal loading
// coils, one in each half at the distance B from the feed point, the wire
// ending at the half-length A < λ/4. Shared by the three loaded-dipole pages:
// in free space (Form130), at a height above ground (Form140) and working on
// two frequencies (Form141).
//
// Units: f in MHz, lengths in m (λ = 300 / f), antenna wire diameter in mm,
// reactances and resistances in Ω, inductance in µH. Every function expects
// inputs that its page has checked; none shows a message.
//
// The pure formulas come first; then the page operations that show them,
// which the three pages inherit rather than repeat, and the ruled table of
// inputs and results that the three pages share.

#include "platform/controls.h"
#include "platform/form.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace loaded_dipole {

// The decimals of 2π and π of the published calculation, kept so that the
// worked examples come out digit for digit.
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kPi = 3.14159265358979;

// ---- the coil reactance ------------------------------------------------------------

// Distance from the feed point beyond which the free-space formula below has
// no meaning: 71.32 / f (0.2377 λ), where its logarithm reaches zero length.
double freeSpaceCoilLimit(double f);

// FNXP: the reactance XL that each coil of a dipole in free space needs,
// from the mean characteristic impedance of the inner wire (length B, seen
// against C = 71.32 / f) and of the outer wire (length A − B), scaled by
// T = 2855 / f:
//   XL = T · [ (ln(2000(C−B)/d) − 1)·(((C−B)/C)² − 1)/(C−B)
//            − (ln(2000(A−B)/d) − 1)·(((A−B)/C)² − 1)/(A−B) ].
// Needs 0 < B < A and B < C.
double FNXP(double f, double a, double b, double d);

// Each half over ground as two line sections: the inner one (length B) a
// shorted line, the outer one (length A − B) an open line, each with the mean
// impedance of a wire of that length at the height Y. The coil cancels the
// difference of their reactances.
struct GroundSections {
    double ZoB, ZoA;          // section impedances
    double XShort, XOpen;     // section reactances
    double XL;                // coil reactance XOpen − XShort
};
// Needs 0 < B < A < λ/4, d > 0 and Y > 0.
GroundSections coilReactanceAboveGround(double lamda, double A, double B, double d, double Y);

// Inductance in µH of the reactance XL at f.
double coilInductance(double f, double XL);

// Two-band dipole: the wire from the feed point to each coil is a quarter
// wave at f2 shortened by 5 %, B = 0.95 · λ2 / 4.
double twoBandCoilDistance(double f2);

// ---- radiation, loss and match ----------------------------------------------------

// RAktinoboliasM: radiation resistance of one half, h1 = B, h2 = A − B:
//   36.6 · (1 − sin(π/2 − 2π·h2/λ) + sin(2π·h1/λ))²
// (the current distribution of a loaded short dipole; the whole dipole has
// twice this).
double RAktinoboliasM(double lamda, double h1, double h2);

// Unloaded Q of the coil: 100 close-wound (p ≤ 1), 300 spaced (p ≥ 2).
double coilQ(int p);

// RapwlBasews: loss resistance of one coil referred to the feed point,
// (XL / Q) · cos²(2π·h1/λ): the coil's own loss transformed by the current
// ratio between its place and the feed point.
double RapwlBasews(double lamda, double h1, int p, double XL);

// Efficiency in % of a half whose input resistance is Reisodu = RAKM +
// RapwlB; none for an input resistance of 0.
std::optional<double> efficiency(double RAKM, double Reisodu);

// Stasima: VSWR of the input resistance 2 · Reisodu on a 50 Ω line, 50 / R
// below 50 Ω and R / 50 from it on; none when R ≤ 0.
std::optional<double> Stasima(double Reisodu);

// A result as the pages show it: rounded to one decimal (halves up) and
// written as plain number text, 15.0 as "15".
QString resultText(double value);

// ---- the page operations --------------------------------------------------------------

// What the three pages do once they have the coil reactance, written once:
// the inductance and winding of each coil, then the four page operations
// with the page values they keep (zero until first computed; they survive
// the page's unload).
class PageOperations {
public:
    double RAKM = 0;      // radiation resistance of one half, Ω
    double RapwlB = 0;    // coil loss of one half at the feed point, Ω
    double Reisodu = 0;   // RAKM + RapwlB, half the input resistance, Ω

    // Sets RAKM and shows 2 · RAKM (Label33).
    void RAktinoboliasM(double lamda, double h1, double h2);
    // Sets RapwlB.
    void RapwlBasews(double lamda, double h1, int16_t p, double XL);
    // Sets Reisodu; shows the input resistance (Label34) and the efficiency
    // (Label36). An input resistance of exactly 0 has no efficiency: Label36
    // is emptied and Stasima then refuses the value.
    void Apodosis(double rakm, double rapwlB);
    // Shows the VSWR (Label35), or for an input resistance ≤ 0 the message
    // "Αρνητικη αντισταση εισοδου δεν εχει νοημα " with Label35 unchanged.
    void Stasima(double reisodu);

protected:
    PageOperations() = default;
    ~PageOperations() = default;
    PageOperations(const PageOperations &) = delete;
    PageOperations &operator=(const PageOperations &) = delete;

    // The eight result labels, Label29 to Label36, of the loaded page.
    struct ResultLabels {
        rf::Label *Label29, *Label30, *Label31, *Label32, *Label33, *Label34, *Label35, *Label36;
    };
    virtual ResultLabels resultLabels() = 0;

    // The steps that follow the coil reactance XL on every page, in order:
    // L = XL / (2π f) into CoilL and Label29; the winding of L on a copy of
    // the former diameter D (cm) with wire dw (mm) at pitch p into Label30 to
    // Label32 (emptied when the winding library finds no winding); then
    // RAktinoboliasM(λ, B, A − B), RapwlBasews(λ, B, p, XL), Apodosis and
    // Stasima. XLoad receives XL.
    void coilAndResults(double f, double lamda, double A, double B, double XL, double D, double dw, int16_t p);
};

// ---- the page layout ---------------------------------------------------------------------

// Below the drawing, a ruled table: the inputs under "ΔΕΔΟΜΕΝΑ" on the left,
// the results under "ΑΠΟΤΕΛΕΣΜΑΤΑ" on the right, one row per value. Twips.
namespace layout {
inline constexpr double kRow = 360;
inline constexpr double kHeadingTop = 3960;       // the heading row; values from the next row on
inline constexpr double kInputsLeft = 120;
inline constexpr double kInputCaptionWidth = 5280;
inline constexpr double kInputWidth = 1920;
inline constexpr double kResultsLeft = 7440;
inline constexpr double kResultCaptionWidth = 5640;
inline constexpr double kResultWidth = 1920;
inline constexpr double kTableWidth = kInputCaptionWidth + kInputWidth;
inline constexpr double kClientWidth = 15240;

// Top of value row `row` (0 the first under the heading).
inline double rowTop(int row) { return kHeadingTop + kRow * (row + 1); }

// The heading cell of the inputs (Label9, "ΔΕΔΟΜΕΝΑ").
rf::Label *inputsHeading(rf::Form &f);
// One input row: its caption cell and its box (design text empty).
rf::Label *inputCaption(rf::Form &f, const QString &name, int row, const QString &caption);
rf::TextBox *inputBox(rf::Form &f, const QString &name, int row, double width = kInputWidth);

// The winding pitch under the inputs, from `top`: Frame1 holding the
// explaining Label8 and the options "p=1" (selected) and "p=2".
struct WindingChoice {
    rf::Frame *Frame1;
    rf::Label *Label8;
    rf::OptionButton *Option1, *Option2;
};
WindingChoice windingChoice(rf::Form &f, double top);
inline constexpr double kWindingHeight = 840;

// The result half: heading Label10 "ΑΠΟΤΕΛΕΣΜΑΤΑ", captions Label21 to
// Label28 and the values Label29 to Label36, empty until computed.
struct ResultTable {
    rf::Label *Label10;
    std::array<rf::Label *, 8> captions;   // Label21 … Label28
    std::array<rf::Label *, 8> values;     // Label29 … Label36
};
ResultTable resultTable(rf::Form &f);
// Top of the buttons under the results.
inline constexpr double kButtonsTop = 7440;
} // namespace layout

} // namespace loaded_dipole
