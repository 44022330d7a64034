/*
 * Holds the arithmetic of the lossy-line study, with phasors carried in polar form, angles in
 * degrees, and kp converting rectangular pairs into that form. study runs the chain in a fixed
 * order: load reflection Γ2, its transfer to the input Γ1, input impedance, the Thevenin
 * equivalent, then currents, voltages, powers and losses. Each step uses earlier results, and
 * study records whether every number came out finite. resultsText formats a Study as 23 numbered
 * lines. inputAtLength repeats the Γ2 → Γ1 → Z1 steps for any electrical length, so a diagram can
 * sweep it.
 */
#include "pages/lines/lossy_study.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/numbers.h"

#include <cmath>
#include <initializer_list>

namespace lossy_study {

namespace {
// The constant the procedures work with (the study computes 4·arctan 1).
constexpr double kPi = 3.14159265358979;
// dB per neper, as the line tables give it (not 20/ln 10).
constexpr double kDbPerNeper = 8.686;

// Returns π as the study computes it, which differs from kPi only in the last digits.
double studyPi() { return 4 * std::atan(1.0); }

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}
} // namespace

// Returns the magnitude and an angle in degrees, chosen case by case so the angle lies in (−180°,
// 180°]; kp(−1, −1) gives 45° − 180° = −135°, and the origin gives 0°.
Polar kp(double a, double b)
{
    Polar p;
    p.mag = std::sqrt(a * a + b * b);
    const double k = 180 / kPi;
    if (a == 0 && b > 0)
        p.ang = 90;
    else if (a == 0 && b < 0)
        p.ang = -90;
    else if (a >= 0 && b == 0)
        p.ang = 0;
    else if (a < 0 && b == 0)
        p.ang = 180;
    else if (a > 0 && b > 0)
        p.ang = k * std::atan(std::abs(b / a));
    else if (a > 0 && b < 0)
        p.ang = -k * std::atan(std::abs(b / a));
    else if (a < 0 && b > 0)
        p.ang = 180 - k * std::atan(std::abs(b / a));
    else if (a < 0 && b < 0)
        p.ang = k * std::atan(std::abs(b / a)) - 180;
    else
        p.ang = std::nan("");   // a or b not a number
    return p;
}

// Γ = (Z − Zo)/(Z + Zo), taken as a quotient of polar forms; the angle is a plain difference, so
// it can fall outside ±180°.
Polar NewReflectionFactorG2(double R, double X, double Zo)
{
    const Polar num = kp(R - Zo, X);
    const Polar den = kp(R + Zo, X);
    return {num.mag / den.mag, num.ang - den.ang};
}

// Carries the reflection m∠θ down the line and back: the magnitude falls by e^−A (A is the
// round-trip loss in nepers) and the angle turns back by B degrees, and kp brings the angle back
// into range.
Polar NewReflectionFactorG1(double m, double theta, double A, double B)
{
    const double mm = std::exp(-A) * m;
    const double g = (theta - B) * kPi / 180;
    return kp(mm * std::cos(g), mm * std::sin(g));
}

Impedance NewZinput(double m, double theta, double Zo)
{
    const double e = theta * kPi / 180;
    const double a1 = 1 + m * std::cos(e), b1 = m * std::sin(e);
    // 1 + Γ = a1 + jb1 and 1 − Γ = a2 − jb2. Multiplying by the conjugate a2 + jb2 and dividing by
    // D = |1 − Γ|² gives Z = Zo(1 + Γ)/(1 − Γ). For Γ = 1 exactly D is zero, and the results are
    // not finite.
    const double a2 = 1 - m * std::cos(e), b2 = m * std::sin(e);
    const double D = a2 * a2 + b2 * b2;
    Impedance z;
    z.R = Zo * (a1 * a2 - b1 * b2) / D;
    z.X = Zo * (a1 * b2 + a2 * b1) / D;
    const Polar p = kp(z.R, z.X);
    z.mag = p.mag;
    z.ang = p.ang;
    return z;
}

