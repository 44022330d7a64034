#pragma once
// The resonance engine of the off-centre-fed (Windom) analysis page Form3101:
// the loss per metre of RG58 and RG213 cable looked up by band in the
// settings file, the first sixteen resonances of the wire, the standing-wave
// ratios of each resonance at the antenna and at the transmitter, and the
// marking of the resonances that fall in amateur bands.
//
// The engine works on the page's own values (`Analysis`) and keeps nothing
// of its own: the cable table is read again at every lookup, so an edit of
// tervak.ini counts at the next one.

#include <QString>

#include <array>

namespace rf {
class Label;
}

namespace ocf {

enum class Cable { RG58, RG213, Other };

constexpr int kResonances = 16;
constexpr int kCableBands = 13;

// f(n) = k(n) / L (MHz, L in m): k(1) = 146.6, k(n) = (n − 0.05) × 149.9616.
inline constexpr std::array<double, kResonances> kResonanceConstant = {
    146.6,      292.42512,  442.38672,  592.34832,  742.30992,  892.27152,  1042.23312, 1192.19472,
    1342.15632, 1492.11792, 1642.07952, 1792.04112, 1942.00272, 2091.96432, 2241.92592, 2391.88752};
// The feed resistance (Ω) at a current maximum of the n-th resonance.
inline constexpr std::array<double, kResonances> kResonanceResistance = {73,  94,  106, 115, 121, 127, 131, 135,
                                                                         138, 141, 144, 147, 149, 151, 153, 155};

// What the engine reads from the analysis page and writes into it.
struct Analysis {
    // Read: the line, the balun loss and the cable choice.
    double Z0 = 0;            // Ω
    double lineLength = 0;    // m
    double balunLoss = 0;     // dB
    Cable cable = Cable::Other;
    // Written by the lookup; with Cable::Other the typed loss per metre.
    QString cableSection;                       // "RG58" or "RG213"
    std::array<double, kCableBands> cableTable{};   // dB/m, bands 1 … 13
    double lossPerMetre = 0;                    // dB/m
    // The resonances and their standing-wave ratios, n = 1 … 16 at [n − 1].
    std::array<double, kResonances> f{};        // MHz
    std::array<double, kResonances> swrk{};     // at the antenna end of the line
    std::array<double, kResonances> swrp{};     // at the transmitter
};

// The cable band (1 … 13) of a frequency in MHz: [0, 2], (2, 4], (4, 7],
// (7, 10], (10, 15], (15, 18], (18, 21], (21, 24], (24, 30], (30, 50],
// (50, 150], (150, 450], (450, 1300]; 0 outside them all.
int cableBand(double f);

// The lookups of the two cables: the section name, the whole table read
// again, then (unless f is 0, which is refused with a message) the loss per
// metre of the band of f.
void CableLossRG58(Analysis &a, double f);
void CableLossRG213(Analysis &a, double f);
// The lookup of the page's cable choice; nothing with Cable::Other.
void lookUpCableLoss(Analysis &a, double f);
// Reads "a(1)" … "a(13)" of the current section into the cable table.
void ReadCableTable(Analysis &a);
// The loss per metre from the table by the band of f; out of every band a
// message, and the loss per metre stays.
void PickCableLoss(Analysis &a, double f);

// f(n) = k(n) / L for the wire length L (m).
void resonanceFrequencies(Analysis &a, double L);

struct ResonanceSwr {
    double swrk;   // at the antenna end of the line, never below 1
    double swrp;   // at the transmitter, through the line and the balun
};
// One resonance n (1 … 16) at fn MHz of a wire with the legs `left` and
// `right` (m), fed through a balun of ratio b and a line of impedance Z0
// (Ω) and length `lineLength` (m) with `lossPerMetre` (dB/m) and
// `balunLoss` (dB).
ResonanceSwr ResonancePoint(int n, double fn, double left, double right, int b, double Z0, double lineLength,
                            double lossPerMetre, double balunLoss);
// Resonance n of the page: the loss at f(n) from the cable table the press
// read (lookUpCableLoss) for RG58 or RG213, then
// ResonancePoint with the page's line; SWRk(n) and SWRπ(n) are stored.
void analyseResonance(Analysis &a, int n, double left, double right, int b);

// Both ends of each band belong to it.
bool inAmateurBand(double f);
// The f row of the resonance table: every label RGB(255, 192, 192) …
void ResetResonanceColours(const std::array<rf::Label *, kResonances> &labels);
// … and yellow where f(n) is in an amateur band.
void MarkAmateurBands(const std::array<rf::Label *, kResonances> &labels, const std::array<double, kResonances> &f);

} // namespace ocf
