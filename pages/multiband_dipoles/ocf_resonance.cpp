/*
 * Gives coax loss per metre from per-band tables read from the settings file. It also gives the
 * resonant frequencies of a wire of length L, and for each resonance the SWR at the antenna and at
 * the far end of the lossy line. Finally it colours result labels whose frequency falls in an
 * amateur band. ReadCableTable must fill cableTable before PickCableLoss reads it, and cableLoss
 * does both in that order.
 */
#include "pages/multiband_dipoles/ocf_resonance.h"

#include "app/input_check.h"
#include "lib/settings.h"
#include "platform/controls.h"
#include "platform/numbers.h"

#include <cmath>

namespace ocf {

namespace detail {
// Upper ends of the cable bands (MHz); band 1 also takes 0.
constexpr std::array<double, kCableBands> kBandTop = {2, 4, 7, 10, 15, 18, 21, 24, 30, 50, 150, 450, 1300};

struct Band {
    double low, high;
};
// Band edges in MHz; a frequency counts as in the band when it lies between them, both edges
// included.
constexpr std::array<Band, 12> kAmateurBands = {{{1.81, 2},
                                                 {3.5, 3.8},
                                                 {7, 7.1},
                                                 {10.1, 10.15},
                                                 {14, 14.35},
                                                 {18.068, 18.168},
                                                 {21, 21.45},
                                                 {24.89, 24.99},
                                                 {28, 29.7},
                                                 {50, 52},
                                                 {144, 146},
                                                 {430, 440}}};

constexpr double kPi = 3.14159265358979;
// A quarter wave in metres is this value divided by f in MHz; at 7 MHz it is 10.71 m.
constexpr double kQuarterWave = 74.95032;   // m·MHz

// The loss at f from the table read last.
void pickFromTable(Analysis &a, double f)
{
    // On zero, lossPerMetre is left as it was and only a message is shown.
    if (f == 0) {
        rf::inputMessage(QStringLiteral(" Δωστε συχνοτητα διαφορη του μηδενος "));
        return;
    }
    PickCableLoss(a, f);
}

void cableLoss(Analysis &a, const QString &section, double f)
{
    a.cableSection = section;
    ReadCableTable(a);
    pickFromTable(a, f);
}
} // namespace detail

int cableBand(double f)
{
    // Bands are numbered from 1, and 0 means unknown. For example, 3.6 MHz is band 2, because 4 is
    // the first top that is not below it. Exactly 0 is band 1, while negative values and values
    // above 1300 give 0.
    if (f < 0)
        return 0;
    for (int band = 1; band <= kCableBands; ++band)
        if (f <= detail::kBandTop[band - 1])
            return band;
    return 0;
}

void ReadCableTable(Analysis &a)
{
    QStringList keys;
    for (int i = 0; i < kCableBands; ++i)
        keys << QStringLiteral("a(%1)").arg(i + 1);
    // The keys are a(1) … a(13) in the section named by cableSection; a value that does not read
    // as a number goes through rf::val.
    const QStringList values = ReadIniValues(a.cableSection, keys);
    for (int i = 0; i < kCableBands; ++i)
        a.cableTable[i] = rf::val(values[i]);
}

void PickCableLoss(Analysis &a, double f)
{
    const int band = cableBand(f);
    if (band == 0) {
        rf::inputMessage(QStringLiteral(" Για την συχνοτητα αυτη το προγραμμα δεν γνωριζει τις απωλειες αν εσεις τις "
                                        "γνωριζετε πατειστε <Αλλος τυπος καλωδιου> και δωστε τα σχετικα στοιχεια "
                                        "μονοι σας"));
        return;
    }
    // Band n uses table entry n − 1.
    a.lossPerMetre = a.cableTable[band - 1];
}

void CableLossRG58(Analysis &a, double f) { detail::cableLoss(a, QStringLiteral("RG58"), f); }

void CableLossRG213(Analysis &a, double f) { detail::cableLoss(a, QStringLiteral("RG213"), f); }

void lookUpCableLoss(Analysis &a, double f)
{
    if (a.cable == Cable::RG58)
        CableLossRG58(a, f);
    else if (a.cable == Cable::RG213)
        CableLossRG213(a, f);
}

void resonanceFrequencies(Analysis &a, double L)
{
    for (int i = 0; i < kResonances; ++i)
        a.f[i] = kResonanceConstant[i] / L;
}

ResonanceSwr ResonancePoint(int n, double fn, double left, double right, int b, double Z0, double lineLength,
                            double lossPerMetre, double balunLoss)
{
    // Where the feed sits against the current maxima: the middle of the
    // wire is a maximum for odd n and a minimum for even n.
    const double e = (right - left) / 2;
    // e, the feed offset from the wire's middle, is measured in quarter waves as q, with h its
    // whole part. A is the distance, in metres, from the feed to the nearest current maximum for
    // this n.
    const double q4 = detail::kQuarterWave / fn;
    const double q = e / q4;
    const double h = std::floor(q);
    const bool nOdd = n % 2 != 0, hOdd = std::fmod(h, 2) != 0;
    const double A = nOdd == hOdd ? ((h + 1) - q) * q4 : (q - h) * q4;
    const double c = std::cos(A * detail::kPi / 2 / q4);
    // The resistance at a current maximum is scaled up by 1/cos². For example, at 7 MHz with e = 5
    // m and n odd, A = 5 and cos(5·π/2/10.71) = 0.743, so R is about 1.81 times the table value.
    const double R = kResonanceResistance[n - 1] / (c * c);

    ResonanceSwr r{};
    // The mismatch is taken against Z0 after dividing by b. It is inverted when at or below 1, so
    // a ratio of 0.5 reads as SWR 2.
    r.swrk = R / b / Z0;
    if (r.swrk <= 1)
        r.swrk = 1 / r.swrk;
    // The reflection at the antenna seen through the one-way loss T.
    const double T = lossPerMetre * lineLength + balunLoss;
    const double K = std::pow(10.0, T / 10);
    // With no loss (K = 1) this returns swrk unchanged. With swrk 3 and a 3 dB loss (K ≈ 2) it
    // gives (3 + 8 − 1) / (8 − 3 + 1) ≈ 1.67.
    r.swrp = (r.swrk + K * (r.swrk + 1) - 1) / (K * (r.swrk + 1) - r.swrk + 1);
    return r;
}

void analyseResonance(Analysis &a, int n, double left, double right, int b)
{
    // n is 1-based, and a.f must already hold the resonances from resonanceFrequencies.
    const double fn = a.f[n - 1];
    // The cable table read for this press at the design frequency serves
    // every resonance: the settings file is read once per press.
    if (a.cable != Cable::Other)
        detail::pickFromTable(a, fn);
    const ResonanceSwr r = ResonancePoint(n, fn, left, right, b, a.Z0, a.lineLength, a.lossPerMetre, a.balunLoss);
    a.swrk[n - 1] = r.swrk;
    a.swrp[n - 1] = r.swrp;
}

bool inAmateurBand(double f)
{
    for (const detail::Band &band : detail::kAmateurBands)
        if (band.low <= f && f <= band.high)
            return true;
    return false;
}

void ResetResonanceColours(const std::array<rf::Label *, kResonances> &labels)
{
    for (rf::Label *l : labels)
        l->setBackColor(QColor(255, 192, 192));
}

void MarkAmateurBands(const std::array<rf::Label *, kResonances> &labels, const std::array<double, kResonances> &f)
{
    // Yellow marks a resonance inside an amateur band; the others keep whatever colour they had.
    for (int i = 0; i < kResonances; ++i)
        if (inAmateurBand(f[i]))
            labels[i]->setBackColor(QColor(255, 255, 0));
}

} // namespace ocf
