/*
 * Formulas for loaded and top-hat verticals: conductor impedance, the reactance of a section from
 * the tangent or cotangent of its electrical length, the loading inductance, radiation resistance
 * from the current along the radiator, hat capacitance and the base match. Every step goes through
 * naturalLog, squareRoot, ratio, square and finite. These raise rf::ArithmeticFault instead of
 * letting NaN or infinity reach a result, so callers catch one kind of fault. LTwoSections and
 * LOneSection also set the shared Lamda.
 */
#include "pages/hf_verticals/loaded_vertical_calc.h"

#include "lib/module1.h"
#include "platform/numbers.h"

#include <cmath>

namespace loaded_vertical {

namespace {
double naturalLog(double x)
{
    // Written as !(x > 0) so that NaN is refused as well, which x <= 0 would let through.
    if (!(x > 0))
        throw rf::ArithmeticFault("logarithm of a non-positive number");
    return std::log(x);
}

double squareRoot(double x)
{
    if (!(x >= 0))
        throw rf::ArithmeticFault("square root of a negative number");
    return std::sqrt(x);
}

// A square that overflows to infinity is caught here.
double square(double x) { return finite(x * x); }
} // namespace

double finite(double value)
{
    if (!std::isfinite(value))
        throw rf::ArithmeticFault("overflow");
    return value;
}

double ratio(double num, double den)
{
    // Only an exact zero is refused; a tiny denominator passes, and finite throws if the quotient
    // overflows.
    if (den == 0)
        throw rf::ArithmeticFault("division by zero");
    return finite(num / den);
}

// ---- impedance of a conductor ---------------------------------------------------------------

double Zkat(double h, double d) { return finite(60 * (naturalLog(ratio(4000 * h, d)) - 1)); }

// Zkat plus 60; h = 10 m and d = 20 mm give ln 2000 ≈ 7.60, so Zh ≈ 456 Ω and Zkat ≈ 396 Ω.
double Zh(double h, double d) { return finite(60 * naturalLog(ratio(4000 * h, d))); }

double Zvnew(double a, double b, double c)
{
    const double shape = squareRoot(ratio(4 * a + b, 4 * a + 3 * b));
    const double logarithm = naturalLog(finite(2000 * ratio(b, c) * shape));
    // Dividing 60000/18 by (1000/18)/ln leaves 60·ln of the shaped ratio.
    return ratio(60000.0 / 18, ratio(1000.0 / 18, logarithm));
}

// ---- reactance of a section and the loading inductance --------------------------------------

double FX1(double Z, double h, double lamda)
{
    // θ in radians; h = λ/8 gives θ = π/4, so X equals Z.
    const double theta = ratio(kTwoPi * h, lamda);
    return finite(Z * std::tan(theta));
}

double FX2(double Z, double h, double lamda)
{
    const double theta = ratio(kTwoPi * h, lamda);
    // Z·cot θ; with h = 0 the tangent is 0 and ratio throws.
    return ratio(Z, std::tan(theta));
}

double FX1OpenEnd(double Z, double h, double lamda) { return FX2(Z, h, lamda); }

double LTwoSections(double f, double H1, double d1, double H2, double d2)
{
    // Lamda is shared, so after this call it holds 300/f for any later reader.
    Lamda = ratio(300, f);
    const double Z1 = Zkat(H1, d1);
    const double Z2 = Zkat(H2, d2);
    const double X1 = FX1(Z1, H1, Lamda);
    const double X2 = FX2(Z2, H2, Lamda);
    // With f in MHz the reactance difference over 2πf comes out in µH.
    return ratio(X2 - X1, kTwoPi * f);
}

double LOneSection(double f, double h, double d)
{
    Lamda = ratio(300, f);
    const double Z = Zkat(h, d);
    const double X = FX1OpenEnd(Z, h, Lamda);
    return ratio(X, kTwoPi * f);
}

// ---- radiation resistance -------------------------------------------------------------------

double RradKatwL(double lamda, double h) { return kRadiationFactor * square(std::tan(ratio(kPi * h, lamda))); }

double RradMesiLHeights(double lamda, double H1, double H2)
{
    // Since 1 − sin(π/2 − θ2) equals 1 − cos θ2, this matches RradMesiLAngles with the angles
    // worked out from the heights.
    const double current = 1 - std::sin(kHalfPi - ratio(kTwoPi * H2, lamda)) + std::sin(ratio(kTwoPi * H1, lamda));
    return kRadiationFactor * square(current);
}

double RradMesiLAngles(double theta1, double theta2)
{
    return kRadiationFactor * square(std::sin(theta1) + 1 - std::cos(theta2));
}

double RradLBasi(double lamda, double h)
{
    const double x = ratio(kTwoPi * h, lamda);
    // Since (1 − cos x)/sin x equals tan(x/2), this gives the same value as RradKatwL, but at h =
    // 0 the sine is zero and ratio throws where RradKatwL returns 0.
    return kRadiationFactor * square(ratio(1 - std::cos(x), std::sin(x)));
}

double RradHat(double f, double h)
{
    const double lamda = ratio(300, f);
    return kRadiationFactor * square(std::sin(ratio(kTwoPi * h, lamda)));
}

double RradHatAnwL(double theta) { return kRadiationFactor * square(std::sin(theta)); }

double RradHatMesiL(double theta1, double theta2, double theta3)
{
    return kRadiationFactor * square(std::sin(theta1) + 1 - std::cos(theta2 + theta3));
}

// ---- capacitance of a hat conductor ---------------------------------------------------------

double ChatAgwgou(double a, double b, double c, double d)
{
    const double H = c + d;
    // r ≥ a, so (r − a)/(r + a) lies between 0 and 1.
    const double r = squareRoot(square(4 * H) + square(a));
    const double argument = ratio(finite(2000 * a * ratio(r - a, r + a)), b);
    return ratio((1000.0 / 18) * a, naturalLog(argument));
}

// ---- matching the base to the line ------------------------------------------------------------

std::optional<BaseMatching> baseMatching(BaseMatch kind, double Rs, double X, double Q, double Z0)
{
    // A, B and C are the coefficients of A·x² + B·x + C = 0 in the reactance x of the matching
    // element.
    double A, B, C;
    if (kind == BaseMatch::ShuntCoil) {
        const double G = ratio(1, Z0);
        A = finite((Q + ratio(1, Q)) * G);
        B = finite(2 * Rs * G - 2 * Q * G * X);
        C = finite(G * Q * (square(Rs) + square(X)) - Q * Rs - X);
    } else {
        A = finite(1 + ratio(1, square(Q)));
        B = finite(2 * ratio(Rs, Q) - 2 * X - ratio(Z0, Q));
        C = finite(square(Rs) + square(X) - Z0 * Rs);
    }
    const double D = finite(square(B) - finite(4 * A * C));
    // A negative discriminant means no real element reaches Z0, and the caller gets no result.
    if (D < 0)
        return std::nullopt;
    // The coil's own loss grows with it: the smaller root for the coil, which
    // shrinks the loading coil, the larger one for the capacitor.
    const double root = std::sqrt(D);
    BaseMatching m{};
    m.x = kind == BaseMatch::ShuntCoil ? ratio(-B - root, 2 * A) : ratio(-B + root, 2 * A);
    m.Xr = kind == BaseMatch::ShuntCoil ? X - m.x : m.x - X;
    // The element's own loss x/Q is added to Rs; Q = 0 makes ratio throw.
    m.R = finite(ratio(m.x, Q) + Rs);
    // Converts the series R + jXr to its parallel reactance; Xr = 0 throws.
    m.Xshunt = ratio(finite(square(m.R) + square(m.Xr)), m.Xr);
    return m;
}

} // namespace loaded_vertical
