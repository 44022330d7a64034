// 7.4 Constant-k and m-derived low-pass and high-pass: worked examples,
// input messages and the coil hand-offs.
#include "platform/dispatch.h"
#include "tests/pages/baluns_filters/filter_page_cases.h"

namespace {

using filtertest::Case;

// The twenty result labels, Label3 through Label22, handed to filtertest::run with every case;
// rows() below fills exactly these twenty.
const std::vector<const char *> kResults = {
    "Label3",  "Label4",  "Label5",  "Label6",  "Label7",  "Label8",  "Label9",  "Label10", "Label11", "Label12",
    "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20", "Label21", "Label22"};

// Low-pass and high-pass rows, the m-derived values twice (middle and end-section columns).
std::vector<std::pair<const char *, const char *>> rows(const std::vector<const char *> &low,
                                                        const std::vector<const char *> &high)
{
    // r ends with 20 pairs, 12 from the first loop and 8 from the second, in the same label set as
    // kResults. Both vectors must hold at least six values, because indexes 0 to 5 are read.
    std::vector<std::pair<const char *, const char *>> r;
    const char *lowLabels[] = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"};
    const char *lowEnd[] = {"Label9", "Label10", "Label11", "Label12"};
    const char *highLabels[] = {"Label13", "Label14", "Label15", "Label16", "Label17", "Label18"};
    const char *highEnd[] = {"Label19", "Label20", "Label21", "Label22"};
    // Low-pass and high-pass values are interleaved: Label3 takes low[0], Label13 takes high[0],
    // and so on up to Label8 and Label18.
    for (size_t i = 0; i < 6; ++i) {
        r.emplace_back(lowLabels[i], low[i]);
        r.emplace_back(highLabels[i], high[i]);
    }
    // The end-section labels repeat the m-derived values from index 2 on. For example, low[2] =
    // "0.3180 μΗ" lands in Label5 and again in Label9, and high[5] lands in Label18 and again in
    // Label22.
    for (size_t i = 0; i < 4; ++i) {
        r.emplace_back(lowEnd[i], low[i + 2]);
        r.emplace_back(highEnd[i], high[i + 2]);
    }
    return r;
}

TEST(Form7004, ComputesTheSixSectionsAndChecksEachInput)
{
    // Shared by the three cases whose m lies outside 0 < m < 1.
    const char *mMessage = " Δωστε Συντελεστη  0<m<1 ";
    // Case fields in order: a description, the boxes typed into (Text1 frequency, Text2 R, Text3
    // m), the messages expected, and the label captions expected afterwards. For m = 0.6 the
    // middle coil is 0.6·0.5300 = 0.3180 μΗ and its capacitor is (1−0.36)/(4·0.6)·212 = 56.5333
    // pF. Going from R = 50 Ω to 75 Ω scales coils by 1.5 (0.5300 → 0.7950) and capacitors by
    // 1/1.5 (212 → 141.3333).
    const Case cases[] = {
        {"start-up values: 30 MHz, 50 Ω, m = 0.6",
         {},
         {},
         rows({"0.5300 μΗ", "212.0000 pF", "0.3180 μΗ", "56.5333 pF", "0.1413 μΗ", "127.2000 pF"},
              {"0.1327 μΗ", "53.0667 pF", "0.4975 μΗ", "88.4444 pF", "0.2211 μΗ", "199.0000 pF"})},
        {"R = 75 Ω",
         {{"Text2", "75"}},
         {},
         rows({"0.7950 μΗ", "141.3333 pF", "0.4770 μΗ", "37.6889 pF", "0.2120 μΗ", "84.8000 pF"},
              {"0.1990 μΗ", "35.3778 pF", "0.7463 μΗ", "58.9630 pF", "0.3317 μΗ", "132.6667 pF"})},
        {"m = 0.99 is accepted",
         {{"Text3", "0.99"}},
         {},
         rows({"0.5300 μΗ", "212.0000 pF", "0.5247 μΗ", "1.0654 pF", "0.0027 μΗ", "209.8800 pF"},
              {"0.1327 μΗ", "53.0667 pF", "26.4000 μΗ", "53.6027 pF", "0.1340 μΗ", "10560.0000 pF"})},
        {"decimal comma: 30,5 MHz",
         {{"Text1", "30,5"}},
         {},
         rows({"0.5213 μΗ", "208.5246 pF", "0.3128 μΗ", "55.6066 pF", "0.1390 μΗ", "125.1148 pF"},
              {"0.1305 μΗ", "52.1967 pF", "0.4893 μΗ", "86.9945 pF", "0.2175 μΗ", "195.7377 pF"})},
        // A bad m stops only the four m-derived computations: the constant-k
        // prototypes of the new R are written, the m-derived labels keep theirs.
        {"m = 1 with R = 75 Ω",
         {{"Text2", "75"}, {"Text3", "1"}},
         {mMessage},
         {{"Label3", "0.7950 μΗ"}, {"Label4", "141.3333 pF"}, {"Label13", "0.1990 μΗ"}, {"Label14", "35.3778 pF"}}},
        {"m = 0", {{"Text3", "0"}}, {mMessage}, {}},
        {"negative m", {{"Text3", "-0.5"}}, {mMessage}, {}},
        {"empty frequency", {{"Text1", ""}}, {" Δωστε συχνοτητα αποκοπης fc > 0 "}, {}},
        {"bad R before a bad m", {{"Text2", "0"}, {"Text3", "2"}}, {" Δωστε αντισταση φορτου = πηγης = R(Ω) > 0 "}, {}},
    };
    // The same twenty labels are checked for every case.
    for (const Case &c : cases)
        filtertest::run("Form7004", kResults, c);
}

// fc·R underflows to 0 past the checks (a division by zero): the press
// stops there with one fault message; the m check that would follow does
// not speak, and nothing is written.
TEST(Form7004, AnOverflowPastTheChecksStopsThePress)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7004"));
    // 1e-200 · 1e-200 is 1e-400, below the smallest double, so the product fc·R becomes exactly 0.
    d.type(QStringLiteral("Text1"), QStringLiteral("1e-200"));
    d.type(QStringLiteral("Text2"), QStringLiteral("1e-200"));
    // m = 5 is outside 0 < m < 1 on purpose, so a message for it would show if the press got that
    // far.
    d.type(QStringLiteral("Text3"), QStringLiteral("5"));
    // The fault message is registered before the press that raises it.
    rftest::expectMessage(QString::fromUtf8(rf::kFaultTitle), QString::fromUtf8(rf::kFaultText));
    d.press(QStringLiteral("Command1"));
    // Label3 and Label22 are the first and last result labels; both still hold the start-up
    // values.
    EXPECT_EQ(d.caption(QStringLiteral("Label3")).toStdString(), "0.5300 μΗ");
    EXPECT_EQ(d.caption(QStringLiteral("Label22")).toStdString(), "199.0000 pF");
}

