#pragma once
// The safe distance from a transmitting antenna (Form1500) as pure
// functions: the tables of the page's five lists, the exposure limits by
// band (each band includes its upper edge), the cable attenuation and the
// power densities near a parabolic dish.

#include <QString>

namespace safe_distance {

// A cable of the cable list: its name and its attenuation k (dB/m) at 2500 MHz.
struct Cable {
    const char *name;
    double k;
};
inline constexpr Cable kCables[] = {
    {"RG58", 1.056},   {"RG-8X", 0.758},  {"RG213/214", 0.499}, {"RG174", 2.5},   {"LMR-240", 0.423},
    {"LMR-400", 0.223}, {"LMR-600", 0.144}, {"Aircom", 0.21},      {"Aircell", 0.38}, {"9913", 0.253},
};
inline constexpr int kOtherCable = 10;   // "αλλο καλωδιο": the typed attenuation

// A mode of emission and its duty factor (the power's multiplier).
struct Mode {
    const char *name;
    double DF;
};
extern const Mode kModes[11];

// An antenna type: its gain g (dBi), and the frequency f (MHz) and dish
// diameter d (m) it fixes (0: as typed), its ground-reflection factor κ.
struct AntennaType {
    const char *name;
    double g;          // < 0: as typed
    double f;          // 0: as typed
    double d;          // 0: as typed
    double kappa;
};
extern const AntennaType kAntennaTypes[25];
inline constexpr int kOtherAntenna = 24;   // "Αλλος τυπος κεραιας"

extern const char *const kTimeShares[2];
inline constexpr double kTimeFactor[2] = {1.0, 0.707};
extern const char *const kExposureClasses[2];

// a = k·√(f/2500) dB/m.
double CableAttenuation(double k, double f);
// S (mW/cm²) at f (MHz); `held` outside 0.3 … 100000 MHz.
double ExposureLimitGeneral(double f, double held);
double ExposureLimitOccupational(double f, double held);

// The densities near a dish of diameter d (m) fed with P_in (W) at f (MHz).
struct NearField {
    double Ssurf;   // mW/cm² at the surface
    double Rnf;     // m, extent of the near field
    double Snf;     // mW/cm² in the near field
    double Rff;     // m, start of the far field
    double GdBi;    // the dish gain from d
};
NearField ReflectorNearField(double f, double d, double Pin);

// R = t·√(κ²·P·10^(G/10) / (4π·10·S)), m.
double SafeDistance(double t, double kappa, double P, double Gnet, double S);

} // namespace safe_distance
