#pragma once
// What the pyramidal horn pages share.
//
// - The fault text of their trapped results (`kTrapText`, used with
//   rf::FaultTrap of platform/fault_trap.h: each named quantity is a step).
// - The gain-reduction curves `LE` (E plane) and `Lh` (H plane) of the
//   loss-figure method, on the phase parameter t: 0 below 0, linear on
//   [t(k-1), t(k)), the last value held from 1.0 on. The feed-horn pages use
//   them as `Lee`/`Lhh`.
// - `bisectRoot`, the bisection of the design equation as the horn designer
//   does it (its tolerance test on (hi − lo)/2^j), bounded by jmax.
// - `cap180` for the beamwidths shown.
// - `PyramidPatternLink`: the nine flat-pattern values, `fromHorn` computing
//   them as trapped steps from a, b, A, B and the axial length L (k shown in
//   the caller's label), and `show()`, the one fill of `Form205b` (13 labels
//   through their masks, then load and show).
// - `PyramidHornPage`: the window of `Form205`/`Form205a` (drawing, mode
//   chart, framed inputs and results, menus, buttons, the warning) with
//   their shared checks and the waveguide steps.

#include "app/page.h"
#include "platform/controls.h"
#include "platform/fault_trap.h"

#include <functional>
#include <optional>

namespace horns {

extern const char *const kTrapText;   // " Με τα δεδομενα που δοθηκαν κατι δεν πηγε καλα,…"

double LE(double t);
double Lh(double t);

// A beamwidth above 180° shows 180.
double cap180(double degrees);

// The root of fn between x1 and x2 by halving, as the designer's RTBIS: no
// value when fn(x1)·fn(x2) is not negative. Refining stops once
// (hi − lo)/2^j ≤ tol; at most jmax steps.
std::optional<double> bisectRoot(const std::function<double(double)> &fn, double x1, double x2, double tol,
                                 int jmax);

struct PyramidPatternLink {
    double a = 0, b = 0, A = 0, B = 0;          // cm
    double k = 0, MN = 0, PQ = 0;                // cm
    double phi1 = 0, phi2 = 0;                   // degrees

    // k → kLabel ("####0.00 cm", none: not shown), then φ1, φ2, MN, PQ, each a trapped step;
    // a value only when all of them have one.
    static std::optional<PyramidPatternLink> fromHorn(rf::FaultTrap &trap, rf::Label *kLabel, double a, double b,
                                                      rf::Quantity A, rf::Quantity B, rf::Quantity L);
    // Writes the flat-pattern page's labels, then shows it.
    void show() const;
};

// ---- the page of Form205 and Form205a --------------------------------------

// The controls both pages have, by their names.
struct PyramidHornControls {
    rf::TextBox *Text1, *Text2, *Text6, *Text4, *Text5;    // f, a, b, η, d
    rf::OptionButton *Option1, *Option2;
    rf::CommandButton *Command1, *Command2;
    rf::Label *Label19, *Label9, *Label17;                 // λ, λ/2, λg
    rf::Label *Label48, *Label50, *Label52, *Label54;      // ideal sides
    rf::Label *Label16, *Label7, *Label18, *Label34, *Label35;   // cut-offs
    rf::Label *Label2, *Label1, *Label3;                   // guide length, probe place, probe height
    rf::Label *Label21, *Label24, *Label23, *Label39;      // pe, ψE, ψH, k
    rf::Label *Label30, *Label29;                          // horn φE, φH
    rf::Label *Label37, *Label45, *Label46;                // guide gain, φE, φH
};

// The captions where the two pages differ.
struct PyramidHornTexts {
    const char *caption;
    const char *sideA, *sideB;          // frame captions of Text2, Text6
    const char *guideGain, *guideBeam;  // frames of Label37 and Label45/Label46
    const char *patternItem;            // the flat-pattern menu item
};

class PyramidHornPage : public rf::Page {
public:
    using Page::Page;

    // The recommended ranges of the waveguide sides (only λ is used).
    void ShowIdealSides(double a, double b, double lamda);

protected:
    // The frames where the pages put a box or a label of their own.
    struct Slots {
        rf::Frame *gain, *width, *height, *depth;   // "Απολαβη  dbi=", "Μηκος aΗ=", "Υψος bΕ=", "Βαθος Β="
    };
    // Builds the window; `ownInputs` creates the page's boxes between Text6
    // and Text4 (tab order), `ownResults` its labels, both in the slots.
    void buildHorn(rf::Form &form, PyramidHornControls &c, const PyramidHornTexts &texts,
                   const std::function<void(const Slots &)> &ownInputs,
                   const std::function<void(const Slots &)> &ownResults);
    // A result label in a slot, and a box.
    rf::Label *slotLabel(rf::Form &form, rf::Frame *slot, const char *name);
    rf::TextBox *slotBox(rf::Form &form, rf::Frame *slot, const char *name);
    // The red multimode warning, visible at design.
    rf::Label *warningLabel(rf::Form &form, const char *name);

    // f > 0, then λ and the ideal sides, then λ/2 < a < λ (message titled by
    // the mask), then 1.07·λ/4 < b ≤ a; false at the first failure.
    bool checkWaveguide(double f, double a, double b, const char *aText, const char *bText, double &lamda);
    static bool checkEfficiency(double eta);
    static bool checkProbe(double d);

    // Cut-offs, λg, probe place, guide length, probe height.
    struct Waveguide {
        rf::Quantity fc01, fc10, fc20, fc11, fc02;
    };
    Waveguide waveguideSteps(rf::FaultTrap &trap, double f, double a, double b, double d, double lamda);
    // The horn beamwidths: φH from A, then φE from B.
    void hornBeamwidths(rf::FaultTrap &trap, double lamda, rf::Quantity A, rf::Quantity B);
    // Gain and beamwidths of the bare guide, then the multimode warning.
    void guideSteps(rf::FaultTrap &trap, rf::Label *warning, double f, double a, double b, double eta, double lamda,
                    const Waveguide &w);
    // Empties the results both pages clear.
    void clearCommon();

private:
    PyramidHornControls *c_ = nullptr;
};

// Masks of the results.
inline const QString kCm = QStringLiteral("####0.00 cm");
inline const QString kDegrees2 = QStringLiteral("####0.00 μρς");
inline const QString kDegrees1 = QStringLiteral("####0.0 μρς");

} // namespace horns
