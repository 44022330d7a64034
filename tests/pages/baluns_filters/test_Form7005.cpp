// 7.6 Constant-k band-stop: worked examples, the response of the ladder the
// page draws, input messages and the coil hand-offs.
#include "platform/dispatch.h"
#include "platform/numbers.h"
#include "tests/pages/baluns_filters/filter_page_cases.h"
#include "tests/pages/baluns_filters/ladder_response.h"

namespace {

using filtertest::Case;

const std::vector<const char *> kResults = {"Label4", "Label5", "Label6", "Label7"};

// L1k = R/(2π d), C1k = d/(2π f1 f2 R), L2k = R d/(2π f1 f2), C2k = 1/(2π R d),
// d = f2 − f1, worked out by hand.
TEST(Form7005, ComputesTheBandStopSections)
{
    const char *f2Message = " Δωστε συχνοτητα αποκοπης f2 > f1> 0 ";
    const Case cases[] = {
        {"start-up values: 0.55 to 1.6 MHz, 50 Ω",
         {},
         {},
         {{"Label4", "7.5788 μΗ"}, {"Label5", "3798.0157 pF"}, {"Label6", "9.4950 μΗ"}, {"Label7", "3031.5227 pF"}}},
        {"2 m band edges, 144 to 146 MHz",
         {{"Text1", "144"}, {"Text2", "146"}},
         {},
         {{"Label4", "3.9789 μΗ"}, {"Label5", "0.3028 pF"}, {"Label6", "0.0008 μΗ"}, {"Label7", "1591.5494 pF"}}},
        {"f2 equal to f1", {{"Text2", "0.55"}}, {f2Message}, {}},
        {"f2 below f1", {{"Text1", "2"}}, {f2Message}, {}},
        {"f1 = 0 first", {{"Text1", "0"}, {"Text2", "0"}}, {" Δωστε συχνοτητα αποκοπης f1 > 0 "}, {}},
        {"R = 0", {{"Text3", "0"}}, {" Δωστε αντισταση φορτου = πηγης = R(Ω) > 0 "}, {}},
    };
    for (const Case &c : cases)
        filtertest::run("Form7005", kResults, c);
}

// The two-section ladder of the page's picture, built from the values it
// shows: shunt arms L1k + C1k at the ends and L1k/2 + 2C1k in the middle,
// series arms 2L2k ∥ C2k/2, between two resistances R. It must stop the band:
// deep inside it, the constant-k ladder's loss at its cut-off (10·log10 5 ≈
// 7 dB) at both edges, and next to nothing well outside.
TEST(Form7005, TheDrawnLadderStopsTheBand)
{
    using namespace laddertest;
    const struct {
        const char *f1, *f2, *R;
    } bands[] = {{"0.55", "1.6", "50"}, {"3.5", "7", "75"}, {"1.8", "2", "50"}};
    for (const auto &b : bands) {
        SCOPED_TRACE(testing::Message() << b.f1 << " to " << b.f2 << " MHz, " << b.R << " Ω");
        rftest::resetPages();
        rftest::PageDriver d(QStringLiteral("Form7005"));
        d.type(QStringLiteral("Text1"), QString::fromUtf8(b.f1));
        d.type(QStringLiteral("Text2"), QString::fromUtf8(b.f2));
        d.type(QStringLiteral("Text3"), QString::fromUtf8(b.R));
        d.press(QStringLiteral("Command1"));
        const double L1k = rf::val(d.caption(QStringLiteral("Label4"))), C1k = rf::val(d.caption(QStringLiteral("Label5")));
        const double L2k = rf::val(d.caption(QStringLiteral("Label6"))), C2k = rf::val(d.caption(QStringLiteral("Label7")));
        const Impedance seriesArm = inParallel(coil(2 * L2k), capacitor(C2k / 2));
        const std::vector<Arm> ladder = {shunt(inSeries(coil(L1k), capacitor(C1k))), series(seriesArm),
                                         shunt(inSeries(coil(L1k / 2), capacitor(2 * C1k))), series(seriesArm),
                                         shunt(inSeries(coil(L1k), capacitor(C1k)))};
        const double f1 = rf::val(QString::fromUtf8(b.f1)), f2 = rf::val(QString::fromUtf8(b.f2));
        const double R = rf::val(QString::fromUtf8(b.R)), centre = std::sqrt(f1 * f2);
        for (double f : {(f1 + centre) / 2, centre * 1.001, (centre + f2) / 2})
            EXPECT_GT(lossDb(ladder, R, f), 30) << "inside the band, " << f << " MHz";
        for (double f : {f1, f2})
            EXPECT_NEAR(lossDb(ladder, R, f), 10 * std::log10(5.0), 0.2) << "band edge " << f << " MHz";
        for (double f : {f1 / 3, 3 * f2})
            EXPECT_LT(lossDb(ladder, R, f), 0.1) << "outside the band, " << f << " MHz";
    }
}

// A number too large to read stops the press with the fault message, once,
// and nothing is computed from it.
TEST(Form7005, ANumberTooLargeToReadStopsThePress)
{
    for (const char *box : {"Text1", "Text2", "Text3"}) {
        SCOPED_TRACE(box);
        rftest::resetPages();
        rftest::PageDriver d(QStringLiteral("Form7005"));
        d.type(QString::fromUtf8(box), QStringLiteral("1e999"));
        rftest::expectMessage(QString::fromUtf8(rf::kFaultTitle), QString::fromUtf8(rf::kFaultText));
        const size_t before = rftest::messages().shown.size();
        d.press(QStringLiteral("Command1"));
        EXPECT_EQ(rftest::messages().shown.size() - before, 1u);
        EXPECT_EQ(d.caption(QStringLiteral("Label4")).toStdString(), "7.5788 μΗ");
        EXPECT_EQ(d.caption(QStringLiteral("Label7")).toStdString(), "3031.5227 pF");
        filtertest::openForm11WithOtherValues();
        d.press(QStringLiteral("Label4"));
        filtertest::expectCoil({"7.579", "2"});
    }
}

TEST(Form7005, CoilsGoToTheSolenoidPageOnATwoCentimetreFormer)
{
    const std::pair<const char *, const char *> links[] = {{"Label4", "7.579"}, {"Label6", "9.495"}};
    for (const auto &[label, shown] : links) {
        SCOPED_TRACE(label);
        rftest::resetPages();
        rftest::PageDriver d(QStringLiteral("Form7005"));
        d.press(QStringLiteral("Command2"));
        EXPECT_TRUE(d.caption(QString::fromUtf8(label)).isEmpty());
        filtertest::openForm11WithOtherValues();
        d.press(QString::fromUtf8(label));
        filtertest::expectCoil({shown, "2"});
    }
}

} // namespace
