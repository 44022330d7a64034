#pragma once
// The designs of the divider, evolved Γ and tapped-tank pages (Form516,
// Form517, Form519, Form520) as pure functions of their inputs: f in MHz,
// resistances and reactances in Ω, coils in µH, capacitors in pF. Each
// takes inputs its page has already checked.

namespace tank_network {

constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;

// ---- capacitive divider (Form516) -------------------------------------------
// The loaded Q below which R1 at the tap cannot be matched to R2: √(R2/R1 − 1).
double dividerMinimumQ(double R1, double R2);

struct DividerDesign {
    double L = 0, C1 = 0, C2 = 0;
};
// The main design: XL = R2/Q, XC2 from the tap ratio, XC1 the rest.
DividerDesign dividerMainDesign(double f, double Q, double R1, double R2);
// The other design: R1 transformed up to R2, so the series capacitance is set
// by Q against R2/2 and the divider ratio by √(R2/R1).
DividerDesign dividerOtherDesign(double f, double Q, double R1, double R2);

// ---- evolved Γ (Form517) ------------------------------------------------------
// Top version C1 shunt, C2 and L series; bottom version L1 shunt, L2 and C series.
struct EvolvedGamma {
    double C1 = 0, C2 = 0, L = 0;
    double L1 = 0, L2 = 0, C = 0;
};
EvolvedGamma evolvedGamma(double f, double R1, double R2, double Q);

// ---- tapped tanks (Form519, Form520) ----------------------------------------------
// Where a tapped-tank design stopped: completed, or at its first or second limit.
enum class TankStop { Completed, FirstLimit, SecondLimit };

// The tapped coil with a series coupling capacitor C2 to R2 (Form519), tap
// ratio k. k1 = √(R2/R1) is always reached; Q1 only when k > k1.
struct TappedCoilTank {
    TankStop stop = TankStop::Completed;
    double k1 = 0, Q1 = 0;
    double L = 0, C1 = 0, C2 = 0;   // only when completed
};
TappedCoilTank tappedCoilTank(double f, double Q, double R1, double R2, double k);

// The tapped coil with a capacitive divider C2 over C1 and R2 at the middle
// node (Form520), tap ratio κ. g2 is always reached; g1 only when g2 > 0.
struct TappedDividerTank {
    TankStop stop = TankStop::Completed;
    double g2 = 0, g1 = 0;
    double L = 0, C1 = 0, C2 = 0;   // only when completed
};
TappedDividerTank tappedDividerTank(double f, double Q, double kappa, double R1, double R2);

} // namespace tank_network
