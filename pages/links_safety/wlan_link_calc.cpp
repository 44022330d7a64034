/*
 * Keeps the cable and card catalogues of both bands behind lookups that check the index and the
 * band before reading, and the closed-form link formulas the page calls. Bands are matched by
 * exact equality with kBand245 and kBand55, so any other frequency gives false or an empty list.
 * The constant tables are the only shared data; each formula depends only on its arguments.
 */
#include "pages/links_safety/wlan_link_calc.h"

#include <cmath>

namespace wlan_link {

namespace tables {
// Each row gives dB/m at 2.45 GHz, then at 5.5 GHz; the row order is the list order of
// cableEntries and the index that cableLoss takes.
const Cable kCables[kCableCount] = {
    {"RG58", 1.056, 1.692},     {"RG-8X", 0.758, 1.342},  {"RG213/214", 0.499, 0.938}, {"RG174", 2.5, 3.846},
    {"LMR-240", 0.423, 0.669},  {"LMR-400", 0.223, 0.354}, {"LMR-600", 0.144, 0.239},  {"Aircom", 0.21, 0.323},
    {"Aircell", 0.38, 0.585},   {"9913", 0.253, 0.453},
};

struct Card {
    const char *name;
    double dbm;
};
// Seventeen cards, so the appended "other card" entry of the 2.45 list has index 17.
const Card kCards245[] = {
    {"Orinoco 11Mbps", -82},      {"Orinoco 5.5Mbps", -87},      {"Orinoco 2Mbps", -91},
    {"Orinoco 1Mbps", -94},       {"CISCO 11Mbps", -85},         {"CISCO 5.5Mbps", -89},
    {"CISCO 2Mbps", -91},         {"CISCO 1Mbps", -94},          {"Proxim 1.6Mbps", -77},
    {"Proxim 0.8Mbps", -85},      {"D-Ling 900+ 11Mbps", -79},   {"D-Ling 900+ 5.5Mbps", -83},
    {"D-Ling 900+ 1Mbps", -89},   {"Atheros CM9 11Mbps", -90},   {"Atheros CM9 5.5Mbps", -92},
    {"Atheros CM9 2Mbps", -94},   {"Atheros CM9 1Mbps", -95},
};
// Eight cards, so the 5.5 list's "other card" entry has index 8.
const Card kCards55[] = {
    {"Atheros CM9 54Mbps", -71}, {"Atheros CM9 48Mbps", -73}, {"Atheros CM9 36Mbps", -75},
    {"Atheros CM9 24Mbps", -80}, {"Atheros CM9 18Mbps", -83}, {"Atheros CM9 12Mbps", -85},
    {"Atheros CM9 9Mbps", -87},  {"Atheros CM9 6Mbps", -88},
};

// Appends the names in table order and then `last`, so the last list index is N, one past the
// table.
template <size_t N> QStringList names(const Card (&cards)[N], const QString &last)
{
    QStringList l;
    for (const Card &c : cards)
        l << QString::fromUtf8(c.name);
    l << last;
    return l;
}

// The range test makes the appended entry (index N) and a negative no-selection index return
// false, leaving dbm untouched.
template <size_t N> bool lookUp(const Card (&cards)[N], int index, double &dbm)
{
    if (index < 0 || index >= int(N))
        return false;
    dbm = cards[index].dbm;
    return true;
}
} // namespace tables
using namespace tables;

// No range check here: the caller must pass 0 … kCableCount − 1.
const Cable &cable(int index) { return kCables[index]; }

QStringList cableEntries()
{
    QStringList l;
    for (const Cable &c : kCables)
        l << QString::fromUtf8(c.name);
    l << QStringLiteral("αλλο καλωδιο");
    return l;
}

// Index kCableCount, the "other cable" entry, fails the range test just like a negative index.
bool cableLoss(int index, double f, double &dbPerM)
{
    if (index < 0 || index >= kCableCount || (f != kBand245 && f != kBand55))
        return false;
    dbPerM = f == kBand245 ? kCables[index].dbPerM245 : kCables[index].dbPerM55;
    return true;
}

QStringList cardEntries(double f)
{
    const QString other = QStringLiteral("αλλη καρτα");
    if (f == kBand245)
        return names(kCards245, other);
    if (f == kBand55)
        return names(kCards55, other);
    return {};
}

bool cardSensitivity(int index, double f, double &dbm)
{
    if (f == kBand245)
        return lookUp(kCards245, index, dbm);
    if (f == kBand55)
        return lookUp(kCards55, index, dbm);
    return false;
}

// For h1 = h2 = 25 m: optical 3.6·10 = 36 km, radio 4.12·10 = 41.2 km.
double opticalHorizon(double h1, double h2) { return 3.6 * (std::sqrt(h1) + std::sqrt(h2)); }
double radioHorizon(double h1, double h2) { return 4.12 * (std::sqrt(h1) + std::sqrt(h2)); }

// R2 is the distance still to go. f 2.45, R1 5 and R12 10 give 17.31·√(25/24.5) ≈ 17.49 m; at
// either end the radius is 0.
double fresnelRadius(double f, double R1, double R12)
{
    const double R2 = R12 - R1;
    return 17.31 * std::sqrt(R1 * R2 / (f * R12));
}

// λ = 0.3/f is in metres (0.122 m at 2.45 GHz); h and λ are divided by 1000 to match d1 and d2 in
// km.
double knifeEdgeV(double f, double h, double d1, double d2)
{
    const double lambda = 0.3 / f;
    return (h / 1000) * std::sqrt(2 * (d1 + d2) / ((lambda / 1000) * d1 * d2));
}

// v ≤ −0.78 counts as no loss. At v = 0: 6.9 + 20·log10(√1.01 − 0.1) ≈ 6.9 − 0.87 ≈ 6.03 dB.
double knifeEdgeLoss(double v)
{
    if (v <= -0.78)
        return 0;
    return 6.9 + 20 * std::log10(std::sqrt((v - 0.1) * (v - 0.1) + 1) + v - 0.1);
}

// θ subtracts from π the two angles whose tangents are 1000·R1/hk and 1000·R2/hk; r divides by θ,
// and Ar grows with √(r/λ).
Hill sphericalHill(double f, double hk, double R1, double R2, double Ds)
{
    const double lambda = 0.3 / f;
    const double pi = 4 * std::atan(1.0);
    Hill h{};
    h.theta = pi - std::atan(1000 * R1 / hk) - std::atan(1000 * R2 / hk);
    h.r = 2 * Ds * R1 * R2 / ((R1 * R1 + R2 * R2) * h.theta);
    h.Ar = 11.7 * h.theta * std::sqrt(pi * h.r / lambda);
    return h;
}

// 100 m of forest costs 35 dB at 2.45 GHz or 63 dB at 5.5 GHz; any other f leaves dB unchanged.
bool forestLoss(double f, double length, double &dB)
{
    if (f == kBand245)
        dB = 0.35 * length;
    else if (f == kBand55)
        dB = 0.63 * length;
    else
        return false;
    return true;
}

// Example: M = 5 gives "Μετρια", 19.9 gives "Καλη" and 20 gives "Αριστη".
QString marginQuality(double M)
{
    if (M < 0)
        return QStringLiteral("Ανεπαρκης");
    if (M < 5)
        return QStringLiteral("Οριακη");
    if (M < 10)
        return QStringLiteral("Μετρια");
    if (M < 20)
        return QStringLiteral("Καλη");
    return QStringLiteral("Αριστη");
}

// Values of 5 and up pass to marginQuality, whose M < 5 branch is then never reached.
QString noiseQuality(double SN)
{
    if (SN < 5)
        return QStringLiteral("Ανεπαρκης");
    return marginQuality(SN);
}

QString lowSignalWord() { return QStringLiteral("Ανεπαρκης λογω χαμηλου σηματος S"); }

} // namespace wlan_link
