// 7.2 Five-element Π low-pass: worked examples, the response of the filter,
// input messages and the coil hand-offs.
#include "platform/numbers.h"
#include "tests/pages/baluns_filters/filter_page_cases.h"
#include "tests/pages/baluns_filters/ladder_response.h"

namespace {

using filtertest::Case;

const std::vector<const char *> kResults = {"Label4", "Label6", "Label8"};

TEST(Form7001, ComputesThePiLowPassAndChecksInOrder)
{
    const Case cases[] = {
        {"start-up values", {}, {}, {{"Label4", "0.2716 μΗ"}, {"Label6", "108.6382 pF"}, {"Label8", "217.2764 pF"}}},
        // L = R/(2π fc): 75/(2π·29.3) = 0.40739 µH.
        {"R = 75 Ω: the coil follows R as the capacitors do",
         {{"Text2", "75"}},
         {},
         {{"Label4", "0.4074 μΗ"}, {"Label6", "72.4255 pF"}, {"Label8", "144.8509 pF"}}},
        {"doubling QL doubles every capacitor",
         {{"Text3", "0.2"}},
         {},
         {{"Label6", "217.2764 pF"}, {"Label8", "434.5527 pF"}}},
        {"other frequency",
         {{"Text1", "14.2"}, {"Text3", "1"}},
         {},
         {{"Label4", "0.5604 μΗ"}, {"Label6", "2241.6189 pF"}, {"Label8", "4483.2378 pF"}}},
        {"frequency first", {{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"}}, {" Δωστε συχνοτητα f > 0 "}, {}},
        {"R before QL", {{"Text2", "0"}, {"Text3", "0"}}, {" Δωστε Rin=Rout=50Ω ή 75Ω "}, {}},
        {"QL", {{"Text3", "-0.1"}}, {" Δωστε Q > 0 "}, {}},
        {"empty frequency", {{"Text1", ""}}, {" Δωστε συχνοτητα f > 0 "}, {}},
    };
    for (const Case &c : cases)
        filtertest::run("Form7001", kResults, c);
}

// The filter the page draws (C1, L1, C2, L2, C3 between Rin = Rout = R),
// built from the values it shows: a low-pass flat up to fc and at least
// 20 dB down at 2·fc, with the same response at 50 Ω and at 75 Ω (a design
// scaled to another resistance keeps its response).
TEST(Form7001, TheFilterIsTheSameLowPassAtFiftyAndSeventyFiveOhms)
{
    using namespace laddertest;
    const double fc = 29.3;
    std::vector<double> atFifty;
    for (const char *R : {"50", "75"}) {
        SCOPED_TRACE(R);
        rftest::resetPages();
        rftest::PageDriver d(QStringLiteral("Form7001"));
        d.type(QStringLiteral("Text2"), QString::fromUtf8(R));
        d.press(QStringLiteral("Command1"));
        const double L = rf::val(d.caption(QStringLiteral("Label4")));
        const double C1 = rf::val(d.caption(QStringLiteral("Label6"))), C2 = rf::val(d.caption(QStringLiteral("Label8")));
        const std::vector<Arm> filter = {shunt(capacitor(C1)), series(coil(L)), shunt(capacitor(C2)),
                                         series(coil(L)), shunt(capacitor(C1))};
        const double r = rf::val(QString::fromUtf8(R));
        std::vector<double> response;
        for (double f : {fc / 4, fc / 2, 0.8 * fc, fc, 1.5 * fc, 2 * fc})
            response.push_back(lossDb(filter, r, f));
        for (size_t i = 0; i < 4; ++i)
            EXPECT_LT(response[i], 0.5) << "pass band, point " << i;
        EXPECT_GT(response[5], 20) << "at 2·fc";
        if (atFifty.empty())
            atFifty = response;
        else
            for (size_t i = 0; i < response.size(); ++i)
                EXPECT_NEAR(response[i], atFifty[i], 0.02) << "point " << i;
    }
}

TEST(Form7001, TheValueAndBothCaptionsHandOverTheCoil)
{
    for (const char *label : {"Label4", "Label1", "Label3"}) {
        SCOPED_TRACE(label);
        rftest::resetPages();
        rftest::PageDriver d(QStringLiteral("Form7001"));
        d.press(QStringLiteral("Command2"));
        EXPECT_TRUE(d.caption(QStringLiteral("Label4")).isEmpty());
        filtertest::openForm11WithOtherValues();
        d.press(QString::fromUtf8(label));
        filtertest::expectCoil({"0.272", "1"});
    }
    // At 75 Ω the coil handed over is the 75 Ω one.
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7001"));
    d.type(QStringLiteral("Text2"), QStringLiteral("75"));
    d.press(QStringLiteral("Command1"));
    d.press(QStringLiteral("Label4"));
    filtertest::expectCoil({"0.407", "1"});
}

} // namespace
