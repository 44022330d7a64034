// The variable-pitch helical vertical: the worked example at start-up with
// the total wire length in its field, the height factor's jump above
// 14.5 MHz, the checks and clearing; the 80 m picture page.
#include "pages/hf_verticals/helical_calc.h"
#include "platform/numbers.h"
#include "tests/support/captions.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <cmath>

using caption_checks::Captions;
using caption_checks::expectCaptions;
using rftest::PageDriver;

namespace {

// Converts UTF-8 literals to QString so that Greek captions and typed text compare as the page
// holds them.
QString u(const char *s) { return QString::fromUtf8(s); }
class Form150DTest : public ::testing::Test {
protected:
    // The reset runs both before and after each test, so every test opens the page from the same
    // state and leaves nothing behind for the next one.
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// These are the fifteen results of the start-up example (f 3.78, d1 1, d2 25): the whip, the
// winding, the six section lengths, the six turn counts and the total wire. A refused check must
// leave them all as they are, and Clear must empty every one of them.
const Captions kAtStart = {
    {"Label7", "0.79 m"},  {"Label8", "1.89 m"},  {"Label1", "0.31 m"},  {"Label2", "0.31 m"},
    {"Label3", "0.31 m"},  {"Label4", "0.31 m"},  {"Label5", "0.31 m"},  {"Label6", "0.31 m"},
    {"Label11", "314.4 σπειρες"}, {"Label12", "104.8 σπειρες"}, {"Label13", "52.4 σπειρες"},
    {"Label14", "26.2 σπειρες"},  {"Label15", "13.1 σπειρες"},  {"Label16", "6.6 σπειρες"},
    {"Label18", "42.44 m"},
};

TEST_F(Form150DTest, OpensWithTheWorkedExample)
{
    PageDriver d("Form150D");
    EXPECT_EQ(d.text("Text1").toStdString(), "3.78");
    EXPECT_EQ(d.text("Text2").toStdString(), "1");
    EXPECT_EQ(d.text("Text3").toStdString(), "25");
    expectCaptions(d, kAtStart);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// The field "Ολικο μηκος συρματος εμαγιε=" shows the enamelled wire of the
// six sections, Σ √((Ni·π·(d1 + d2)/1000)² + s²), not the wavelength.
TEST_F(Form150DTest, TotalWireLengthField)
{
    // The calculation is called directly, so the field's figure can be checked against its formula
    // and not only against its rounded caption.
    const auto v = hf_verticals::variablePitchHelical(3.78, 1, 25);
    double sum = 0;
    // 26 is d1 + d2 in mm (1 + 25), and dividing by 1000 gives metres. Each section's wire is the
    // hypotenuse of its turns' circumference and its height s.
    for (double n : v.N)
        sum += std::hypot(n * 3.14159265358979 * 26 / 1000, v.s);
    // The 1e-12 tolerance requires the field to be exactly this sum. Its 42.44 m is far from λ =
    // 300/3.78 = 79.37 m.
    EXPECT_NEAR(v.wire, sum, 1e-12);
    EXPECT_NEAR(v.wire, 42.44, 0.005);
    EXPECT_NEAR(v.lambda, 79.37, 0.005);

    PageDriver d("Form150D");
    d.type("Text2", "1.5");
    d.type("Text3", "40");
    d.press("Command1");
    const auto w = hf_verticals::variablePitchHelical(3.78, 1.5, 40);
    // A recompute with other diameters must write the same function's wire value in the page's
    // "####0.00 m" format.
    EXPECT_EQ(d.caption("Label18"), rf::fmt(w.wire, QStringLiteral("####0.00 m")));
}

// Up to 14.5 MHz the winding is 0.02377 λ high, above it 0.08513 λ.
TEST_F(Form150DTest, HeightFactorAbove14_5MHz)
{
    // At 14.5 MHz, 300/14.5 · 0.02377 = 0.49 m. At 14.51 MHz, 300/14.51 · 0.08513 = 1.76 m. At 7.1
    // MHz, 42.25 · 0.02377 = 1.00 m. The whip figures match λ/100 in each case.
    const struct {
        const char *f, *winding, *whip;
    } cases[] = {{"14.5", "0.49 m", "0.21 m"}, {"14.51", "1.76 m", "0.21 m"}, {"7.1", "1.00 m", "0.42 m"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        // Each case starts again from the worked example, not from the previous case's frequency.
        rftest::resetPages();
        PageDriver d("Form150D");
        d.type("Text1", u(c.f));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label8").toStdString(), c.winding);
        EXPECT_EQ(d.caption("Label7").toStdString(), c.whip);
    }
}

TEST_F(Form150DTest, ChecksInTheirOrder)
{
    // Each case breaks an earlier check together with a later one, so the message that appears
    // proves which check runs first. For example, an empty f with d1 = 0 gives the frequency
    // message.
    const struct {
        const char *what;
        Captions typed;
        const char *message;
    } cases[] = {
        {"f empty", {{"Text1", ""}, {"Text2", "0"}}, " Δωστε συχνοτητα f > 0 "},
        {"d1 = 0", {{"Text2", "0"}, {"Text3", "0"}}, " Δωστε διαμετρο του συρματος  d1 > 0 "},
        {"d2 negative", {{"Text3", "-25"}}, " Δωστε διαμετρο του σωληνα  d2 > 0 "},
        {"tube too thick", {{"Text3", "199"}}, " Μικρυνατε την διαμετρο του σωληνα d2 ωστε λ/d2>=400 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form150D");
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        // The message is scripted before the press, answered with OK and the Information icon.
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        expectCaptions(d, kAtStart);
    }
    // λ/d2 = 400 exactly passes: 3.75 MHz, 200 mm.
    rftest::resetPages();
    PageDriver d("Form150D");
    d.type("Text1", "3.75");
    d.type("Text3", "200");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label8").toStdString(), "1.90 m");
}

TEST_F(Form150DTest, ClearEmptiesTheFifteenResults)
{
    PageDriver d("Form150D");
    // Clear empties the results but leaves the prompt labels' own text in place.
    d.press("Command2");
    for (const auto &[label, text] : kAtStart)
        EXPECT_EQ(d.caption(u(label)).toStdString(), "") << label;
    EXPECT_EQ(d.caption("Label10"), u("Αραιες σπειρες Ν5="));
    EXPECT_EQ(d.caption("Label17"), u("Μαστιγιο πτυσσομενο"));
}

// This is a plain test rather than a fixture test, so it resets the pages itself at both its start
// and its end.
TEST(Form150cTest, PictureWithTheTurnsOfItsSections)
{
    rftest::resetPages();
    PageDriver d("Form150c");
    EXPECT_EQ(d.form().caption(),
              u("1.2.21b   Κοντη καθετη ελικοειδης κεραια για τα 80m  με αντισταση εισοδου 50Ω      "));
    const char *turns[] = {"Ν1=380 σπειρες", "Ν1=160 σπειρες", "Ν1=63  σπειρες", "Ν1=31,5 σπειρες", "Ν1=10 σπειρες"};
    // Label1 is a control array, and its indices 0 to 4 hold the five turn captions.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.caption(QStringLiteral("Label1(%1)").arg(i)), u(turns[i]));
    EXPECT_EQ(d.caption("Label2"), u("Τυλιγμα απο συρμα εμαγιε διαμετρου 1 mm .  Συνολικου μηκους 41 m"));
    EXPECT_TRUE(d.visible("Line1"));
    rftest::resetPages();
}

} // namespace
