#pragma once
// Formulas of the single-layer air solenoid pages: the unloaded-Q factors
// (the ITT factor curve and the polynomial factor), the skin depth of copper
// and the self-resonant frequency estimate.
//
// Units: f in MHz, diameters and lengths in cm, wire diameters in mm, skin
// depth in mm. Every function stops the calling handler with
// rf::ArithmeticFault where the classic run time stopped it (a zero divisor,
// an overflow), so no page shows "inf" and no message follows a fault.

#include <QString>

namespace solenoid {

// num / den; a zero divisor or an overflow is an arithmetic fault.
double Ratio(double num, double den);

// √x; a negative x is an arithmetic fault.
double Root(double x);

// Q factor K(x) of a single-layer coil from the ITT reference data curve,
// against x = winding length / mean diameter, for the diameter in cm:
// Q = D'·K(x)·√f. The published graph (factor for inches) is stored divided
// by 2.54; read by straight lines between neighbouring points, a segment
// including its lower end; 11.811 below x = 0.1 and 55.118 from x = 6 on.
double IttFactor(double x);

// Polynomial Q factor K_H(x) of a single-layer coil against
// x = mean diameter / winding length (Q = K_H/2.54·D'·√f). Defined for
// 0.2 ≤ x ≤ 5: a cubic fit below 1, another above 1, and 94.8147195 at
// x = 1 exactly. Returns false (and sets factor to 0) outside the range.
bool HolvastFactor(double x, double &factor);

// Skin depth of copper, 66.2/√(f·10⁶) mm, and the smallest sensible wire
// diameter, 2.5 skin depths; written into the shared SkinDepth and MinWireD.
void SkinDepthStep(double f);

// Unloaded Q of a coil of mean diameter D' (cm) and winding length l (cm)
// at f MHz, with the skin depth step: each writes CoilQ, SkinDepth and
// MinWireD.
//  - by the ITT factor curve, x = l/D': Q = D'·K(x)·√f;
void IttQ(double f, double meanDiameter, double length);
//  - by the polynomial factor, x = D'/l: Q = K_H(x)/2.54·D'·√f. Outside its
//    range it shows rangeText (information icon) titled with l/D' as
//    "####0.00 = μηκος/διαμετρο" and goes on with Q = 0.
void PolynomialQ(double f, double meanDiameter, double length, const QString &rangeText);

// Self-resonant frequency in MHz of a single-layer coil of N turns, winding
// length l (cm) and mean diameter D' (cm): 2987.04·(l/D')^0.2 / (D'·N).
// N = 0 (or D' = 0) divides by zero: an arithmetic fault.
double SelfResonantFrequency(double length, double meanDiameter, double turns);

} // namespace solenoid
