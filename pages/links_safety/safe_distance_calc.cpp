/*
 * Supplies the tables behind the page's mode, antenna, time-share and exposure-class lists, and
 * the pure formulas the page chains: cable attenuation scaled from its 2500 MHz value, the banded
 * exposure limit S, the dish near-field densities and gain, and the safe distance R. No state is
 * shared; each function works only on its arguments, so the page may call them in any order.
 */
#include "pages/links_safety/safe_distance_calc.h"

#include "lib/checked_math.h"
#include "lib/module1.h"

#include <cmath>

namespace safe_distance {

// AM carries 1 + m²/2 of its carrier's power: 1.5, 1.28125 and 1.125.
const Mode kModes[11] = {
    {"SSB Χωρις συμπιεστη (DF=20%)", 0.2}, {"SSB με συμπιεστη (DF=50%)", 0.5}, {"CW (DF=40%)", 0.4},
    {"FM (DF=100%)", 1.0},                 {"FSK (DF=100%)", 1.0},             {"RTTY (DF=100%)", 1.0},
    {"AFSK SSB(DF=100%) ", 1.0},           {"Φερον σημα (DF=100%)", 1.0},      {"AM (m=100%)", 1.5},
    {"AM (m=75%)", 1.28125},               {"AM (m=50%)", 1.125},
};

// Only the last two rows have g < 0, and only the tri-banders and the dishes fix f; every
// reflector row, including the "other reflector" one, uses κ = 1.0 and every other row 1.6.
const AntennaType kAntennaTypes[25] = {
    {"λ/4 κατακορυφη", 1.0, 0, 0, 1.6},
    {"λ/2 διπολο", 2.0, 0, 0, 1.6},
    {"5/8λ κατακορυφη", 4.0, 0, 0, 1.6},
    {"λ/4 half sloper", 6.7, 0, 0, 1.6},
    {"Discone", 2.0, 0, 0, 1.6},
    {"tri-bander 14MHZ", 6.5, 14, 0, 1.6},
    {"tri-bander 21MHZ", 7.0, 21, 0, 1.6},
    {"tri-bander 28MHZ", 8.0, 28, 0, 1.6},
    {"17 στχ. yagi", 24.0, 0, 0, 1.6},
    {"Παραβ.κατροπτο 0.6m/2.5GHz", 21.3, 2500, 0.6, 1.0},
    {"Παραβ.κατροπτο 0.8m/2.5GHz", 23.8, 2500, 0.8, 1.0},
    {"Παραβ.κατροπτο 1.0m/2.5GHz", 25.7, 2500, 1.0, 1.0},
    {"Παραβ.κατροπτο 1.2m/2.5GHz", 27.3, 2500, 1.2, 1.0},
    {"Παραβ.κατροπτο 1.5m/2.5GHz", 29.3, 2500, 1.5, 1.0},
    {"Παραβ.κατροπτο 1.8m/2.5GHz", 30.8, 2500, 1.8, 1.0},
    {"Παραβ.κατροπτο 3.0m/2.5GHz", 35.0, 2500, 3.0, 1.0},
    {"Παραβ.κατροπτο 0.6m/5.5GHz", 28.1, 5500, 0.6, 1.0},
    {"Παραβ.κατροπτο 0.8m/5.5GHz", 30.6, 5500, 0.8, 1.0},
    {"Παραβ.κατροπτο 1.0m/5.5GHz", 32.6, 5500, 1.0, 1.0},
    {"Παραβ.κατροπτο 1.2m/5.5GHz", 34.2, 5500, 1.2, 1.0},
    {"Παραβ.κατροπτο 1.5m/5.5GHz", 36.1, 5500, 1.5, 1.0},
    {"Παραβ.κατροπτο 1.8m/5.5GHz", 37.7, 5500, 1.8, 1.0},
    {"Παραβ.κατροπτο 3.0m/5.5GHz", 42.0, 5500, 3.0, 1.0},
    {"Αλλος τυπος κατροπτου", -1, 0, 0, 1.0},
    {"Αλλος τυπος κεραιας", -1, 0, 0, 1.6},
};

const char *const kTimeShares[2] = {"Για 100% εκπομπη 0% ληψη", "Για 50% εκπομπη 50% ληψη"};
const char *const kExposureClasses[2] = {"Γενικος πληθυσμος tμ=30min", "Επαγγελματιας ή Ραδιοερασιτεχνης tμ=6min"};

// The loss grows with the square root of the frequency from the 2500 MHz reference: RG58 (k 1.056)
// at 625 MHz gives 1.056·√0.25 = 0.528 dB/m.
double CableAttenuation(double k, double f)
{
    return k * module1_detail::squareRoot(f / 2500);
}

// Bands are tested from low to high, so each upper edge gets the lower band's value; the bands
// meet without a jump, e.g. 30 MHz gives 180/900 = 0.2 and 1500 MHz gives 1.0. At 14 MHz: 180/196
// ≈ 0.918.
double ExposureLimitGeneral(double f, double held)
{
    if (f < 0.3 || f > 100000)
        return held;
    if (f <= 1.34)
        return 100;
    if (f <= 30)
        return 180 / (f * f);
    if (f <= 300)
        return 0.2;
    if (f <= 1500)
        return f / 1500;
    return 1.0;
}

// The same band walk with the occupational values: 3 MHz gives 900/9 = 100, 30 MHz gives 1.0, 1500
// MHz gives 5.0, and 14 MHz gives 900/196 ≈ 4.59.
double ExposureLimitOccupational(double f, double held)
{
    if (f < 0.3 || f > 100000)
        return held;
    if (f <= 3)
        return 100;
    if (f <= 30)
        return 900 / (f * f);
    if (f <= 300)
        return 1.0;
    if (f <= 1500)
        return f / 300;
    return 5.0;
}

NearField ReflectorNearField(double f, double d, double Pin)
{
    const double pi = 4 * std::atan(1.0);
    const double lambda = 300 / f;
    NearField n;
    n.Ssurf = 1.6 * Pin / (pi * d * d);
    n.Rnf = d * d / (4 * lambda);
    n.Snf = 0.55 * n.Ssurf;
    n.Rff = 0.55 * d * d / lambda;
    const double G = 0.55 * std::pow(pi * d / lambda, 2);
    n.GdBi = 10 * Log10V(G);
    return n;
}

// Gnet in dB becomes a linear factor, and 10·S turns mW/cm² into W/m². Example: t 1, κ 1.6, P 100
// W, Gnet 0, S 0.2 give √(256/25.13) ≈ 3.19 m.
double SafeDistance(double t, double kappa, double P, double Gnet, double S)
{
    const double pi = 4 * std::atan(1.0);
    return t * module1_detail::squareRoot(kappa * kappa * P * std::pow(10.0, Gnet / 10) / (4 * pi * 10 * S));
}

} // namespace safe_distance
