// Hairpin coil: length for a known inductance, or inductance of a length.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Converts a UTF-8 literal to QString for the Greek captions and messages.
QString u(const char *s) { return QString::fromUtf8(s); }

using Pairs = std::vector<std::pair<const char *, const char *>>;

// In yes mode the length appears both in Label9 and in the drawing's Label6. Z0 =
// 120·arcosh(100/5) = 120·acosh(20) = 442.6 Ω and is shown in both modes.
const Pairs kYesExample = {{"Label9", "2175 mm"}, {"Label6", "2175 mm"}, {"Label11", "442.6 Ω"}};
// In no mode the example length is turned back into the inductance, 9.99 µH.
const Pairs kNoExample = {{"Label17", "9.99 μΗ"}, {"Label11", "442.6 Ω"}};

struct Case {
    const char *what;
    bool knowsL;          // Option1 ("NAI") or Option2 ("OXI")
    Pairs typed;
    const char *message;  // title "ΠΡΟΣΟΧΗ ", or null when it computes
    Pairs shown;          // empty: the mode's example results stay
};

// Values outside the worked examples: Z0 = 120·arcosh(S/d),
// M = atan(2πfL/Z0)/β, L = Z0·tan(βM)/(2πf), β = 2πf/300.
const Case kCases[] = {
    {"yes: the example hairpin", true, {}, nullptr, {}},
    {"no: the example length gives the inductance back", false, {}, nullptr, {}},
    {"yes: empty f", true, {{"Text1", ""}}, " Δωστε f >0 ", {}},
    {"no: empty f", false, {{"Text1", ""}}, " Δωστε f >0 ", {}},
    {"yes: zero L", true, {{"Text2", "0"}}, " Δωστε L >0 ", {}},
    {"yes: zero d", true, {{"Text3", "0"}}, " Δωστε d >0 ", {}},
    {"no: empty d", false, {{"Text3", ""}}, " Δωστε d >0 ", {}},
    {"yes: S equal to d", true, {{"Text4", "5"}}, " Δωστε S >d ", {}},
    {"no: S equal to d", false, {{"Text4", "5"}}, " Δωστε  S>d ", {}},
    {"no: zero length", false, {{"Text5", "0"}}, " Δωστε μηκος>0 ", {}},
    {"yes: S just above d, very low Z0", true, {{"Text4", "5.01"}}, nullptr,
     {{"Label9", "2553 mm"}, {"Label6", "2553 mm"}, {"Label11", "7.6 Ω"}}},
    {"no: between λ/4 and λ/2 the inductance is negative", false, {{"Text5", "4000"}}, nullptr,
     {{"Label17", "-1.97 μΗ"}, {"Label11", "442.6 Ω"}}},
};

class Form730Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form730Test, WorkedExamplesAndChecks)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        rftest::PageDriver d("Form730");
        // Choosing Option2 computes at once, so the no-mode example captions exist before anything
        // is typed.
        if (!c.knowsL)
            d.choose(QStringLiteral("Option2"));   // switches and computes at once
        const Pairs &example = c.knowsL ? kYesExample : kNoExample;
        for (const auto &[label, text] : example)
            ASSERT_EQ(d.caption(u(label)).toStdString(), text) << label;

        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        if (c.message)
            rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK,
                                  rf::MsgIcon::Information);
        d.press(QStringLiteral("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        // An empty shown list means the mode's example must survive, which proves a failed check
        // writes nothing. For the other rows, λ/4 at 29.3 MHz is 300/29.3/4 ≈ 2560 mm. S/d = 1.002
        // gives Z0 = 120·arcosh(1.002) ≈ 7.6 Ω, and the length of 2553 mm falls just under λ/4. A
        // length of 4000 mm lies between λ/4 and λ/2 and gives −1.97 µH.
        for (const auto &[label, text] : c.shown.empty() ? example : c.shown)
            EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
    }
}

TEST_F(Form730Test, TheAnswerSwitchesTheLayoutBeforeTheChecks)
{
    rftest::PageDriver d("Form730");
    const QStringList yesOnly = {"Label3", "Text2", "Label5", "Label9"};
    const QStringList noOnly = {"Label13", "Text5", "Label14", "Label17"};
    for (const QString &n : yesOnly)
        EXPECT_TRUE(d.visible(n)) << n.toStdString();
    for (const QString &n : noOnly)
        EXPECT_FALSE(d.visible(n)) << n.toStdString();

    // A failed check still leaves the page in the chosen mode.
    d.type(QStringLiteral("Text1"), QString());
    // Registered before the choice, because choosing Option2 computes at once and the empty f
    // raises the message during the switch.
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), QStringLiteral(" Δωστε f >0 "));
    d.choose(QStringLiteral("Option2"));
    for (const QString &n : yesOnly)
        EXPECT_FALSE(d.visible(n)) << n.toStdString();
    for (const QString &n : noOnly)
        EXPECT_TRUE(d.visible(n)) << n.toStdString();
    // The drawing's length label goes only when the no mode has computed.
    EXPECT_TRUE(d.visible(QStringLiteral("Label6")));
    d.type(QStringLiteral("Text1"), QStringLiteral("29.3"));
    d.press(QStringLiteral("Command1"));
    EXPECT_FALSE(d.visible(QStringLiteral("Label6")));

    // Switching back computes the yes mode again with f 29.3, so Label6 returns with the example's
    // 2175 mm.
    d.choose(QStringLiteral("Option1"));
    EXPECT_TRUE(d.visible(QStringLiteral("Label6")));
    EXPECT_EQ(d.caption(QStringLiteral("Label6")), QStringLiteral("2175 mm"));
}

TEST_F(Form730Test, ClearEmptiesResultsAndActivationComputesAgain)
{
    rftest::PageDriver d("Form730");
    d.type(QStringLiteral("Text2"), QStringLiteral("5"));
    // Command2 blanks the four result captions but keeps the typed inputs and the chosen mode.
    d.press(QStringLiteral("Command2"));
    for (const char *l : {"Label6", "Label9", "Label11", "Label17"})
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    EXPECT_EQ(d.text(QStringLiteral("Text2")), QStringLiteral("5"));
    EXPECT_TRUE(d.value(QStringLiteral("Option1")));

    // Activation recomputes with the typed L of 5, so the length is new but still equal in both
    // labels. Z0 is unchanged because it depends only on S and d.
    d.activate();   // coming back from another page of the program
    EXPECT_FALSE(d.caption(QStringLiteral("Label9")).isEmpty());
    EXPECT_EQ(d.caption(QStringLiteral("Label9")), d.caption(QStringLiteral("Label6")));
    EXPECT_EQ(d.caption(QStringLiteral("Label11")), QStringLiteral("442.6 Ω"));
}

TEST_F(Form730Test, CalculatorIconStartsTheCalculator)
{
    rftest::PageDriver d("Form730");
    // The shell stub records the command the page would start instead of running it.
    d.press(QStringLiteral("Image1"));
    EXPECT_EQ(rftest::shellStub().started, QStringList{QStringLiteral("Calc.exe")});
}

} // namespace
