// 7.5 Constant-k band-pass: worked examples, input messages and the coil hand-offs.
#include "platform/dispatch.h"
#include "platform/numbers.h"
#include "tests/pages/baluns_filters/filter_page_cases.h"
#include "tests/pages/baluns_filters/ladder_response.h"

namespace {

using filtertest::Case;

const std::vector<const char *> kResults = {"Label5",  "Label6",  "Label7",  "Label8",  "Label9",  "Label10",
                                            "Label11", "Label12", "Label15", "Label16", "Label18", "Label19",
                                            "Label20", "Label21", "Label22", "Label4"};

TEST(Form7003, ComputesTheThreeFamiliesAndChecksInOrder)
{
    const char *f2Message = " Δωστε συχνοτητα αποκοπης f2 > f1> 0 ";
    const Case cases[] = {
        {"start-up values: 25 to 30 MHz, 50 Ω",
         {},
         {},
         {{"Label5", "3.1800 μΗ"}, {"Label6", "10.6133 pF"}, {"Label7", "0.0265 μΗ"}, {"Label8", "1272.0000 pF"},
          {"Label9", "3.18 μΗ"}, {"Label10", "12.74 pF"}, {"Label11", "0.03 μΗ"}, {"Label12", "1272.00 pF"},
          {"Label15", "0.29 μΗ"}, {"Label16", "115.64 pF"}, {"Label18", "116.7467 pF"}, {"Label19", "0.0265 μΗ"},
          {"Label20", "1060.0000 pF"}, {"Label21", "2.6500 μΗ"}, {"Label22", "10.6133 pF"}, {"Label4", "0.2919 μΗ"}}},
        {"R = 75 Ω",
         {{"Text3", "75"}},
         {},
         {{"Label5", "4.7700 μΗ"}, {"Label6", "7.0756 pF"}, {"Label7", "0.0398 μΗ"}, {"Label8", "848.0000 pF"},
          {"Label9", "4.77 μΗ"}, {"Label10", "8.49 pF"}, {"Label11", "0.05 μΗ"}, {"Label12", "848.00 pF"},
          {"Label15", "0.43 μΗ"}, {"Label16", "77.09 pF"}, {"Label18", "77.8311 pF"}, {"Label19", "0.0398 μΗ"},
          {"Label20", "706.6667 pF"}, {"Label21", "3.9750 μΗ"}, {"Label22", "7.0756 pF"}, {"Label4", "0.4378 μΗ"}}},
        {"decimal comma: f1 = 25,5 MHz",
         {{"Text1", "25,5"}},
         {},
         {{"Label5", "3.5333 μΗ"}, {"Label6", "9.3647 pF"}, {"Label7", "0.0234 μΗ"}, {"Label8", "1413.3333 pF"},
          {"Label9", "3.53 μΗ"}, {"Label10", "11.02 pF"}, {"Label11", "0.03 μΗ"}, {"Label12", "1413.33 pF"},
          {"Label15", "0.29 μΗ"}, {"Label16", "114.59 pF"}, {"Label18", "115.4980 pF"}, {"Label19", "0.0234 μΗ"},
          {"Label20", "1201.3333 pF"}, {"Label21", "3.0033 μΗ"}, {"Label22", "9.3647 pF"}, {"Label4", "0.2887 μΗ"}}},
        // Each of the three computations checks alone; the press shows its message once.
        {"f2 equal to f1", {{"Text2", "25"}}, {f2Message}, {}},
        {"f2 below f1", {{"Text2", "20"}}, {f2Message}, {}},
        {"f1 = 0 comes first, even with a bad f2", {{"Text1", "0"}, {"Text2", "-3"}},
         {" Δωστε συχνοτητα αποκοπης f1 > 0 "}, {}},
        {"R = 0", {{"Text3", "0"}}, {" Δωστε αντισταση φορτου = πηγης = R(Ω) > 0 "}, {}},
        {"empty f2", {{"Text2", ""}}, {f2Message}, {}},
    };
    for (const Case &c : cases)
        filtertest::run("Form7003", kResults, c);
}

// The constant-k sections of the picture, built from the values the page
// shows, each alone between two resistances R: the Π (shunt arms
// 2L2k ∥ C2k/2, series arm L1k + C1k) and the T (series arms L1k/2 + 2C1k,
// shunt arm L2k ∥ C2k). Both pass the band with next to no loss, about 3 dB
// at its edges, and stop what lies outside.
TEST(Form7003, TheConstantKSectionsPassTheBand)
{
    using namespace laddertest;
    const struct {
        const char *f1, *f2, *R;
    } bands[] = {{"25", "30", "50"}, {"25", "30", "75"}, {"3.5", "7", "50"}};
    for (const auto &b : bands) {
        SCOPED_TRACE(testing::Message() << b.f1 << " to " << b.f2 << " MHz, " << b.R << " Ω");
        rftest::resetPages();
        rftest::PageDriver d(QStringLiteral("Form7003"));
        d.type(QStringLiteral("Text1"), QString::fromUtf8(b.f1));
        d.type(QStringLiteral("Text2"), QString::fromUtf8(b.f2));
        d.type(QStringLiteral("Text3"), QString::fromUtf8(b.R));
        d.press(QStringLiteral("Command1"));
        const double L1k = rf::val(d.caption(QStringLiteral("Label5"))), C1k = rf::val(d.caption(QStringLiteral("Label6")));
        const double L2k = rf::val(d.caption(QStringLiteral("Label7"))), C2k = rf::val(d.caption(QStringLiteral("Label8")));
        const Impedance piShunt = inParallel(coil(2 * L2k), capacitor(C2k / 2));
        const Impedance teeSeries = inSeries(coil(L1k / 2), capacitor(2 * C1k));
        const std::vector<Arm> piSection = {shunt(piShunt), series(inSeries(coil(L1k), capacitor(C1k))), shunt(piShunt)};
        const std::vector<Arm> teeSection = {series(teeSeries), shunt(inParallel(coil(L2k), capacitor(C2k))),
                                             series(teeSeries)};
        const double f1 = rf::val(QString::fromUtf8(b.f1)), f2 = rf::val(QString::fromUtf8(b.f2));
        const double R = rf::val(QString::fromUtf8(b.R)), centre = std::sqrt(f1 * f2);
        for (const auto *section : {&piSection, &teeSection}) {
            for (double f : {(f1 + centre) / 2, centre, (centre + f2) / 2})
                EXPECT_LT(lossDb(*section, R, f), 0.5) << "inside the band, " << f << " MHz";
            for (double f : {f1, f2})
                EXPECT_NEAR(lossDb(*section, R, f), 3, 0.5) << "band edge " << f << " MHz";
            for (double f : {f1 / 2, 2 * f2})
                EXPECT_GT(lossDb(*section, R, f), 30) << "outside the band, " << f << " MHz";
        }
    }
}

// f1·f2 underflows to 0 past the checks: the computation stops with one
// fault message before anything of it is written or kept.
TEST(Form7003, AnOverflowPastTheChecksStopsThePress)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7003"));
    d.type(QStringLiteral("Text1"), QStringLiteral("1e-200"));
    d.type(QStringLiteral("Text2"), QStringLiteral("2e-200"));
    d.type(QStringLiteral("Text3"), QStringLiteral("1"));
    rftest::expectMessage(QString::fromUtf8(rf::kFaultTitle), QString::fromUtf8(rf::kFaultText));
    d.press(QStringLiteral("Command1"));
    EXPECT_EQ(d.caption(QStringLiteral("Label5")).toStdString(), "3.1800 μΗ");
    EXPECT_EQ(d.caption(QStringLiteral("Label4")).toStdString(), "0.2919 μΗ");
    d.press(QStringLiteral("Label5"));
    filtertest::expectCoil({"3.180", "1"});
}