// Vth = 2·Vg·Zo·e^(−A/2)∠(−B/2) / ((Zo + Zg)(1 − Γ)), with Γ = m∠θ; A/2 and B/2 are the one-way
// loss and phase, and Cr + jCi below is 1/(1 − Γ).
Polar NewVthevenin(double m, double theta, double Zo, double A, double B, double Vg, double Rg, double Xg)
{
    double r = Vg * 2 * Zo * std::exp(-A / 2);
    const Polar zs = kp(Zo + Rg, Xg);
    r = r / zs.mag;
    double v = -zs.ang - B / 2;
    const double w = theta * kPi / 180;
    const double c = 1 - m * std::cos(w), s = m * std::sin(w);
    const double Cr = c / (s * s + c * c), Ci = s / (s * s + c * c);
    const Polar q = kp(Cr, Ci);
    r = q.mag * r;
    v = v + q.ang;
    return kp(r * std::cos(v * kPi / 180), r * std::sin(v * kPi / 180));
}

// The load current is Vm∠Vtheta divided by the sum of the Thevenin impedance Zm∠Ztheta and the
// load R + jX.
Polar Ik(double Vm, double Vtheta, double R, double X, double Zm, double Ztheta)
{
    const double h = Ztheta * kPi / 180;
    const Polar M = kp(Zm * std::cos(h) + R, Zm * std::sin(h) + X);
    const double r = Vm / M.mag;
    const double t = (Vtheta - M.ang) * kPi / 180;
    return kp(r * std::cos(t), r * std::sin(t));
}

// I1 = V/(Zg + Z1), taking V at angle 0.
Polar Iin(double V, double Rg, double Xg, double R1, double X1)
{
    const Polar M = kp(Rg + R1, Xg + X1);
    return {V / M.mag, -M.ang};
}

double SWR(double g)
{
    const double m = std::abs(g);
    // |g| = 1 returns 1e8 instead of dividing by zero, so the result stays finite and prints as a
    // large number.
    if (m == 1)
        return 1e8;
    return (1 + m) / (1 - m);
}

Losses Np(double alpha, double d, double m1, double m2, double A)
{
    Losses l;
    l.Lm = alpha / 100 * d;
    // The ratio is (1 − |Γ1|²)·e^A/(1 − |Γ2|²). On a matched load it is e^A, so Lt = 4.343·A,
    // which with study's A equals alpha·d/100 = Lm up to the rounding of 8.686, and Lad ≈ 0.
    double ratio = std::abs((1 - m1 * m1) * std::exp(A) / (1 - m2 * m2));
    l.Lt = 10 * Log10V(ratio);   // a zero ratio is read as 10⁻⁹
    l.Lad = l.Lt - l.Lm;
    return l;
}

// Returns θ = 360·d/(λ·vf) reduced to one turn, keeping its sign; d = 3, λ = 4 and vf = 0.5 give θ
// = 540° and 180°.
double HlektrikoMikosseMoires(double d, double lambda, double vf)
{
    const double theta = d * 360 / (lambda * vf);
    const double turns = std::trunc(theta / 360);
    return (theta / 360 - turns) * 360;
}

Inputs defaults() { return {29.3, 25, 50, 0.667, 8.656, 50, -50, 50, 0, 200}; }

bool inputsOk(const Inputs &in)
{
    // The && chain stops at the first failing check, so the later checks are not run; the
    // reactances X2 and Xg are not checked and take either sign.
    return rf::inputOk(in.f > 0, QStringLiteral(" Δωστε συχνοτητα σε  ΜΗΖ f > 0 ")) &&
           rf::inputOk(in.d >= 0, QStringLiteral(" Δωστε μηχανικο μήκος γραμμής  σε m  d > 0 ")) &&
           rf::inputOk(in.Zo > 0, QStringLiteral(" Δωστε την κυματικη αντισταση γραμμής Zο>0  πχ Zο=50Ω ή 75Ω  ")) &&
           rf::inputOk(in.vf > 0 && in.vf <= 1, QStringLiteral(" Δωστε  τον συντελεστη ταχυτητας γραμμης vf  0<vf<=1")) &&
           rf::inputOk(in.alpha >= 0, QStringLiteral(" Δωστε την απώλεια της γραμμής σε db/100m >0 ")) &&
           rf::inputOk(in.R2 > 0, QStringLiteral(" Δωστε πραγματικό μέρος  της  αντίστασης της κεραίας R2(Ω)>0  ")) &&
           rf::inputOk(in.Rg > 0, QStringLiteral(" Δωστε την ωμικη αντίσταση της πηγης/πομπου Rg(Ω)>0  πχ 50Ω  ")) &&
           rf::inputOk(in.Vg > 0, QStringLiteral(" Δωστε την ταση της πηγης ή πομπου Vg(V)>0  "));
}

