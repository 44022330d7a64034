#pragma once
// Inductance of conductor configurations: loops of round wire (L in µH from
// lengths in metres) and lines over ground or in pairs (L' in µH per metre).
// Every formula takes the relative permeability μr of the surroundings and
// uses μ0 = 4π/10 µH/m with π = 4·arctan 1. The formulas are the classic
// low-frequency (uniform current) results for thin wires; the pages check
// their inputs before calling, so the logarithms and divisions here are
// defined, except where a function says otherwise.

namespace conductor_calc {

double pi();   // 4·arctan 1
double mu0();  // 4π/10, µH/m

// ln(x + √(x² + 1)) and ln(x + √(x² − 1)), written out as the formulas use them.
double asinhLn(double x);
double acoshLn(double x);

// Circular loop of N turns, loop radius R, wire radius a:
// L = N²·R·μ0·μr·(ln(8R/a) − 2).
double circleLoop(double turns, double radius, double wireRadius, double mur);

// Rectangular loop W × h of wire radius a (Grover's rectangle). `main` is
// the published form; `second` has the two logarithms ln(2h/a), ln(2W/a)
// exchanged, which the page shows beside it.
struct RectangleInductance {
    double main;
    double second;
};
RectangleInductance rectangleLoop(double turns, double width, double height, double wireRadius, double mur);

// Square loop of side W: L = (2·μ0·μr·N²·W/π)·(ln(W/a) − 0.774).
double squareLoop(double turns, double side, double wireRadius, double mur);

// Equilateral triangle of side S: L = (3·μ0·μr·N²·S/(2π))·(ln(S/a) − 1.405).
double equilateralTriangleLoop(double turns, double side, double wireRadius, double mur);

// Isosceles triangle of base b and equal sides C. A base of 2C or more is no
// triangle: the formula's root has no real value (or its divisor is zero),
// and that is an rf::ArithmeticFault.
double isoscelesTriangleLoop(double turns, double base, double side, double wireRadius, double mur);

// Flat strip of width W at height h over ground, and equally two strips of
// width W at distance h: L' = μ0·μr·h/W.
double stripOverGround(double width, double height, double mur);

// Round conductor of radius a, centre at height h over ground:
// L' = (μ0·μr/(2π))·acosh(h/a).
double wireOverGround(double height, double wireRadius, double mur);

// Two round conductors of radius a at centre distance d:
// L' = (μ0·μr/π)·acosh(d/(2a)).
double twoWires(double distance, double wireRadius, double mur);

// Two coplanar strips of width W at centre distance d:
// L' = (μ0·μr/π)·acosh(d/W).
double coplanarStrips(double width, double distance, double mur);

} // namespace conductor_calc
