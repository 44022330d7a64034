#pragma once
// Resistive attenuators between equal source and load resistances Z
// (chapter 8): the T (series arms R1, shunt R2), the Π (series arm R3,
// shunts R4) and the Γ (series R1, shunt R2 across the output), their
// analysis from given resistors, and the star–delta (T–Π) transformation.
// Resistances in Ω, attenuation in dB.

#include <functional>
#include <optional>

namespace attenuator {

// Voltage ratio K = 10^(a/20) of an attenuation of a dB.
double voltageRatio(double a);

// A matched T: two series arms R1 and one shunt R2.
struct Tee {
    double series = 0;   // R1
    double shunt = 0;    // R2
};
// A matched Π: one series arm R3 and two shunts R4.
struct Pi {
    double series = 0;   // R3
    double shunt = 0;    // R4
};
// The Γ (L) pad: series R1 from the input, shunt R2 across the output; the
// third value is Z·(Z/R1 + 1), which the page shows beside them.
struct Gamma {
    double k = 0;        // output over input voltage, 10^(−a/20)
    double series = 0;   // R1
    double shunt = 0;    // R2
    double third = 0;
};

// Designs for resistance Z and attenuation a. K = 1 (an attenuation too
// small to change the voltage) divides by zero in R2 and R4 of the T and Π
// and in R2 of the Γ: callers refuse it first with lossTooSmall().
Tee teeFromLoss(double z, double a);
Pi piFromLoss(double z, double a);
Gamma gammaFromLoss(double z, double a);
bool lossTooSmall(double a);         // 10^(a/20) is exactly 1 in doubles

// Analysis of a matched T or Π from its resistors, step by step as the
// reverse page computes: x = series/shunt, then the voltage ratio
// w = x + 1 + √(x·(x + 2)), the attenuation 20·log10(w), and the image
// impedance R1·√(2/x + 1) of the T or R4/√(2/x + 1) of the Π.
double lossRatio(double x);
double decibels(double w);
double teeImpedance(double series, double x);
double piImpedance(double shunt, double x);

// One step of a computation that handles its own faults: the step's value,
// or nothing when the step divides by zero, takes the root or logarithm of a
// negative number or overflows. A failed step leaves no floating-point
// exception flag behind, so the handler that asked goes on.
std::optional<double> attempt(const std::function<double()> &step);

// Star–delta transformation. The T has a left series arm r1, a right series
// arm r2 and a shunt r3; the Π a series arm r1 and shunts r2 (left) and r3
// (right).
struct Three {
    double r1 = 0, r2 = 0, r3 = 0;
};
// Each Π arm is S over the T arm that does not touch it,
// S = r1·r2 + r1·r3 + r2·r3.
Three teeToPi(const Three &tee);
// Each T arm is the product of the two Π arms that meet at its end over
// their sum.
Three piToTee(const Three &pi);

} // namespace attenuator