Study study(const Inputs &in)
{
    const double pi = studyPi();
    Study s;
    // f is in MHz, so λ = 300/f metres; 30 MHz gives 10 m.
    s.lambda = 300 / in.f;
    // A is the round-trip loss in nepers (dB/100 m to dB/m, dB to Np, times 2d), and B is the
    // round-trip phase 2d·2π/λg in degrees.
    s.A = in.alpha / 100 / kDbPerNeper * 2 * in.d;
    s.B = in.d * 2 * (pi * 2 / (s.lambda * in.vf)) * (180 / pi);
    s.G2 = NewReflectionFactorG2(in.R2, in.X2, in.Zo);
    s.G1 = NewReflectionFactorG1(s.G2.mag, s.G2.ang, s.A, s.B);
    s.Z1 = NewZinput(s.G1.mag, s.G1.ang, in.Zo);
    s.VSWR2 = SWR(s.G2.mag);
    s.VSWR1 = SWR(s.G1.mag);
    s.Gg = NewReflectionFactorGg(in.Rg, in.Xg, in.Zo);
    s.GgLoad = NewReflectionFactorG1thevenin(s.Gg.mag, s.Gg.ang, s.A, s.B);
    s.Zth = NewZinputThevenin(s.GgLoad.mag, s.GgLoad.ang, in.Zo);
    s.Rth = s.Zth.mag * std::cos(pi * s.Zth.ang / 180);
    s.Xth = s.Zth.mag * std::sin(pi * s.Zth.ang / 180);
    s.Vth = NewVthevenin(s.GgLoad.mag, s.GgLoad.ang, in.Zo, s.A, s.B, in.Vg, in.Rg, in.Xg);
    s.I2 = Ik(s.Vth.mag, s.Vth.ang, in.R2, in.X2, s.Zth.mag, s.Zth.ang);
    // ½·R·|I|² takes the currents as peak amplitudes; Pap is the power lost between the two ends.
    s.P2 = 0.5 * in.R2 * s.I2.mag * s.I2.mag;
    s.I1 = Iin(in.Vg, in.Rg, in.Xg, s.Z1.R, s.Z1.X);
    s.P1 = 0.5 * s.Z1.R * s.I1.mag * s.I1.mag;
    s.Pap = s.P1 - s.P2;
    s.V1 = {std::sqrt(s.Z1.R * s.Z1.R + s.Z1.X * s.Z1.X) * s.I1.mag,
            kp(s.Z1.R * s.I1.mag, s.Z1.X * s.I1.mag).ang + s.I1.ang};
    s.V2 = {std::sqrt(in.R2 * in.R2 + in.X2 * in.X2) * s.I2.mag,
            kp(in.R2 * s.I2.mag, in.X2 * s.I2.mag).ang + s.I2.ang};
    const Polar zg = kp(in.Rg, in.Xg), z2 = kp(in.R2, in.X2);
    s.Zg = {zg.mag, in.Rg, in.Xg, zg.ang};
    s.Z2 = {z2.mag, in.R2, in.X2, z2.ang};
    s.loss = Np(in.alpha, in.d, s.G1.mag, s.G2.mag, s.A);
    s.theta = in.d * 360 / (s.lambda * in.vf);
    s.phi = HlektrikoMikosseMoires(in.d, s.lambda, in.vf);
    // finite is only recorded here; study returns its results either way.
    s.finite = allFinite({s.lambda, s.A, s.B, s.theta, s.phi, s.VSWR2, s.VSWR1, s.loss.Lm, s.loss.Lt, s.loss.Lad,
                          s.P1, s.P2, s.Pap, s.G2.mag, s.G2.ang, s.G1.mag, s.G1.ang, s.Gg.mag, s.Gg.ang,
                          s.GgLoad.mag, s.GgLoad.ang, s.Z1.mag, s.Z1.R, s.Z1.X, s.Z1.ang, s.Zth.mag, s.Zth.ang,
                          s.Zg.mag, s.Zg.ang, s.Z2.mag, s.Z2.ang, s.Rth, s.Xth, s.Vth.mag, s.Vth.ang, s.V1.mag,
                          s.V1.ang, s.I1.mag, s.I1.ang, s.V2.mag, s.V2.ang, s.I2.mag, s.I2.ang});
    return s;
}

