// Single-turn inductance: circle, square and triangle from one size.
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

// The triangle is the conductor-configuration page's equilateral triangle,
// (3μ0/2π)·S·(ln(S/a) − 1.405): 0.6·0.05·(ln 50 − 1.405) = 0.075 µH.
const Pairs kExample = {{"Label6", "0.104 μΗ"}, {"Label5", "0.126 μΗ"}, {"Label10", "0.075 μΗ"},
                        {"Label1", "50.0 mm"},  {"Label2", "50.0 mm"},  {"Label11", "50.0 mm"},
                        {"Label12", "50.0 mm"}, {"Label13", "50.0 mm"}};

const char *const kThickWire = " Δωστε την διαμετρο του αγωγου της σπειρας d < 0.49*D ";

struct Case {
    const char *what;
    const char *D, *d;
    const char *message;   // null when it computes
    Pairs shown;           // empty: the example stays
};

const Case kCases[] = {
    {"the example turn", "50", "2", nullptr, {}},
    // The wire may be up to 0.49·D thick: the triangle's inductance reaches
    // zero at 0.491·D (and a wire of D/√3 fills the triangle).
    {"a thick wire still under 0.49·D", "50", "20", nullptr,
     {{"Label6", "0.031 μΗ"}, {"Label5", "0.041 μΗ"}, {"Label10", "0.006 μΗ"}, {"Label1", "50.0 mm"},
      {"Label13", "50.0 mm"}}},
    {"a wire of 0.49·D", "50", "24.5", kThickWire, {}},
    {"a wire four times the turn", "10", "40", kThickWire, {}},
    {"empty size", "", "2", " Δωστε την μεση διαμετρο ή την πλευρα της σπειρας σε (mm) ", {}},
    {"empty wire", "50", "", " Δωστε την διαμετρο του αγωγου της σπειρας σε (mm) ", {}},
    {"both empty: the size is asked first", "", "", " Δωστε την μεση διαμετρο ή την πλευρα της σπειρας σε (mm) ", {}},
};

class Form11bTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form11bTest, WorkedExamplesAndChecks)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        rftest::PageDriver d("Form11b");   // activation computes the example
        for (const auto &[label, text] : kExample)
            ASSERT_EQ(d.caption(u(label)).toStdString(), text) << label;
        d.type(QStringLiteral("Text1"), u(c.D));
        d.type(QStringLiteral("Text2"), u(c.d));
        if (c.message)
            rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK,
                                  rf::MsgIcon::Information);
        d.press(QStringLiteral("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        for (const auto &[label, text] : c.shown.empty() ? kExample : c.shown)
            EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
    }
}

TEST_F(Form11bTest, ClearLeavesTheTriangle)
{
    rftest::PageDriver d("Form11b");
    d.press(QStringLiteral("Command2"));
    for (const char *l : {"Label1", "Label2", "Label5", "Label6"})
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    EXPECT_EQ(d.caption(QStringLiteral("Label10")), QStringLiteral("0.075 μΗ"));
    for (const char *l : {"Label11", "Label12", "Label13"})
        EXPECT_EQ(d.caption(u(l)), QStringLiteral("50.0 mm")) << l;
    EXPECT_EQ(d.text(QStringLiteral("Text1")), QStringLiteral("50"));
}

// The triangular turn against an independent computation: three straight
// sides, each with its own inductance (a round wire of length l, radius a,
// current on its surface: 0.2·(l·ln((l + √(l² + a²))/a) − √(l² + a²) + a)
// µH, lengths in m), less twice the mutual inductance of each pair of sides
// meeting at 60° with opposed currents (two filaments of length l from a
// common point: 0.2·cos 60°·2l·artanh(1/2)). And the same turn on the
// conductor-configuration page gives the same inductance.
TEST_F(Form11bTest, TriangleAgreesWithTheSumOverItsSides)
{
    const struct {
        const char *side, *wire;   // mm
    } turns[] = {{"1000", "2"}, {"50", "2"}, {"300", "4"}, {"2000", "1"}};
    for (const auto &t : turns) {
        SCOPED_TRACE(testing::Message() << t.side << " mm of " << t.wire << " mm wire");
        const double l = rf::val(u(t.side)) / 1000, a = rf::val(u(t.wire)) / 2000;
        const double r = std::sqrt(l * l + a * a);
        const double self = 0.2 * (l * std::log((l + r) / a) - r + a);
        const double mutual = 0.2 * std::cos(M_PI / 3) * 2 * l * std::atanh(0.5);
        const double expected = 3 * self - 6 * mutual;

        rftest::resetPages();
        rftest::PageDriver d("Form11b");
        d.type(QStringLiteral("Text1"), u(t.side));
        d.type(QStringLiteral("Text2"), u(t.wire));
        d.press(QStringLiteral("Command1"));
        EXPECT_NEAR(rf::val(d.caption(QStringLiteral("Label10"))), expected, 0.01 * expected + 0.0005);

        rftest::PageDriver loops("Form14");
        loops.press(QStringLiteral("Image4"));
        loops.type(QStringLiteral("Text14"), QStringLiteral("1"));
        loops.type(QStringLiteral("Text15"), rf::numText(l));
        loops.type(QStringLiteral("Text16"), rf::numText(a));
        loops.type(QStringLiteral("Text17"), QStringLiteral("1"));
        loops.press(QStringLiteral("Command10"));
        EXPECT_EQ(d.caption(QStringLiteral("Label10")), loops.caption(QStringLiteral("Label8")));
    }
}

// The refused wires give turns that cannot exist: the triangle summed over
// its sides (as above) has an inductance below zero with a 60 mm wire on a
// 50 mm turn, a wire that is thicker than the turn itself and than the
// triangle's inscribed circle D/√3.
TEST_F(Form11bTest, ARefusedWireMakesNoTurn)
{
    const double l = 0.05, a = 0.03;   // m: 50 mm sides, 60 mm wire
    const double r = std::sqrt(l * l + a * a);
    const double self = 0.2 * (l * std::log((l + r) / a) - r + a);
    const double mutual = 0.2 * std::cos(M_PI / 3) * 2 * l * std::atanh(0.5);
    EXPECT_LT(3 * self - 6 * mutual, 0);
    EXPECT_GT(2 * a, l / std::sqrt(3.0));

    rftest::PageDriver d("Form11b");
    d.type(QStringLiteral("Text1"), QStringLiteral("50"));
    d.type(QStringLiteral("Text2"), QStringLiteral("60"));
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(kThickWire), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press(QStringLiteral("Command1"));
    for (const auto &[label, text] : kExample)
        EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
}

TEST_F(Form11bTest, OwnMenuCaptions)
{
    rftest::PageDriver d("Form11b");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuHelpItem"))->caption(), QStringLiteral("Boηθεια"));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuTheoryItem"))->caption(), QStringLiteral("Ολιγη θεωρια "));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuAboutItem"))->caption(), QStringLiteral(" Περι του προγραμματος"));
}

} // namespace
