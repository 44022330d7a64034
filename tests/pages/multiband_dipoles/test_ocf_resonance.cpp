// The resonance engine of the off-centre-fed analysis: the cable lookup by
// band (its edges, its messages, the table read again at every lookup), the
// standing-wave ratios of a resonance and the amateur-band marking.
#include "pages/multiband_dipoles/ocf_resonance.h"
#include "platform/controls.h"
#include "tests/pages/multiband_dipoles/ocf_cases.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace ocf_cases;

namespace {

class OcfResonanceTest : public rftest::PageTest {};

// The band of each frequency, both lookups: the entry of the band, or the
// out-of-range message with the loss per metre left as it was.
TEST_F(OcfResonanceTest, CableLossByBand)
{
    writeSettings(numberedTables());
    const struct {
        double f;
        int band;   // 0: out of range
    } cases[] = {{0.5, 1}, {2, 1}, {2.0001, 2}, {4, 2}, {7, 3}, {7.0001, 4}, {29.7, 9}, {30.5, 10},
                 {150, 11}, {450, 12}, {451, 13}, {1300, 13}, {1300.1, 0}, {-1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        ocf::Analysis a;
        a.lossPerMetre = 0.123;
        if (c.band == 0) {
            rftest::expectMessage(u(kTitle), u(kOutOfRange), rf::MsgResult::OK, rf::MsgIcon::Information);
            rftest::expectMessage(u(kTitle), u(kOutOfRange), rf::MsgResult::OK, rf::MsgIcon::Information);
        }
        ocf::CableLossRG213(a, c.f);
        EXPECT_EQ(a.cableSection, "RG213");
        EXPECT_DOUBLE_EQ(a.lossPerMetre, c.band ? c.band / 1000.0 : 0.123);
        ocf::CableLossRG58(a, c.f);
        EXPECT_EQ(a.cableSection, "RG58");
        EXPECT_DOUBLE_EQ(a.lossPerMetre, c.band ? c.band / 100.0 : 0.123);
        EXPECT_EQ(ocf::cableBand(c.f), c.band);
    }
}

// f = 0 is refused after the table was read: the loss per metre stays.
TEST_F(OcfResonanceTest, ZeroFrequencyIsRefusedAfterTheTableIsRead)
{
    writeSettings(numberedTables());
    ocf::Analysis a;
    a.lossPerMetre = 0.5;
    rftest::expectMessage(u(kTitle), u(kZeroFrequency), rf::MsgResult::OK, rf::MsgIcon::Information);
    ocf::CableLossRG58(a, 0);
    EXPECT_DOUBLE_EQ(a.lossPerMetre, 0.5);
    EXPECT_DOUBLE_EQ(a.cableTable[12], 0.13);
}

// Nothing is kept between lookups: an edit of the settings file counts at
// the next one.
TEST_F(OcfResonanceTest, AnEditedCableValueCountsAtTheNextLookup)
{
    writeSettings(numberedTables());
    ocf::Analysis a;
    ocf::CableLossRG213(a, 14.2);
    EXPECT_DOUBLE_EQ(a.lossPerMetre, 0.005);
    WriteIniValue(QStringLiteral("RG213"), QStringLiteral("a(5)"), QStringLiteral("0.0219"));
    ocf::CableLossRG213(a, 14.2);
    EXPECT_DOUBLE_EQ(a.lossPerMetre, 0.0219);
}

// No settings file, or no section: every entry reads 0, without a message.
// A key without a value shows the settings message and reads 0.
TEST_F(OcfResonanceTest, MissingOrEmptyCableValues)
{
    QFile::remove(settingsFilePath());
    ocf::Analysis a;
    a.lossPerMetre = 0.5;
    ocf::CableLossRG58(a, 7.05);
    EXPECT_DOUBLE_EQ(a.lossPerMetre, 0);

    writeSettings("[RG213]\r\na(4)=0.0176\r\n");
    a.lossPerMetre = 0.5;
    ocf::CableLossRG58(a, 7.05);
    EXPECT_DOUBLE_EQ(a.lossPerMetre, 0);
    EXPECT_TRUE(rftest::messages().shown.empty());

    writeSettings(numberedTables("a(4)"));
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"), u(kEmptyValue), rf::MsgResult::OK, rf::MsgIcon::Critical);
    a.lossPerMetre = 0.5;
    ocf::CableLossRG213(a, 7.05);
    EXPECT_DOUBLE_EQ(a.lossPerMetre, 0);
    EXPECT_DOUBLE_EQ(a.cableTable[4], 0.005);
}

// A feed at the middle of the wire: odd resonances see R(n) at a current
// maximum, even ones a current minimum. Without losses the transmitter
// sees the antenna's ratio.
TEST_F(OcfResonanceTest, FeedAtTheMiddle)
{
    const double L = 40;
    for (int n = 1; n <= ocf::kResonances; ++n) {
        SCOPED_TRACE(n);
        const double fn = ocf::kResonanceConstant[n - 1] / L;
        const ocf::ResonanceSwr r = ocf::ResonancePoint(n, fn, L / 2, L / 2, 4, 50, 20, 0, 0);
        if (n % 2) {
            const double R = ocf::kResonanceResistance[n - 1];
            EXPECT_NEAR(r.swrk, R < 200 ? 200 / R : R / 200, 1e-12);
            EXPECT_NEAR(r.swrp, r.swrk, 1e-9);
        } else {
            EXPECT_GT(r.swrk, 1e20);
        }
    }
}

// The ratio at the transmitter through a loss of T dB, and an antenna
// ratio below 1 turned over.
TEST_F(OcfResonanceTest, RatioThroughTheLosses)
{
    // n = 1 fed at the middle: R = 73, 73 / 6 / 50 → 300 / 73.
    const double swrk = 300.0 / 73;
    const double K = std::pow(10.0, (0.02 * 30 + 0.4) / 10);
    const ocf::ResonanceSwr r = ocf::ResonancePoint(1, 7, 10, 10, 6, 50, 30, 0.02, 0.4);
    EXPECT_NEAR(r.swrk, swrk, 1e-12);
    EXPECT_NEAR(r.swrp, (K + (swrk - 1) / (swrk + 1)) / (K - (swrk - 1) / (swrk + 1)), 1e-12);
    EXPECT_LT(r.swrp, r.swrk);
}

// Both ends of a band are in it; the resonance labels outside every band
// keep the reset ground.
TEST_F(OcfResonanceTest, AmateurBandsWithTheirEdges)
{
    const struct {
        double f;
        bool marked;
    } cases[] = {{1.81, true}, {2, true}, {1.8099, false}, {7, true},       {7.1, true},     {7.1001, false},
                 {10.15, true}, {18.068, true}, {24.99, true}, {28, true},  {29.7, true},    {29.7001, false},
                 {52, true},   {144, true},     {146.01, false}, {440, true}, {440.1, false}, {3.65, true}};
    QWidget parent;
    std::array<rf::Label *, ocf::kResonances> labels{};
    std::array<double, ocf::kResonances> f{};
    for (int i = 0; i < ocf::kResonances; ++i)
        labels[i] = new rf::Label(&parent);
    for (std::size_t first = 0; first < std::size(cases); first += ocf::kResonances) {
        for (int i = 0; i < ocf::kResonances; ++i) {
            const std::size_t c = first + i;
            f[i] = c < std::size(cases) ? cases[c].f : 0;
        }
        ocf::ResetResonanceColours(labels);
        ocf::MarkAmateurBands(labels, f);
        for (int i = 0; i < ocf::kResonances && first + i < std::size(cases); ++i) {
            const auto &c = cases[first + i];
            SCOPED_TRACE(c.f);
            EXPECT_EQ(ocf::inAmateurBand(c.f), c.marked);
            EXPECT_EQ(labels[i]->backColor(), c.marked ? QColor(255, 255, 0) : QColor(255, 192, 192));
        }
    }
}

} // namespace