namespace {
QString impedanceLine(const char *head, const Impedance &z, double R, double X)
{
    return QString::fromUtf8(head) + rf::fmt(z.mag, QStringLiteral("####0.### Ω")) + QStringLiteral(" |__") +
           rf::fmt(z.ang, QStringLiteral("####0.## μ = ")) + rf::fmt(R, QStringLiteral("####0.### ")) +
           QStringLiteral(" +J  ") + rf::fmt(X, QStringLiteral("####0.### Ω"));
}

QString polarLine(const char *head, const Polar &p, const char *unitMask)
{
    return QString::fromUtf8(head) + rf::fmt(p.mag, QString::fromUtf8(unitMask)) + QStringLiteral(" |__") +
           rf::fmt(p.ang, QStringLiteral("####0.## μ"));
}
} // namespace

QString resultsText(const Inputs &in, const Study &s)
{
    const QString m = QStringLiteral("######0.### m");
    const double lg = s.lambda * in.vf;
    QStringList l;
    // The masks carry the text that follows each number, so one fmt call prints a value and the
    // caption after it.
    l << QStringLiteral("1)   Συχνοτητα f = ") + rf::numText(in.f) + QStringLiteral("MHZ.") +
             QStringLiteral("  Mηκος κυματος λ = ") + rf::fmt(s.lambda, QStringLiteral("######0.### m Mηκος λ/2 = ")) +
             rf::fmt(s.lambda / 2, QStringLiteral("######0.### m Mηκος λ/4  = ")) + rf::fmt(s.lambda / 4, m);
    l << QStringLiteral("2)   Μηκος κύματος στη γραμμη λg = λ*Vf = ") + rf::fmt(lg, m) + QStringLiteral(" Mηκος λg/2 = ") +
             rf::fmt(lg / 2, QStringLiteral("######0.### m Mηκος λg/4  = ")) + rf::fmt(lg / 4, m);
    l << QStringLiteral("3)    Φυσικο μηκος γραμμης d = ") + rf::fmt(in.d, m) +
             QStringLiteral(" Που αντιστοιχει σε ηλεκτρικο μηκος θ = ") +
             rf::fmt(s.theta, QStringLiteral("######0.## μ ή ανηγμενο στον 1ο κυκλο φ = ")) +
             rf::fmt(s.phi, QStringLiteral("######0.### μ"));
    const QString swr = QStringLiteral("####0.### /1"), db = QStringLiteral("####0.### db"),
                  watt = QStringLiteral("####0.### Watt");
    l << QStringLiteral("4)    Στασιμα στην κεραία VSWR2 = ") + rf::fmt(s.VSWR2, swr);
    l << QStringLiteral("5)    Στασιμα στην αρχη της γραμμης VSWR1 = ") + rf::fmt(s.VSWR1, swr);
    l << QStringLiteral("6)    Aπώλειες γραμμής σε προσαρμογή Lm = ") + rf::fmt(s.loss.Lm, db);
    l << QStringLiteral("7)    Πρόσθετες απώλειες γραμμής σε αποπροσαρμογή Lad = ") + rf::fmt(s.loss.Lad, db);
    l << QStringLiteral("8)    Συνολικές απώλειες γραμμής Lt = ") + rf::fmt(s.loss.Lt, db);
    l << QStringLiteral("9)    Μεση Ισχύς στην εισοδο  Ρ1 = ") + rf::fmt(s.P1, watt);
    l << QStringLiteral("10)  Μεση Ισχύς στην εξοδο / κεραια  Ρ2 = ") + rf::fmt(s.P2, watt);
    l << QStringLiteral("11)  Μεση Ισχύς που χανετε στην γραμμη Ραπ = ") + rf::fmt(s.Pap, watt);
    l << impedanceLine("12)  Συνθετη αντισταση πομπου/πηγης  Zg =", s.Zg, in.Rg, in.Xg);
    l << impedanceLine("13)  Συνθετη αντισταση στην αρχή της γραμμής Z1 =", s.Z1, s.Z1.R, s.Z1.X);
    l << impedanceLine("14)  Συνθετη αντισταση της κεραιας Z2 =", s.Z2, in.R2, in.X2);
    l << impedanceLine("15)  Συνθετη αντισταση Thevenin Zth =", s.Zth, s.Rth, s.Xth);
    l << polarLine("16)  Ταση Thevenin Vth =", s.Vth, "####0.### V");
    l << polarLine("17)  Ταση στην εισοδο της γραμμης V1 =", s.V1, "####0.### V");
    l << polarLine("18)  Ρευμα στην εισοδο της γραμμης Ι1 =", s.I1, "####0.### A");
    l << polarLine("19)  Ταση στην εξοδο της γραμμης /κεραια  V2 =", s.V2, "####0.### V");
    l << polarLine("20)  Ρευμα στην εξοδο της γραμμης/κεραια  Ι2 =", s.I2, "####0.### A");
    l << polarLine("21)  Συντελεστης ανακλασης στην κεραια Γ2 =", s.G2, "####0.### ");
    l << polarLine("22)  Συντελεστης ανακλασης στην εισοδο Γ1 =", s.G1, "####0.### ");
    l << polarLine("23)  Συντελεστης ανακλασης στον πομπο/πηγη Γg =", s.Gg, "####0.### ");
    return l.join(CrLf());
}

