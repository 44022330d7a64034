// 7.6 Constant-k band-stop: worked examples, input messages and the coil hand-offs.
#include "tests/pages/baluns_filters/filter_page_cases.h"

namespace {

using filtertest::Case;

const std::vector<const char *> kResults = {"Label4", "Label5", "Label6", "Label7"};

TEST(Form7005, ComputesTheBandStopSections)
{
    const char *f2Message = " Δωστε συχνοτητα αποκοπης f2 > f1> 0 ";
    const Case cases[] = {
        {"start-up values: 0.55 to 1.6 MHz, 50 Ω",
         {},
         {},
         {{"Label4", "15.1429 μΗ"}, {"Label5", "1899.5455 pF"}, {"Label6", "4.7489 μΗ"}, {"Label7", "6057.1429 pF"}}},
        {"2 m band edges, 144 to 146 MHz",
         {{"Text1", "144"}, {"Text2", "146"}},
         {},
         {{"Label4", "7.9500 μΗ"}, {"Label5", "0.1514 pF"}, {"Label6", "0.0004 μΗ"}, {"Label7", "3180.0000 pF"}}},
        {"f2 equal to f1", {{"Text2", "0.55"}}, {f2Message}, {}},
        {"f2 below f1", {{"Text1", "2"}}, {f2Message}, {}},
        {"f1 = 0 first", {{"Text1", "0"}, {"Text2", "0"}}, {" Δωστε συχνοτητα αποκοπης f1 > 0 "}, {}},
        {"R = 0", {{"Text3", "0"}}, {" Δωστε αντισταση φορτου = πηγης = R(Ω) > 0 "}, {}},
    };
    for (const Case &c : cases)
        filtertest::run("Form7005", kResults, c);
}

TEST(Form7005, CoilsGoToTheSolenoidPageOnATwoCentimetreFormer)
{
    const std::pair<const char *, const char *> links[] = {{"Label4", "15.143"}, {"Label6", "4.749"}};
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
