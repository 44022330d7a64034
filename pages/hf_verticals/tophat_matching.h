#pragma once
// The matching section of the top-hat verticals (Form3202Hat1, Form3202Hat2):
// a two-element L network between the antenna's input resistance R and the
// line Z0, its shunt element across the larger of the two. The coil of the
// network has the unloaded Q of the page, so the network is designed with
// the coil's loss: with Rh the larger and Rl the smaller resistance,
//   S  = √(Rh² + 4·Q²·Rl·(Rh − Rl)),
//   X1 = (Rh·S − Rh²) / (2·Q·(Rh − Rl))     the shunt element,
//   X2 = Rh·Rl / (Rh/Q + X1)                the series element;
// for Q → ∞ they tend to the lossless Rh/√(Rh/Rl − 1) and Rl·√(Rh/Rl − 1).
// A low-pass section has a series coil and a shunt capacitor, a high-pass
// one a series capacitor and a shunt coil.
//
// Units: f in MHz, Ω, µH, pF; positions in twips of the page.

#include "platform/controls.h"

#include <optional>

namespace tophat {

// ---- the network ---------------------------------------------------------------------------

struct Network {
    double X1;   // Ω, shunt element
    double X2;   // Ω, series element
};
// No network when R equals Z0: nothing to match. Faults (R = 0, overflow)
// stop with rf::ArithmeticFault.
std::optional<Network> network(double Z0, double R, double Q);

// Within 0.9 ≤ Z0/R ≤ 1.1 the antenna is close enough to the line that the
// section is not drawn.
bool closeToTheLine(double Z0, double R);

enum class Pass { Unchosen, Low, High };
struct Elements {
    double L;   // µH, the coil (series for low-pass, shunt for high-pass)
    double C;   // pF, the capacitor
};
Elements elements(const Network &n, Pass pass, double f);

// ---- the section on the page ---------------------------------------------------------------

// The section's controls and where the shunt element goes: on the line side
// of the series element (its design place, when Z0 > R) or on the antenna
// side (when Z0 < R).
struct Section {
    rf::Frame *Frame5;       // the series element: X2 (Label35) and its value (Label3)
    rf::Frame *Frame9;       // the shunt element: X1 (Label34) and its value (Label7)
    rf::Label *Label3, *Label7, *Label34, *Label35;
    rf::Image *seriesCoil, *seriesCapacitor;
    rf::Image *shuntCapacitor, *shuntCoil;
    double frame9LineSide, frame9AntennaSide;   // left of Frame9
    double shuntLineSide, shuntAntennaSide;     // left of the shunt pictures
};

// Designs the section for R and shows it: hides it near the line (close to
// Z0), leaves everything as it was for R = Z0, otherwise shows X1 and X2 and,
// once a pass is chosen, the elements with their pictures, captions and
// places. Returns the coil's inductance of a designed low- or high-pass
// section, none otherwise (the page keeps its earlier one).
std::optional<double> design(Section &s, double f, double Z0, double R, double Q, Pass pass);

} // namespace tophat
