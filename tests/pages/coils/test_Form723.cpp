// Multilayer coil on a bobbin.
#include "platform/numbers.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

using Pairs = std::vector<std::pair<const char *, const char *>>;

// Worked out independently: the quadratic of the multilayer formula with
// w = (N/n + 1)·d0, t = n·d0 and the mean turn diameter Dm = d1 + t (a
// winding from d1 to d1 + 2t), wire π·Dm·N/100. N = 91.5 turns enter the
// wire length unrounded: 91 turns would give 8.58 m.
const Pairs kExample = {{"Label1", "91.5 σπειρες"}, {"Label2", "0.51 cm"}, {"Label3", "0.50 cm"},
                        {"Label5", "5.91204 "},     {"Label6", "8.62 m"}};
// Two layers.
const Pairs kTwoLayers = {{"Label1", "161.1 σπειρες"}, {"Label2", "4.08 cm"}, {"Label3", "0.10 cm"},
                          {"Label5", "0.63749 "},      {"Label6", "13.16 m"}};

struct Case {
    const char *what;
    Pairs typed;
    const char *title;     // null when it computes
    const char *message;
    Pairs shown;           // empty: the example stays
};

const char *const kTitle = "ΠΡΟΣΟΧΗ ";

const Case kCases[] = {
    {"the example coil", {}, nullptr, nullptr, {}},
    {"zero inductance", {{"Text1", "0"}}, kTitle, " Δωστε αυτεπαγωγη L σε μH > 0 ", {}},
    {"empty former after a valid L", {{"Text2", ""}}, kTitle, " Δωστε διαμετρο d1 σε cm > 0 ", {}},
    {"zero wire", {{"Text3", "0"}}, kTitle, " Δωστε διαμετρο συρματος d0 σε mm > 0 ", {}},
    {"one layer", {{"Text4", "1"}}, kTitle, " Δωστε στρωσεις τυλιγματος >1 ", {}},
    {"1.4 rounds to one layer", {{"Text4", "1.4"}}, kTitle, " Δωστε στρωσεις τυλιγματος >1 ", {}},
    {"1.5 rounds to two layers", {{"Text4", "1.5"}}, nullptr, nullptr, kTwoLayers},
    {"2.5 rounds to two layers too", {{"Text4", "2.5"}}, nullptr, nullptr, kTwoLayers},
    {"a layer count past 16 bits is an arithmetic fault", {{"Text4", "40000"}}, rf::kFaultTitle, rf::kFaultText, {}},
};

class Form723Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form723Test, WorkedExampleAndChecks)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        rftest::PageDriver d("Form723");
        for (const auto &[label, text] : kExample)
            ASSERT_EQ(d.caption(u(label)).toStdString(), text) << label;
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        if (c.title)
            rftest::expectMessage(u(c.title), u(c.message));
        const size_t before = rftest::messages().shown.size();
        d.press(QStringLiteral("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size() - before, c.title ? 1u : 0u);
        for (const auto &[label, text] : c.shown.empty() ? kExample : c.shown)
            EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
    }
}

TEST_F(Form723Test, ClearEmptiesTheFiveResultsOnly)
{
    rftest::PageDriver d("Form723");
    d.press(QStringLiteral("Command2"));
    for (const auto &[label, text] : kExample)
        EXPECT_EQ(d.caption(u(label)), QString()) << label;
    EXPECT_EQ(d.text(QStringLiteral("Text1")), QStringLiteral("318"));
    EXPECT_EQ(d.text(QStringLiteral("Text4")), QStringLiteral("10"));
}

// ---- the turns against an exact computation -----------------------------------

// Complete elliptic integrals K(k) and E(k) by the arithmetic-geometric mean.
void ellipticKE(double k, double &K, double &E)
{
    double a = 1, b = std::sqrt(1 - k * k), c = k, sum = c * c / 2, weight = 0.5;
    while (std::fabs(c) > 1e-15) {
        const double an = (a + b) / 2;
        c = (a - b) / 2;
        b = std::sqrt(a * b);
        a = an;
        weight *= 2;
        sum += weight * c * c;
    }
    K = M_PI / (2 * a);
    E = K * (1 - sum);
}

// Maxwell's mutual inductance of two coaxial circular filaments of radii r1,
// r2 (m) at axial distance z: μ0·√(r1·r2)·((2/k − k)·K − (2/k)·E), with
// k² = 4·r1·r2 / ((r1 + r2)² + z²). In µH.
double mutualInductance(double r1, double r2, double z)
{
    const double k = std::sqrt(4 * r1 * r2 / ((r1 + r2) * (r1 + r2) + z * z));
    double K = 0, E = 0;
    ellipticKE(k, K, E);
    return 4e-1 * M_PI * std::sqrt(r1 * r2) * ((2 / k - k) * K - 2 / k * E);
}

// A winding of round wire d0 (m), `layers` layers of `perLayer` turns each,
// close-wound on a former of diameter d1 (m): every turn a ring, the
// inductance the sum of every ring's self-inductance μ0·r·(ln(8r/a) − 2) and
// of the mutual inductances of every pair. In µH.
double exactWinding(double d1, double d0, int layers, int perLayer)
{
    std::vector<std::pair<double, double>> rings;   // radius, axial position
    for (int i = 0; i < layers; ++i)
        for (int j = 0; j < perLayer; ++j)
            rings.emplace_back(d1 / 2 + (i + 0.5) * d0, (j + 0.5) * d0);
    double L = 0;
    for (size_t p = 0; p < rings.size(); ++p)
        for (size_t q = 0; q < rings.size(); ++q) {
            const auto [r1, z1] = rings[p];
            const auto [r2, z2] = rings[q];
            L += p == q ? 4e-1 * M_PI * r1 * (std::log(8 * r1 / (d0 / 2)) - 2) : mutualInductance(r1, r2, z1 - z2);
        }
    return L;
}

// The inductance of a real winding of 100 turns, summed ring by ring, asks
// the page for about 100 turns (the formula is good to a couple of percent
// here); a mean diameter taken as d1 + t/2 asked 108 and 146.
TEST_F(Form723Test, TurnsAgreeWithTheWindingSummedRingByRing)
{
    const struct {
        const char *what;
        double d1cm, d0mm;
        int layers, perLayer;
    } windings[] = {
        {"10 layers of 10 turns, 0.5 mm wire on 2.5 cm", 2.5, 0.5, 10, 10},
        {"10 layers of 10 turns, 1 mm wire on 1 cm", 1, 1, 10, 10},
        {"5 layers of 20 turns, 1 mm wire on 4 cm", 4, 1, 5, 20},
    };
    for (const auto &w : windings) {
        SCOPED_TRACE(w.what);
        const double L = exactWinding(w.d1cm / 100, w.d0mm / 1000, w.layers, w.perLayer);
        rftest::PageDriver d("Form723");
        d.type(QStringLiteral("Text1"), rf::numText(L));
        d.type(QStringLiteral("Text2"), rf::numText(w.d1cm));
        d.type(QStringLiteral("Text3"), rf::numText(w.d0mm));
        d.type(QStringLiteral("Text4"), QString::number(w.layers));
        d.press(QStringLiteral("Command1"));
        EXPECT_NEAR(rf::val(d.caption(QStringLiteral("Label1"))), w.layers * w.perLayer, 2.5);
        EXPECT_EQ(d.caption(QStringLiteral("Label3")), rf::fmt(w.layers * w.d0mm / 10, QStringLiteral("####0.00 cm")));
    }
}

} // namespace
