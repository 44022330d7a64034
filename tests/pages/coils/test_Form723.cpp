// Multilayer coil on a bobbin.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

using Pairs = std::vector<std::pair<const char *, const char *>>;

// N = 98.3 turns enter the wire length unrounded: 98 turns would give 8.47 m.
const Pairs kExample = {{"Label1", "98.3 σπειρες"}, {"Label2", "0.54 cm"}, {"Label3", "0.50 cm"},
                        {"Label5", "5.07823 "},     {"Label6", "8.49 m"}};
// Two layers (independently: the quadratic of the multilayer formula with
// w = (N/n + 1)·d0, t = n·d0, Dm = (n·d0 + 2·d1)/2, wire π·Dm·N/100).
const Pairs kTwoLayers = {{"Label1", "165.8 σπειρες"}, {"Label2", "4.19 cm"}, {"Label3", "0.10 cm"},
                          {"Label5", "0.60794 "},      {"Label6", "13.28 m"}};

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

} // namespace
