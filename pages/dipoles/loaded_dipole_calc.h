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
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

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

// ---- the input checks ----------------------------------------------------------------

// The frequency f (MHz) and the lengths A and B (m) of the single-band
// pages, in this order: f > 0, A < λ/4, B < A, B > 0 (a coil at or behind
// the feed point leaves no inner wire). False after the message of the
// first that fails.
bool lengthsOk(double f, double A, double B);

// The pages over ground check, after the lengths, the antenna wire diameter
// d (mm), the height Y (m), the former diameter D (cm) and the coil wire
// diameter dw (mm), each > 0, in that order: false after the message of the
// first that fails.
bool groundInputsOk(double d, double Y, double D, double dw);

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
inline constexpr double kClientHeight = 8160;   // the window, 15240 wide

// Top of value row `row` (0 the first under the heading).
inline double rowTop(int row) { return kHeadingTop + kRow * (row + 1); }

// The controls the three pages have in common, under the names they carry;
// each page's Ui derives from it and adds its inputs and its own buttons.
struct Controls {
    rf::Image *Image1;                    // the dipole
    rf::Label *Label9, *Label10;          // headings "ΔΕΔΟΜΕΝΑ", "ΑΠΟΤΕΛΕΣΜΑΤΑ"
    rf::Frame *Frame1;                    // winding pitch
    rf::Label *Label8;                    // what p = 1 and p = 2 mean
    rf::OptionButton *Option1, *Option2;  // p = 1, p = 2
    // Results and their captions.
    rf::Label *Label21, *Label22, *Label23, *Label24, *Label25, *Label26, *Label27, *Label28;
    rf::Label *Label29;                   // L of each coil, µH
    rf::Label *Label30;                   // turns N
    rf::Label *Label31;                   // winding length, cm
    rf::Label *Label32;                   // wire length, m
    rf::Label *Label33;                   // radiation resistance, Ω
    rf::Label *Label34;                   // input resistance, Ω
    rf::Label *Label35;                   // VSWR on 50 Ω
    rf::Label *Label36;                   // efficiency, %
    rf::CommandButton *Command1;          // computes
    // The page's boxes in row order, each with the variable it is read into.
    struct Input {
        rf::TextBox *box;
        double *value;
    };
    std::vector<Input> inputs;
};

// One input row of a page: its caption cell, its box (design text empty)
// `boxWidth` wide, and the variable the box is read into.
struct InputRow {
    rf::Label **caption;
    const char *captionName, *captionText;
    rf::TextBox **box;
    const char *boxName;
    double *value;
    double boxWidth = kInputWidth;
};

// Everything below the menus: the picture `picture` at the top; the input
// rows in their order under "ΔΕΔΟΜΕΝΑ", the winding pitch under them
// ("p=1" selected); the results under "ΑΠΟΤΕΛΕΣΜΑΤΑ"; Command1 captioned
// `command1` under the results. Choosing a pitch presses Command1.
void build(rf::Form &f, Controls &u, const QString &picture, std::initializer_list<InputRow> rows,
           const QString &command1);
// A page's second button, beside Command1.
rf::CommandButton *secondButton(rf::Form &f, const QString &name, const QString &caption);
} // namespace layout

// ---- the page operations --------------------------------------------------------------

// What the three pages do around their own checks and coil reactance,
// written once: opening with their inputs, reading them, the inductance and
// winding of each coil, then the four page operations with the page values
// they keep (zero until first computed; they survive the page's unload).
class PageOperations {
public:
    // The frequency of the last press of the results button (MHz): what the
    // balun hand-off passes, whatever Text1 shows now.
    double frequency() const { return f_; }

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
    // `controls` are the page's, built by layout::build while it is loaded.
    explicit PageOperations(const layout::Controls &controls) : controls_(controls) {}
    ~PageOperations() = default;
    PageOperations(const PageOperations &) = delete;
    PageOperations &operator=(const PageOperations &) = delete;

    // The page as it opens: `texts` into the boxes in row order, p = 1, and
    // the results of those inputs (Command1 pressed).
    void open(std::initializer_list<const char *> texts);
    // Reads every box into its variable in row order and the pitch into
    // Pitch; the first box is the frequency Freq, kept as the page's
    // frequency also when a check then refuses it.
    void readInputs();

    // The steps that follow the coil reactance XL on every page, in order:
    // L = XL / (2π f) into CoilL and Label29; the winding of L on a copy of
    // the former diameter D (cm) with wire dw (mm) at pitch p into Label30 to
    // Label32 (emptied when the winding library finds no winding); then
    // RAktinoboliasM(λ, B, A − B), RapwlBasews(λ, B, p, XL), Apodosis and
    // Stasima. XLoad receives XL.
    void coilAndResults(double f, double lamda, double A, double B, double XL, double D, double dw, int16_t p);
    // The pages over ground: the two line sections at the height Y into ZoB,
    // ZoA, XShort and XOpen, then coilAndResults with their coil reactance.
    void coilAboveGround(double f, double lamda, double A, double B, double d, double Y, double D, double dw,
                         int16_t p);

    // The choke for the page's frequency on a 15 cm PVC pipe.
    void balunHandOff() const;

private:
    const layout::Controls &controls_;
    double f_ = 0;   // MHz, kept while the program runs
};


} // namespace loaded_dipole
