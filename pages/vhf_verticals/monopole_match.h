#pragma once
// The λ/2 and 5/8 λ monopoles of Form3201 as pure functions: the whips'
// input impedance read from digitised curves against their slenderness, and
// each whip's dimensions with the base match to a line of impedance Z0 (a
// coil from the whip base to ground, a capacitor in series from the line).

#include <optional>

namespace monopole_match {

// The four impedance curves, read against x = (λ/2 in mm)/d for the λ/2
// whip and x = (5/8 λ in mm)/d for the 5/8 λ whip.
enum class Curve { Rin12, Xin12, Rin58, Xin58 };

// Where a curve was read: on it, or before or beyond its 15 points.
enum class Reach { OnCurve, TooThick, TooThin };

struct CurveReading {
    double value = 0;   // Ω; 0 off the curve
    Reach reach = Reach::OnCurve;
};

// The x of a curve for f MHz and a mast diameter d mm.
double curveX(Curve curve, double f, double d);
// The curve read by straight lines between its points; x = 1000, the last
// point, gives its value; below 4 and beyond 1000 it gives 0.
CurveReading readCurve(Curve curve, double x);

// The base match of a whip of impedance R + jX to a line of impedance Z0:
// the shunt reactance Xp that makes the real part Z0, then the series
// reactance Xs that cancels what is left. No value when no shunt reactance
// can (R² + X² < Z0·R). When Z0 = R the quadratic in Xp is linear and its
// root is −C/B.
struct Match {
    double Xp = 0, Xs = 0;   // Ω
};
std::optional<Match> baseMatch(double Z0, double R, double X);

// One whip's results.
struct Antenna {
    double height = 0;    // cm
    double radial = 0;    // cm, each of the four radials
    std::optional<double> coil;        // µH, |Xp| as an inductance
    std::optional<double> capacitor;   // pF, |Xs| as a capacitance
};

// The λ/2 and the 5/8 λ whip at f MHz with a mast of d mm, matched to Z0
// from their curve values R and X.
Antenna halfWave(double f, double d, double Z0, double R, double X);
Antenna fiveEighths(double f, double d, double Z0, double R, double X);

} // namespace monopole_match
