#pragma once
// The WLAN link budget of Form1400b as pure functions: the cable and card
// catalogues of both bands, the horizon distances, the first Fresnel zone,
// the three obstacle models (knife edge, spherical hill, dense forest) and
// the quality words of the margin and of S/N.

#include <QString>
#include <QStringList>

namespace wlan_link {

// The two bands of the page, compared for equality.
constexpr double kBand245 = 2.45;
constexpr double kBand55 = 5.5;

// Cable catalogue: ten cables and "αλλο καλωδιο" (the user's own value).
struct Cable {
    const char *name;
    double dbPerM245, dbPerM55;
};
constexpr int kCableCount = 10;                 // catalogue entries before "αλλο καλωδιο"
const Cable &cable(int index);                  // 0 … kCableCount − 1
QStringList cableEntries();                     // with "αλλο καλωδιο" last
// The band's attenuation of a catalogue cable; false for "αλλο καλωδιο",
// no selection, or a frequency that is neither band.
bool cableLoss(int index, double f, double &dbPerM);

// Card catalogues: the entries of the band's list, "αλλη καρτα" last.
QStringList cardEntries(double f);
// The sensitivity of a catalogue card of the band; false for "αλλη καρτα",
// no selection, or a frequency that is neither band.
bool cardSensitivity(int index, double f, double &dbm);

// Horizon distances in km for antenna heights in m.
double opticalHorizon(double h1, double h2);
double radioHorizon(double h1, double h2);

// Radius of the first Fresnel zone in m at R1 of R12 km, f in GHz.
double fresnelRadius(double f, double R1, double R12);

// Knife edge: the parameter v and the loss J in dB.
double knifeEdgeV(double f, double h, double d1, double d2);
double knifeEdgeLoss(double v);
// Spherical hill: the ray angle θ (rad), the ridge radius r (m) and the
// extra loss Ar (dB).
struct Hill {
    double theta, r, Ar;
};
Hill sphericalHill(double f, double hk, double R1, double R2, double Ds);
// Dense forest: the loss in dB of a length in m; false when f is neither band.
bool forestLoss(double f, double length, double &dB);

// Quality words; each bound belongs to the higher word.
QString marginQuality(double M);
QString noiseQuality(double SN);   // no "Οριακη"
QString lowSignalWord();           // S/N beside a margin of 0 or less

} // namespace wlan_link
