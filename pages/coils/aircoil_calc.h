#pragma once
// Formulas of the air-coil calculators: the single-layer solenoid solved for
// each of its quantities, the hairpin (shorted two-wire line), the single
// turn of round wire, the multilayer bobbin coil and the two printed VHF/UHF
// inductors. Plain functions of their arguments: no page, no message; an
// impossible argument gives what IEEE arithmetic gives, and the handler
// dispatcher reports the raised flag.

namespace aircoil {

// ---- single-layer solenoid (lengths in cm, wire diameter in mm, L in µH) ----
// Wheeler's single-layer formula L = d²N²/(18d + 40l) (inches), written in
// centimetres: 45.72 = 18 × 2.54 and 101.6 = 40 × 2.54.
inline constexpr double kWheelerDiameter = 45.72;
inline constexpr double kWheelerLength = 101.6;

// Mean diameter of the winding: former plus one wire diameter.
double meanDiameter(double formerD, double wireD);
// L = (D·N)² / (45.72·D + 101.6·l).
double solenoidInductance(double meanD, double turns, double length);
// Winding length of N turns at pitch p: (N·p + 1)·dσ/10.
double lengthFromPitch(double turns, double pitch, double wireD);
// Pitch (in wire diameters) of N turns on the length l: (10·l − dσ)/dσ/N.
double pitchFromLength(double length, double wireD, double turns);
// Wire length in m: N helix turns of circumference 3.14·D and axial advance
// (l − dσ/10)/N each.
double solenoidWireLength(double meanD, double turns, double length, double wireD);
// Turns for L on a winding of length l (Wheeler solved for N).
double turnsForLength(double inductance, double meanD, double length);
// Turns for L at pitch p: Wheeler with l = (N·p + 1)·dσ/10 is the quadratic
// D²·N² − 10.16·p·dσ·L·N − (45.72·D + 10.16·dσ)·L = 0; its positive root.
double turnsForPitch(double inductance, double meanD, double wireD, double pitch);
// Mean diameter for L with N turns on the length l (Wheeler solved for D).
double meanDiameterFor(double inductance, double turns, double length);
// Winding length for L with N turns of mean diameter D (Wheeler solved for l).
double lengthFor(double inductance, double turns, double meanD);

// ---- hairpin: a shorted section of two-wire line (f MHz, lengths mm) ------------
// Characteristic impedance 120·arcosh(S/d), as 60·ln(x + √(x² − 1)) with
// x = 2(S/d)² − 1.
double twoWireImpedance(double spacing, double wireD);
// Length in mm whose shorted input reactance equals that of L µH.
double hairpinLength(double f, double inductance, double z0);
// Inductance in µH of a shorted section M mm long (negative beyond λ/4).
double hairpinInductance(double f, double length, double z0);

// ---- single turn of round wire (a: size in cm, δ: wire diameter in cm) ------
// Classic handbook approximations; the circle takes a as its mean diameter,
// the square as its side. The equilateral triangle is the one of the
// conductor configurations (conductor_calc::equilateralTriangleLoop).
double circularTurnInductance(double a, double wireD);
double squareTurnInductance(double a, double wireD);

// ---- multilayer coil on a bobbin (cm, µH) ----------------------------------------
// Wheeler's multilayer correction on the single-layer form:
// L = Dm²N² / (45.72·Dm + 101.6·w + 85.344·t + 65.024·t·w/Dm), with the
// winding thickness t = n·d0, the mean turn diameter Dm = d1 + t (the
// winding spans d1 to d1 + 2t) and the winding length w = (N/n + 1)·d0
// (N/n turns per layer plus one wire). Dm also gives the ratio Dm/w and the
// wire length π·Dm·N.
struct MultilayerCoil {
    double thickness = 0;      // t, cm
    double meanD = 0;          // Dm, cm
    double discriminant = 0;   // of the quadratic in N
    double turns = 0;          // N, all layers together
    double length = 0;         // w, cm
    double ratio = 0;          // Dm / w
    double wireLength = 0;     // m
};
MultilayerCoil multilayerCoil(double inductance, double formerD, double wireD, int layers);

// ---- printed VHF/UHF inductors (mm, µH) --------------------------------------------
// Flat strip of length b, width w and thickness h: the straight-strip
// formula 0.00508·b·[ln(2b/(w + h)) + 0.5 + 0.2235·(w + h)/b], b in inches.
double stripInductance(double h, double w, double b);
// Straight wire of diameter d at height h above a plane, grounded at its far
// end after a run of length b (image theory: a wire loop with its image).
double wireOverPlaneInductance(double h, double b, double d);

} // namespace aircoil
