// The lossy-line model: the worked example line by line, a matched line, a
// line of length 0, the electrical length's reduction, kp in every quadrant,
// the order of the checks and the studies that cannot be computed.
#include "pages/lines/lossy_study.h"
#include "tests/pages/lines/lines_test_support.h"

#include <cmath>

using namespace lines_test;
namespace ls = lossy_study;

namespace {

// No members of its own; all per-test setup and teardown comes from rftest::PageTest.
class LossyStudyTest : public rftest::PageTest {};

// Starts from lossy_study::defaults() and applies one edit, so each case differs from the worked
// example only in the fields its lambda sets. The lambdas passed in must capture nothing, or they
// would not convert to the function pointer.
lossy_study::Inputs with(void (*change)(lossy_study::Inputs &))
{
    lossy_study::Inputs in = lossy_study::defaults();
    change(in);
    return in;
}

TEST_F(LossyStudyTest, WorkedExampleLineByLine)
{
    const ls::Inputs in = ls::defaults();
    // The study must be finite before resultsText is read, so the ASSERT stops the test rather
    // than comparing text built from an unusable study.
    const ls::Study s = ls::study(in);
    ASSERT_TRUE(s.finite);
    const QStringList lines = ls::resultsText(in, s).split(QStringLiteral("\r\n"));
    const char *const expected[23] = {
        "1)   Συχνοτητα f = 29.3MHZ.  Mηκος κυματος λ = 10.239 m Mηκος λ/2 = 5.119 m Mηκος λ/4  = 2.56 m",
        "2)   Μηκος κύματος στη γραμμη λg = λ*Vf = 6.829 m Mηκος λg/2 = 3.415 m Mηκος λg/4  = 1.707 m",
        "3)    Φυσικο μηκος γραμμης d = 25. m Που αντιστοιχει σε ηλεκτρικο μηκος θ = 1317.84 μ ή ανηγμενο στον 1ο "
        "κυκλο φ = 237.841 μ",
        "4)    Στασιμα στην κεραία VSWR2 = 2.618 /1",
        "5)    Στασιμα στην αρχη της γραμμης VSWR1 = 1.746 /1",
        "6)    Aπώλειες γραμμής σε προσαρμογή Lm = 2.164 db",
        "7)    Πρόσθετες απώλειες γραμμής σε αποπροσαρμογή Lad = 0.636 db",
        "8)    Συνολικές απώλειες γραμμής Lt = 2.8 db",
        "9)    Μεση Ισχύς στην εισοδο  Ρ1 = 92.617 Watt",
        "10)  Μεση Ισχύς στην εξοδο / κεραια  Ρ2 = 48.606 Watt",
        "11)  Μεση Ισχύς που χανετε στην γραμμη Ραπ = 44.011 Watt",
        "12)  Συνθετη αντισταση πομπου/πηγης  Zg =50. Ω |__0. μ = 50.  +J  0. Ω",
        "13)  Συνθετη αντισταση στην αρχή της γραμμής Z1 =28.636 Ω |__-0.52 μ = 28.635  +J  -0.259 Ω",
        "14)  Συνθετη αντισταση της κεραιας Z2 =70.711 Ω |__-45. μ = 50.  +J  -50. Ω",
        "15)  Συνθετη αντισταση Thevenin Zth =50. Ω |__0. μ = 50.  +J  0. Ω",
        "16)  Ταση Thevenin Vth =155.895 V |__122.16 μ",
        "17)  Ταση στην εισοδο της γραμμης V1 =72.833 V |__-0.33 μ",
        "18)  Ρευμα στην εισοδο της γραμμης Ι1 =2.543 A |__0.19 μ",
        "19)  Ταση στην εξοδο της γραμμης /κεραια  V2 =98.596 V |__103.72 μ",
        "20)  Ρευμα στην εξοδο της γραμμης/κεραια  Ι2 =1.394 A |__148.72 μ",
        "21)  Συντελεστης ανακλασης στην κεραια Γ2 =0.447  |__-63.43 μ",
        "22)  Συντελεστης ανακλασης στην εισοδο Γ1 =0.272  |__-179.12 μ",
        "23)  Συντελεστης ανακλασης στον πομπο/πηγη Γg =0.  |__0. μ",
    };
    // Checked with ASSERT so the loop below never indexes past the end when the count differs.
    ASSERT_EQ(lines.size(), 23);
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(lines[i].toStdString(), expected[i]) << "line " << i + 1;
    // No trailing "\r\n": otherwise the split above would yield an empty 24th piece and the count
    // check would fail.
    EXPECT_FALSE(ls::resultsText(in, s).endsWith(QStringLiteral("\r\n")));
}

TEST_F(LossyStudyTest, MatchedLineAndLineOfNoLength)
{
    // Matched load and source: only the line's own loss; 8.686 dB per neper
    // leaves a tiny negative added loss.
    const ls::Inputs matched = with([](ls::Inputs &in) {
        in.X2 = 0;
    });
    const ls::Study m = ls::study(matched);
    EXPECT_DOUBLE_EQ(m.VSWR2, 1);
    EXPECT_DOUBLE_EQ(m.VSWR1, 1);
    EXPECT_NEAR(m.Z1.R, 50, 1e-9);
    EXPECT_NEAR(m.Z1.X, 0, 1e-9);
    EXPECT_NEAR(m.V1.mag, 100, 1e-9);
    EXPECT_NEAR(m.I1.mag, 2, 1e-12);
    EXPECT_NEAR(m.P1, 100, 1e-9);
    EXPECT_NEAR(m.P2, 60.758, 5e-4);
    EXPECT_NEAR(m.loss.Lm, 2.164, 1e-12);
    EXPECT_NEAR(m.loss.Lt, 2.16397, 5e-6);
    EXPECT_LT(m.loss.Lad, 0);
    EXPECT_GT(m.loss.Lad, -5e-4);
    const QStringList mLines = ls::resultsText(matched, m).split(QStringLiteral("\r\n"));
    EXPECT_EQ(mLines[6].toStdString(), "7)    Πρόσθετες απώλειες γραμμής σε αποπροσαρμογή Lad = 0. db");

    // With no length and no loss, A and B are 0 and the line transforms nothing. Z1 equals the
    // load, V2 equals V1 and P2 equals P1. The checks give P = 66.667·0.667/2 = 22.222 and VSWR
    // 100/50 = 2 at both ends.
    const ls::Inputs zero{10, 0, 50, 1, 0, 100, 0, 50, 0, 100};
    const ls::Study z = ls::study(zero);
    EXPECT_DOUBLE_EQ(z.A, 0);
    EXPECT_DOUBLE_EQ(z.B, 0);
    EXPECT_NEAR(z.Z1.R, 100, 1e-9);
    EXPECT_NEAR(z.I1.mag, 0.667, 5e-4);
    EXPECT_NEAR(z.I1.ang, 0, 1e-12);
    EXPECT_NEAR(z.V1.mag, 66.667, 5e-4);
    EXPECT_NEAR(z.V2.mag, 66.667, 5e-4);
    EXPECT_NEAR(z.P1, 22.222, 5e-4);
    EXPECT_NEAR(z.P2, 22.222, 5e-4);
    EXPECT_NEAR(z.VSWR1, 2, 1e-12);
    EXPECT_NEAR(z.VSWR2, 2, 1e-12);
    EXPECT_DOUBLE_EQ(z.phi, 0);
    EXPECT_DOUBLE_EQ(z.loss.Lt, 0);
}

TEST_F(LossyStudyTest, ElectricalLengthReducedToTheFirstTurn)
{
    // λ·vf = 360 m makes θ equal to d.
    const struct {
        double theta, phi;
    } cases[] = {{359.7, 359.7}, {360, 0}, {719.8, 359.8}, {720.2, 0.2}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_NEAR(ls::HlektrikoMikosseMoires(c.theta, 360, 1), c.phi, 1e-9) << c.theta;
    EXPECT_NEAR(ls::study(ls::defaults()).phi, 237.841, 5e-4);
}

TEST_F(LossyStudyTest, PolarFormInEveryQuadrantAndOnTheAxes)
{
    const double a30 = std::atan(1 / std::sqrt(3.0)) * 180 / 3.14159265358979;   // 30°
    const struct {
        // kp returns the magnitude and the angle in degrees. The negative real axis gives +180,
        // the second quadrant gives a positive angle, the third a negative one, and (0, 0) gives
        // angle 0.
        double a, b, mag, ang;
    } cases[] = {
        {0, 2, 2, 90},   {0, -2, 2, -90}, {3, 0, 3, 0},  {0, 0, 0, 0},
        {-3, 0, 3, 180}, {std::sqrt(3.0), 1, 2, a30},    {std::sqrt(3.0), -1, 2, -a30},
        {-std::sqrt(3.0), 1, 2, 180 - a30},              {-std::sqrt(3.0), -1, 2, a30 - 180},
    };
    for (const auto &c : cases) {
        const ls::Polar p = ls::kp(c.a, c.b);
        EXPECT_NEAR(p.mag, c.mag, 1e-12) << c.a << " " << c.b;
        EXPECT_NEAR(p.ang, c.ang, 1e-9) << c.a << " " << c.b;
    }
    // A total reflection returns 1e8 instead of dividing by zero. A negative argument counts by
    // its size: (1 + 0.5)/(1 − 0.5) = 3.
    EXPECT_DOUBLE_EQ(ls::SWR(1), 1e8);
    EXPECT_DOUBLE_EQ(ls::SWR(-0.5), 3);
}

TEST_F(LossyStudyTest, ChecksInTheirOrder)
{
    const struct {
        void (*change)(ls::Inputs &);
        const char *message;   // nullptr: accepted
    } cases[] = {
        {[](ls::Inputs &in) { in.f = 0, in.d = -1, in.Zo = 0; }, " Δωστε συχνοτητα σε  ΜΗΖ f > 0 "},
        {[](ls::Inputs &in) { in.d = -1, in.Vg = 0; }, " Δωστε μηχανικο μήκος γραμμής  σε m  d > 0 "},
        {[](ls::Inputs &in) { in.Zo = 0; }, " Δωστε την κυματικη αντισταση γραμμής Zο>0  πχ Zο=50Ω ή 75Ω  "},
        {[](ls::Inputs &in) { in.vf = 1.0001; }, " Δωστε  τον συντελεστη ταχυτητας γραμμης vf  0<vf<=1"},
        {[](ls::Inputs &in) { in.vf = 0; }, " Δωστε  τον συντελεστη ταχυτητας γραμμης vf  0<vf<=1"},
        {[](ls::Inputs &in) { in.alpha = -0.1; }, " Δωστε την απώλεια της γραμμής σε db/100m >0 "},
        {[](ls::Inputs &in) { in.R2 = 0; }, " Δωστε πραγματικό μέρος  της  αντίστασης της κεραίας R2(Ω)>0  "},
        {[](ls::Inputs &in) { in.Rg = -1; }, " Δωστε την ωμικη αντίσταση της πηγης/πομπου Rg(Ω)>0  πχ 50Ω  "},
        {[](ls::Inputs &in) { in.Vg = 0; }, " Δωστε την ταση της πηγης ή πομπου Vg(V)>0  "},
        {[](ls::Inputs &in) { in.vf = 1; }, nullptr},
        {[](ls::Inputs &in) { in.d = 0, in.alpha = 0, in.X2 = -1e6, in.Xg = 7; }, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message ? c.message : "accepted");
        if (c.message)
            expectInputMessage(c.message);
        EXPECT_EQ(ls::inputsOk(with(c.change)), c.message == nullptr);
        // An empty expected queue means every message queued for this case was consumed by
        // inputsOk.
        EXPECT_TRUE(rftest::messages().expected.empty());
    }
}

TEST_F(LossyStudyTest, StudiesThatCannotBeComputed)
{
    // e^(2αd) beyond a double once α·d passes about 308,000; squares of huge
    // impedances. A long line with a modest loss stays finite.
    EXPECT_FALSE(ls::study(with([](ls::Inputs &in) { in.alpha = 1000, in.d = 400; })).finite);
    EXPECT_FALSE(ls::study(with([](ls::Inputs &in) { in.R2 = 1e200; })).finite);
    EXPECT_FALSE(ls::study(with([](ls::Inputs &in) { in.Zo = 1e160, in.Rg = 1e160; })).finite);
    EXPECT_TRUE(ls::study(with([](ls::Inputs &in) { in.alpha = 1000, in.d = 300; })).finite);
}

} // namespace