// Every coil label hands over its own full-precision value: L2 of the f1
// family shows 0.03 μΗ but is 0.03184 μΗ, which Form11 shows as 0.032.
TEST(Form7003, EveryCoilLabelHandsOverItsKeptValue)
{
    const std::pair<const char *, const char *> links[] = {
        {"Label5", "3.180"},  {"Label7", "0.027"},  {"Label9", "3.180"},  {"Label11", "0.032"},
        {"Label15", "0.289"}, {"Label19", "0.027"}, {"Label21", "2.650"}, {"Label4", "0.292"},
    };
    for (const auto &[label, shown] : links) {
        SCOPED_TRACE(label);
        rftest::resetPages();
        rftest::PageDriver d(QStringLiteral("Form7003"));
        d.press(QStringLiteral("Command2"));
        EXPECT_TRUE(d.caption(QString::fromUtf8(label)).isEmpty());
        // Boxes changed without pressing the results button do not count.
        d.type(QStringLiteral("Text3"), QStringLiteral("75"));
        filtertest::openForm11WithOtherValues();
        d.press(QString::fromUtf8(label));
        filtertest::expectCoil({shown, "1"});
    }
}

TEST(Form7003, OnlyTheCoilValuesShowAPointingHand)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7003"));
    for (const char *l : {"Label4", "Label5", "Label7", "Label9", "Label11", "Label19", "Label21"})
        EXPECT_EQ(d.control(QString::fromUtf8(l)).widget()->cursor().shape(), Qt::PointingHandCursor) << l;
    for (const char *l : {"Label15", "Label6", "Label8", "Label18"})
        EXPECT_NE(d.control(QString::fromUtf8(l)).widget()->cursor().shape(), Qt::PointingHandCursor) << l;
}

} // namespace
