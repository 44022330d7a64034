/*
 * Evaluates the closed-form inductance formulas declared in the header, each scaled by μ0·μr and,
 * for the loops, by N². pi() and mu0() are recomputed on every call, and the line formulas go
 * through the written-out acoshLn.
 */
#include "pages/coils/conductor_calc.h"

#include "platform/numbers.h"

#include <cmath>

namespace conductor_calc {

double pi() { return 4 * std::atan(1.0); }
double mu0() { return 4 * pi() / 10; }

double asinhLn(double x) { return std::log(x + std::sqrt(x * x + 1)); }
// For x < 1 the root's argument is negative and the result is NaN; x = 1 gives ln 1 = 0.
double acoshLn(double x) { return std::log(x + std::sqrt(x * x - 1)); }

double circleLoop(double turns, double radius, double wireRadius, double mur)
{
    return turns * turns * radius * mu0() * mur * (std::log(8 * radius / wireRadius) - 2);
}

RectangleInductance rectangleLoop(double turns, double width, double height, double wireRadius, double mur)
{
    const double W = width, h = height, a = wireRadius;
    const double k = turns * turns * mu0() * mur / pi();
    const double s = std::sqrt(W * W + h * h);
    // The terms both forms share; only the pairing of the two logarithms differs, so for a square
    // (W = h) main and second are equal.
    const double common = 2 * s - 2 * (W + h) - h * std::log((h + s) / W) - W * std::log((W + s) / h);
    return {k * (common + h * std::log(2 * h / a) + W * std::log(2 * W / a)),
            k * (common + h * std::log(2 * W / a) + W * std::log(2 * h / a))};
}

double squareLoop(double turns, double side, double wireRadius, double mur)
{
    return (2 * mu0() * mur * turns * turns * side / pi()) * (std::log(side / wireRadius) - 0.774);
}

double equilateralTriangleLoop(double turns, double side, double wireRadius, double mur)
{
    return (3 * mu0() * mur * turns * turns * side / (2 * pi())) * (std::log(side / wireRadius) - 1.405);
}

double isoscelesTriangleLoop(double turns, double base, double side, double wireRadius, double mur)
{
    const double b = base, C = side, a = wireRadius;
    // q2 = b²·(4C² − b²), positive only for b ≠ 0 and b < 2C; b = 2, C = 1 gives 16 − 16 = 0, the
    // flat triangle, reported as division by zero.
    const double q2 = 4 * b * b * C * C - b * b * b * b;
    // Written as !(q2 > 0) so that a NaN q2 also stops here; it is neither below zero nor above
    // it, so it gets the division-by-zero text.
    if (!(q2 > 0))
        throw rf::ArithmeticFault(q2 < 0 ? "square root of a negative number" : "division by zero");
    const double q = std::sqrt(q2);
    const double x1 = b * b / q;
    const double x2 = (2 * C * C - b * b) / q;
    return (turns * turns * mu0() * mur / (2 * pi())) *
           ((2 * C + b) * std::log(2 * C / a) - 2 * (b + C) * asinhLn(x1) - 2 * C * asinhLn(x2) - (2 * C + b));
}

double stripOverGround(double width, double height, double mur) { return mu0() * mur * height / width; }

double wireOverGround(double height, double wireRadius, double mur)
{
    return (mu0() * mur / (2 * pi())) * acoshLn(height / wireRadius);
}

double twoWires(double distance, double wireRadius, double mur)
{
    // Wires that touch (d = 2a) give acosh 1 = 0.
    return (mu0() * mur / pi()) * acoshLn(distance / (2 * wireRadius));
}

double coplanarStrips(double width, double distance, double mur)
{
    return (mu0() * mur / pi()) * acoshLn(distance / width);
}

} // namespace conductor_calc
