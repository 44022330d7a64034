#pragma once
// A lossy transmission line between a Thevenin source and a complex load.
//
// The line (length d, real Zo, velocity factor vf, matched loss α in
// dB/100 m) is fed by a source of peak voltage Vg at 0° behind Zg = Rg + jXg
// and ends in the load Z2 = R2 + jX2. The load's reflection coefficient is
// carried to the input as Γ1 = Γ2·e^(−2αd)·e^(−j2βd); the input impedance
// follows from Z = Zo·(1 + Γ)/(1 − Γ). The source is carried the same way to
// the output end, which gives the Thevenin equivalent seen from the load.
//
// Every procedure is pure and returns its results by value: polar pairs
// (magnitude, angle in degrees) and impedances (magnitude, R, X, angle).
// Inside the procedures π is the 15-digit constant; the study itself uses
// 4·arctan 1, and the attenuation 8.686 dB per neper throughout.
//
// Used by Form41 (the study), Form41b (the study with the diagram of the
// normalised input impedance) and Form45 (kp and the load's reflection).

#include <QString>

namespace lossy_study {

struct Polar {
    double mag = 0, ang = 0;   // magnitude, angle in degrees
};

struct Impedance {
    double mag = 0, R = 0, X = 0, ang = 0;
};

// a + jb in polar form; the angle lies in (−180, 180].
Polar kp(double a, double b);

// (Z − Zo)/(Z + Zo) of Z = R + jX; the angle is the plain difference of
// the two angles, not folded.
Polar NewReflectionFactorG2(double R, double X, double Zo);
inline Polar NewReflectionFactorGg(double R, double X, double Zo) { return NewReflectionFactorG2(R, X, Zo); }

// A coefficient m at θ carried along the line: m·e^(−A) at θ − B, folded.
Polar NewReflectionFactorG1(double m, double theta, double A, double B);
inline Polar NewReflectionFactorG1thevenin(double m, double theta, double A, double B)
{
    return NewReflectionFactorG1(m, theta, A, B);
}

// Zo·(1 + Γ)/(1 − Γ) of Γ = m at θ.
Impedance NewZinput(double m, double theta, double Zo);
inline Impedance NewZinputThevenin(double m, double theta, double Zo) { return NewZinput(m, theta, Zo); }

// The open-circuit voltage at the output end: Vg·(2Zo/(Zo + Zg))·e^(−A/2)·
// e^(−jB/2)/(1 − Γg'), with Γg' = m at θ the source's coefficient carried
// to that end.
Polar NewVthevenin(double m, double theta, double Zo, double A, double B, double Vg, double Rg, double Xg);

// The current of the source Vm at Vθ behind Zm at Zθ into R + jX.
Polar Ik(double Vm, double Vtheta, double R, double X, double Zm, double Ztheta);

// The current of the source V at 0° behind Rg + jXg into R1 + jX1; the
// angle is −∠(Zg + Z1), not folded.
Polar Iin(double V, double Rg, double Xg, double R1, double X1);

// (1 + |g|)/(1 − |g|); 10⁸ stands for the infinite ratio of |g| = 1.
double SWR(double g);

struct Losses {
    double Lm = 0, Lt = 0, Lad = 0;   // matched, total, added (dB)
};
// Lm = α·d/100; Lt = 10·log((1 − m1²)·e^A/(1 − m2²)), the power ratio of
// input and load with the mismatch; Lad = Lt − Lm.
Losses Np(double alpha, double d, double m1, double m2, double A);

// The electrical length d·360/(λ·vf) reduced to the first turn, [0, 360).
double HlektrikoMikosseMoires(double d, double lambda, double vf);

// ---- the study --------------------------------------------------------------
struct Inputs {
    double f = 0, d = 0, Zo = 0, vf = 0, alpha = 0, R2 = 0, X2 = 0, Rg = 0, Xg = 0, Vg = 0;
};
// The worked example the study pages open with.
Inputs defaults();

// The eight checks in their order; the first failing one shows its message
// and the result is false.
bool inputsOk(const Inputs &in);

struct Study {
    double lambda = 0, A = 0, B = 0, theta = 0, phi = 0;
    double VSWR2 = 0, VSWR1 = 0;
    Losses loss;
    double P1 = 0, P2 = 0, Pap = 0;
    Polar G2, G1, Gg, GgLoad;          // GgLoad: Γg carried to the output end
    Impedance Z1, Zth, Zg, Z2;
    double Rth = 0, Xth = 0;           // Zth again from its polar form
    Polar Vth, V1, I1, V2, I2;
    // False when a value overflowed or lost its meaning (e^A beyond a
    // double, squares of huge impedances): the study must not be shown.
    bool finite = true;
};
Study study(const Inputs &in);

// The 23 numbered lines of the results, joined by CR LF.
QString resultsText(const Inputs &in, const Study &s);

// The message of a study that could not be computed.
QString faultText();

// The normalised input impedance of the loaded line of electrical length w
// (radians) at the wavelength λ: the study's reflection and input-impedance
// steps with the physical length λ·vf·w/2π, divided by Zo.
double RinputNorm(double lambda, double w, double alpha, double vf, double Zo, double R2, double X2);
double XinputNorm(double lambda, double w, double alpha, double vf, double Zo, double R2, double X2);
// Both at once, from one computation of the input impedance: a curve of
// thousands of points needs the two parts of each.
struct NormalisedInput {
    double r = 0, x = 0;
};
NormalisedInput InputNorm(double lambda, double w, double alpha, double vf, double Zo, double R2, double X2);

// The same along one line to one load, for a curve of many lengths: the
// load's reflection, the same at every length, is worked out once. Each
// point is the very number InputNorm gives.
class InputAlongLine {
public:
    InputAlongLine(double lambda, double alpha, double vf, double Zo, double R2, double X2);
    NormalisedInput at(double w) const;

private:
    double lambda_, alpha_, vf_, Zo_;
    Polar G2_;
};

} // namespace lossy_study
