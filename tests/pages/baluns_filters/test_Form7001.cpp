// 7.2 Five-element Π low-pass: worked examples, input messages and the coil hand-offs.
#include "tests/pages/baluns_filters/filter_page_cases.h"

namespace {

using filtertest::Case;

const std::vector<const char *> kResults = {"Label4", "Label6", "Label8"};

TEST(Form7001, ComputesThePiLowPassAndChecksInOrder)
{
    const Case cases[] = {
        {"start-up values", {}, {}, {{"Label4", "0.2716 μΗ"}, {"Label6", "108.6382 pF"}, {"Label8", "217.2764 pF"}}},
        {"R = 75 Ω leaves the coil at 50 Ω of reactance",
         {{"Text2", "75"}},
         {},
         {{"Label6", "72.4255 pF"}, {"Label8", "144.8509 pF"}}},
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
}

} // namespace