QString faultText() { return QStringLiteral(" Σε καποια απο τα δεδομενα δοθηκαν μη αποδεκτες τιμες,αλλαξτε τες "); }

namespace {
// w is the electrical length in radians, so len = λ·vf·w/2π metres and B works out to 2w in
// degrees. At w = π/2, B = 180°, and a short (Γ2 = 1∠180°) becomes Γ1 at 0°, an open.
Impedance inputAtLength(double lambda, double w, double alpha, double vf, double Zo, const Polar &G2)
{
    const double pi = studyPi();
    const double len = lambda * vf * w / (2 * pi);
    const double A = alpha / 100 / kDbPerNeper * 2 * len;
    const double B = (2 * pi / (lambda * vf)) * (2 * len) * (180 / pi);
    const Polar G1 = NewReflectionFactorG1(G2.mag, G2.ang, A, B);
    return NewZinput(G1.mag, G1.ang, Zo);
}

// This overload recomputes Γ2 from R2 and X2 on every call, whereas InputAlongLine computes it
// once.
Impedance inputAtLength(double lambda, double w, double alpha, double vf, double Zo, double R2, double X2)
{
    return inputAtLength(lambda, w, alpha, vf, Zo, NewReflectionFactorG2(R2, X2, Zo));
}
} // namespace

// RinputNorm and XinputNorm each run the whole computation for one part, while InputNorm gets both
// parts from one run.
double RinputNorm(double lambda, double w, double alpha, double vf, double Zo, double R2, double X2)
{
    return inputAtLength(lambda, w, alpha, vf, Zo, R2, X2).R / Zo;
}

double XinputNorm(double lambda, double w, double alpha, double vf, double Zo, double R2, double X2)
{
    return inputAtLength(lambda, w, alpha, vf, Zo, R2, X2).X / Zo;
}

NormalisedInput InputNorm(double lambda, double w, double alpha, double vf, double Zo, double R2, double X2)
{
    return InputAlongLine(lambda, alpha, vf, Zo, R2, X2).at(w);
}

// G2_ is fixed at construction, so each at(w) redoes only the steps that depend on length.
InputAlongLine::InputAlongLine(double lambda, double alpha, double vf, double Zo, double R2, double X2)
    : lambda_(lambda), alpha_(alpha), vf_(vf), Zo_(Zo), G2_(NewReflectionFactorG2(R2, X2, Zo))
{
}

NormalisedInput InputAlongLine::at(double w) const
{
    const Impedance z = inputAtLength(lambda_, w, alpha_, vf_, Zo_, G2_);
    // Both parts are divided by Zo, so a matched load gives 1 + j0 at every length.
    return {z.R / Zo_, z.X / Zo_};
}

} // namespace lossy_study
