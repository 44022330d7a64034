#pragma once
// Lines on printed boards and the tapered two-wire line: the formulas of
// the double-sided board page, the tapered matching line and the four board
// line structures, tested without a window. The four structures are tables
// (their checks, formulas and accuracy bands), so that one piece of code
// serves them all.
//
// Units: lengths in mm, f in MHz, Z in Ω, C in pF/cm, delay in ps/cm.

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace board_lines {

// ---- double-sided board ----------------------------------------------------------

// Flat strip of width w on a board of thickness h over its ground plane:
// Zo = 120π / ((w/h + 1)·√(εr + √εr)).
double stripOnBoard(double w, double h, double er);
// Round wire of diameter d at height h over a conducting plane, in a
// dielectric εr (h well above d): Zo = 60/√εr · ln(4h/d).
double wireOverPlane(double h, double d, double er);

// ---- tapered two-wire line ---------------------------------------------------------

// Centre spacing of two round conductors of diameter d in air for the
// impedance Z: the exact relation Z = 120·arcosh(a/d), so a = d·cosh(Z/120).
// (The familiar 276·log10(2a/d) is its wide-spacing form and puts the
// conductors inside each other below about 83 Ω.)
double twoWireSpacing(double Z, double d);
// One wavelength at the lowest frequency, in mm: the shortest taper that
// still matches there.
double taperMinimumLength(double fMHz);

// ---- board line structures -----------------------------------------------------------

enum class Structure { SurfaceMicrostrip = 0, EmbeddedMicrostrip = 1, CentredStripline = 2, DualStripline = 3 };

// The inputs of every structure; those a structure does not have stay 0.
struct BoardInputs {
    double H = 0;    // dielectric thickness, or distance from the strip to its plane
    double H1 = 0;   // total dielectric thickness (embedded strip)
    double T = 0;    // strip thickness
    double W = 0;    // strip width
    double er = 0;   // relative permittivity
    double C = 0;    // distance between the two strips
};

struct BoardResults {
    double Zo = 0, Co = 0, Tpd = 0;
};

// The input messages of the structures.
enum class Message { h, h1, t, th, w, c, er, wh, wht, thick };
QString messageText(Message m);
// Their titles: "ΠΡΟΣΟΧΗ ", except the width message, titled with the
// largest width allowed (3·H, "####0.00 mm > W").
QString messageTitle(Message m, const BoardInputs &in);

// The first check of the structure that fails, in the structure's order;
// nothing when all pass. Every comparison is strict. After the checks of
// the two microstrips comes the thick-strip check 0.8·W + T < 5.98·H:
// at or beyond it the logarithm of their formula is zero or negative,
// which divides by zero or gives negative Zo and Co.
std::optional<Message> firstFailure(Structure s, const BoardInputs &in);

BoardResults compute(Structure s, const BoardInputs &in);

// The accuracy texts of Zo and of Co: bands tested in order, a later match
// replacing an earlier one, "" when none matches.
struct Accuracy {
    QString zo, co;
};
Accuracy accuracy(Structure s, const BoardInputs &in);

} // namespace board_lines