TEST(Form7004, EachCoilLabelHandsOverTheValueItsFrameNames)
{
    // Each coil label with the value it hands over, rounded to three decimals: 0.1327 μΗ becomes
    // 0.133 and 0.4975 becomes 0.498. Label9 and Label11 hand over the same values as Label5 and
    // Label7, matching the repeated captions in rows().
    const std::pair<const char *, const char *> links[] = {
        {"Label3", "0.530"},  {"Label5", "0.318"},  {"Label9", "0.318"},  {"Label7", "0.141"},  {"Label11", "0.141"},
        {"Label13", "0.133"}, {"Label15", "0.498"}, {"Label19", "0.498"}, {"Label17", "0.221"}, {"Label21", "0.221"},
    };
    for (const auto &[label, shown] : links) {
        SCOPED_TRACE(label);
        // Each label starts from freshly reset pages, so an earlier hand-off cannot leak into the
        // next one.
        rftest::resetPages();
        rftest::PageDriver d(QStringLiteral("Form7004"));
        // Command2 empties the labels, yet the press below still hands over the start-up value, so
        // the hand-off does not read the caption.
        d.press(QStringLiteral("Command2"));
        EXPECT_TRUE(d.caption(QString::fromUtf8(label)).isEmpty());
        filtertest::openForm11WithOtherValues();
        d.press(QString::fromUtf8(label));
        // The second value is "1" for every coil of this page.
        filtertest::expectCoil({shown, "1"});
    }
}

TEST(Form7004, EnterMovesOnInTheFrequencyAndResistanceBoxesOnly)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7004"));
    // Text1 and Text2 move focus on Enter, while Text3 does not.
    EXPECT_TRUE(d.form().find<rf::TextBox>(QStringLiteral("Text1"))->enterMovesFocus);
    EXPECT_TRUE(d.form().find<rf::TextBox>(QStringLiteral("Text2"))->enterMovesFocus);
    EXPECT_FALSE(d.form().find<rf::TextBox>(QStringLiteral("Text3"))->enterMovesFocus);
}

} // namespace
